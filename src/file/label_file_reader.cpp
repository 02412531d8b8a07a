#include "file/label_file_reader.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "file/file_access.h"
#include "file/label_password.h"
#include "file/password_prompt.h"
#include "file/record_transfers.h"
#include "platform/gbk_chars.h"
#include "platform/numbers.h"

namespace qb::file {

using namespace qb::document;

namespace {

constexpr std::size_t kTagLength = kLabelTagLength;
constexpr std::size_t kTrailerLength = kLabelTrailerLength;

class Opening {
 public:
  // `path`: the file the image was read from, named by the refusal ("" for
  // an image from elsewhere).
  Opening(std::string_view image, const OpenOptions& options, std::string_view path = {})
      : image_(image), options_(options), path_(path) {}

  OpenResult run(LabelDocument& document);

 private:
  std::string translate(std::string_view utf8) const { return promptText(options_.translate, utf8); }
  OpenResult refuse(const std::string& message) const {
    if (options_.prompts) options_.prompts->showError(message);
    return {};
  }
  // The message names the file on its second line, so that a user (or a
  // script reading print mode's standard error) knows which did not open.
  OpenResult refuseOpen() const {
    return refuse(translate("文件打开失败！") + (path_.empty() ? std::string() : "\n" + std::string(path_)));
  }
  std::string versionText(float version) const;
  void settleReferences(LabelDocument& read) const;
  void checkQuantity(LabelDocument& read) const;

  std::string_view image_;
  const OpenOptions& options_;
  std::string_view path_;
};

// The version as its shortest decimal text, with one decimal when that text
// has no point.
std::string Opening::versionText(float version) const {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, version).ptr;
  std::string shortest(text, end);
  if (shortest.find('.') != std::string::npos) return shortest;
  return platform::formatFixed(version, 1);
}

// Indices read from the file are kept only when they name an object.
void Opening::settleReferences(LabelDocument& read) const {
  const auto count = static_cast<std::int32_t>(read.objectList.size());
  if (read.currentObject < 0 || read.currentObject > count) read.currentObject = 0;
  std::erase_if(read.selection, [count](std::int32_t index) { return index < 1 || index > count; });
}

void Opening::checkQuantity(LabelDocument& read) const {
  QuantitySettings& quantity = read.labelSettings.quantity;
  if (quantity.quantityFromField != 1) return;
  const auto source =
      std::find_if(read.objectList.begin(), read.objectList.end(), [&](const LayerEntry& entry) {
        return entry.object.objectType() == ObjectType::DataSource && entry.name == quantity.sourceName;
      });
  if (source == read.objectList.end()) {
    quantity.quantityFromField = 0;
    quantity.copiesPerLabel = 1;
    return;
  }
  // A source that cannot be reached now says nothing about the file: the
  // stored settings stay, so that saving again does not lose them.
  const QuantityCheck check =
      options_.checkQuantity ? options_.checkQuantity(read, *source, quantity) : QuantityCheck::Unreachable;
  if (check == QuantityCheck::NotUsable) quantity.quantityFromField = 0;
}

OpenResult Opening::run(LabelDocument& document) {
  if (!isFramedLabelImage(image_)) return refuseOpen();
  const std::size_t bodyEnd = image_.size() - kTrailerLength;
  ReadBuffer in(image_.substr(0, bodyEnd), kTagLength + 1);

  DesignHeader header;
  header.fileTag = std::string(image_.substr(0, kTagLength));
  header.formatVersion = in.readFloat();
  if (header.formatVersion > kFormatVersion) {
    return refuse(translate("您打开的标签文件是Quilbar ") + versionText(header.formatVersion) +
                  translate(" 高版本保存的，请升级程序到最新版本！"));
  }
  header.trailerMark = kTrailerMark;

  ReadContext context;
  context.version = header.formatVersion;
  context.translate = options_.translate;
  context.noPrompt = options_.noPrompt;
  context.findInstalledFont = options_.findInstalledFont;
  context.textHeight = options_.textHeight;
  context.panelModuleWidth = options_.panelModuleWidth;
  context.printerNominalDpi = options_.printerNominalDpi;
  Archive ar(in, context);
  transferHeaderFields(ar, header);
  context.buildStamp = header.buildStamp;
  const std::string stored = in.readText();
  if (!stored.empty()) {
    if (options_.noPrompt) return {.opened = true, .protectedLabel = true};
    const std::optional<std::string> password = decodeLabelPassword(stored);
    if (!password ||
        !askLabelPassword(options_.prompts, options_.messageCaption, options_.translate, *password))
      return refuseOpen();
    header.password = *password;
  }
  if (ar.hasVersion(3.5f)) {
    ar.text(header.createdTime);
    ar.text(header.modifiedTime);
  }

  LabelDocument read;
  read.designHeader = header;
  transferBody(ar, read);
  if (in.damaged() || in.position() != static_cast<std::int64_t>(bodyEnd) + 1) return refuseOpen();
  settleReferences(read);
  checkQuantity(read);
  read.documentOpen = document.documentOpen;
  read.documentModified = document.documentModified;
  document = std::move(read);
  return {.opened = true};
}

}  // namespace

bool isFramedLabelImage(std::string_view image) {
  if (image.size() < kTagLength + kTrailerLength || image.substr(0, kTagLength) != kFileTag) return false;
  ReadBuffer trailer(image, static_cast<std::int64_t>(image.size() - kTrailerLength + 1));
  return trailer.readInt() == kTrailerMark;
}

bool endsWithLabelExtension(std::string_view path) {
  if (path.size() < 4) return false;
  return platform::toLowerAscii(path.substr(path.size() - 4)) == ".qbx";
}

OpenResult readLabelImage(std::string_view image, LabelDocument& document, const OpenOptions& options) {
  return Opening(image, options).run(document);
}

OpenResult openLabelFile(std::string& path, LabelDocument& document, const OpenOptions& options) {
  if (!endsWithLabelExtension(path)) path += ".qbx";
  const std::string image = readWholeFile(path).value_or(std::string());
  OpenResult result = Opening(image, options, path).run(document);
  // The path the file holds is where it was saved, perhaps on another
  // machine: the relative paths it names (data files, pictures, header
  // files) lie beside the file just read.
  if (result.opened) document.currentFilePath = path;
  return result;
}

}  // namespace qb::file
