#include "export/picture_list.h"

#include <filesystem>
#include <system_error>

#include "data/batch_list.h"
#include "export/export_messages.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"
#include "text/half_width.h"

namespace qb::exporting {

namespace {

namespace fs = std::filesystem;

std::vector<const char*> extensionsOf(PictureFilter filter) {
  switch (filter) {
    case PictureFilter::Bmp:
      return {".bmp"};
    case PictureFilter::Jpg:
      return {".jpg"};
    case PictureFilter::Gif:
      return {".gif"};
    case PictureFilter::Png:
      return {".png"};
    case PictureFilter::All:
      break;
  }
  return {".bmp", ".jpg", ".gif", ".png"};
}

std::string lowerExtension(const fs::path& path) {
  return platform::toLowerAscii(platform::fromNativePath(path.extension()));
}

}  // namespace

std::vector<std::string> findPictureFiles(const std::string& folder, PictureFilter filter) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  const fs::path dir = platform::toNativePath(folder);
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (!it->is_directory(kind)) entries.push_back(it->path().filename());
  }
  for (const char* extension : extensionsOf(filter))
    for (const fs::path& entry : entries)
      if (lowerExtension(entry) == extension) names.push_back(platform::fromNativePath(entry));
  return names;
}

std::vector<std::string> listedTexts(const std::string& folder, std::vector<std::string>& names,
                                     NameForm form, ListOrder order) {
  if (order == ListOrder::Shuffled) data::shuffleBatchList(names);
  std::vector<std::string> texts;
  texts.reserve(names.size());
  for (size_t r = 0; r < names.size(); ++r) {
    const std::string& name = order == ListOrder::Reversed ? names[names.size() - 1 - r] : names[r];
    switch (form) {
      case NameForm::FullPath:
        texts.push_back(" " + platform::joinPath(folder, name));
        break;
      case NameForm::Name:
        texts.push_back(" " + name);
        break;
      case NameForm::NameWithoutExtension:
        texts.push_back(" " + platform::extractFileName(name, platform::FileExtension::Drop));
        break;
    }
  }
  return texts;
}

std::string fileCountText(std::size_t count) {
  return uiText("共: ") + std::to_string(count) + uiText(" 个文件");
}

std::string exportText(const std::string& listed) {
  size_t at = 0;
  size_t width = 0;
  while (at < listed.size() && text::isSpaceAt(listed, at, &width)) at += width;
  return listed.substr(at);
}

std::string textFileBytes(const std::vector<std::string>& texts) {
  std::string bytes;
  for (size_t r = 0; r < texts.size(); ++r) {
    if (r > 0) bytes += "\r\n";
    bytes += texts[r];
  }
  return bytes;
}

std::string listHeader() { return uiText("路径"); }

document::DataSourceDef textFileSource(const std::string& path, const std::vector<std::string>& texts) {
  document::DataSourceDef def;
  def.kind = static_cast<std::int32_t>(document::DataSourceKind::TextFile);
  def.textFile.path = path;
  def.fieldNames = {uiText("字段 1")};
  def.recordCount = static_cast<std::int32_t>(texts.size());
  def.sampleValues = {texts.empty() ? std::string() : texts.front()};
  return def;
}

document::DataSourceDef workbookSource(const std::string& path, const std::string& header,
                                       const std::vector<std::string>& texts) {
  document::DataSourceDef def;
  def.kind = static_cast<std::int32_t>(document::DataSourceKind::Excel);
  def.excel.path = path;
  def.excel.sheetNumber = "1";
  def.excel.sheet = "Sheet1$";
  def.excel.fieldNumbers = {1};
  def.excel.allFieldNames = header;
  def.excel.totalRecords = static_cast<std::int32_t>(texts.size());
  def.fieldNames = {header};
  def.recordCount = static_cast<std::int32_t>(texts.size());
  def.sampleValues = {texts.empty() ? std::string() : texts.front()};
  return def;
}

}  // namespace qb::exporting
