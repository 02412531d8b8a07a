#include "file/header_file_reader.h"

#include "file/file_access.h"
#include "file/label_password.h"
#include "file/password_prompt.h"
#include "file/record_transfers.h"
#include "platform/paths.h"

namespace qb::file {

using namespace qb::document;

namespace {

constexpr std::string_view kLabelExtension = ".qbx";

class HeaderReading {
 public:
  HeaderReading(std::string_view image, const OpenOptions& options) : image_(image), options_(options) {}

  HeaderFileRead run();

 private:
  std::string translate(std::string_view utf8) const { return promptText(options_.translate, utf8); }
  HeaderFileRead refuse(const char* utf8) const {
    if (options_.prompts) options_.prompts->showError(translate(utf8));
    return {};
  }
  ReadContext contextFor(float version) const;

  std::string_view image_;
  const OpenOptions& options_;
};

ReadContext HeaderReading::contextFor(float version) const {
  ReadContext context;
  context.version = version;
  context.translate = options_.translate;
  context.textHeight = options_.textHeight;
  context.panelModuleWidth = options_.panelModuleWidth;
  context.printerNominalDpi = options_.printerNominalDpi;
  context.asHeaderFile = true;
  return context;
}

HeaderFileRead HeaderReading::run() {
  static constexpr char kNotOpened[] = "页眉文件打开失败！";
  if (!isFramedLabelImage(image_)) return refuse(kNotOpened);
  const std::size_t bodyEnd = image_.size() - kLabelTrailerLength;
  ReadBuffer in(image_.substr(0, bodyEnd), kLabelTagLength + 1);

  // A newer version is read as it comes: every gate of the current layout
  // is open to it.
  DesignHeader header;
  header.formatVersion = in.readFloat();
  ReadContext context = contextFor(header.formatVersion);
  Archive ar(in, context);
  transferHeaderFields(ar, header);
  context.buildStamp = header.buildStamp;
  const std::string stored = in.readText();
  if (!stored.empty()) {
    const std::optional<std::string> password = decodeLabelPassword(stored);
    if (!password ||
        !askLabelPassword(options_.prompts, options_.messageCaption, options_.translate, *password))
      return refuse("文件打开失败！");
  }
  if (ar.hasVersion(3.5f)) {
    ar.text(header.createdTime);
    ar.text(header.modifiedTime);
  }

  // The file's view state and label page are passed over; only its objects
  // are kept.
  LabelDocument passed;
  ar.int32(passed.currentObject);
  ar.array(passed.selection, kMinIntBytes, [&](std::int32_t& index) { ar.int32(index); });
  ar.float32(passed.zoomFactor);
  ar.text(passed.currentFilePath);
  transfer(ar, passed.labelPage);
  HeaderFileRead result;
  ar.array(result.objects, kMinObjectEntryBytes, [&](LayerEntry& entry) { transfer(ar, entry); });
  // Objects read from beyond the end of the file would be zeros and blanks
  // drawn as the header: a file cut short is refused like one that is not a
  // label file.
  if (in.damaged()) return refuse(kNotOpened);
  result.read = true;
  return result;
}

}  // namespace

std::string headerFilePath(std::string_view storedPath, std::string_view labelFilePath) {
  std::string path(storedPath);
  if (!path.ends_with(kLabelExtension)) path += kLabelExtension;
  return platform::resolveStoredPath(path, labelFilePath);
}

HeaderFileRead readHeaderLabelImage(std::string_view image, const OpenOptions& options) {
  return HeaderReading(image, options).run();
}

HeaderFileRead readHeaderLabelFile(const std::string& path, const OpenOptions& options) {
  const std::string image = readWholeFile(path).value_or(std::string());
  return readHeaderLabelImage(image, options);
}

}  // namespace qb::file
