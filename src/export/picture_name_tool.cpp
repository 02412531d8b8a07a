#include "export/picture_name_tool.h"

#include <optional>

#include "export/export_messages.h"
#include "export/xls_list_workbook.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "render/picture_files.h"

namespace qb::exporting {

namespace {

using platform::MessageIcon;

// Writes the file whole; a failure is told with the file's name.
bool writeFile(const std::string& path, std::string_view bytes) {
  if (platform::writeWholeFile(platform::toNativePath(path), bytes)) return true;
  showMessage(uiText("导出失败！") + "\r\n" + path, MessageIcon::Stop);
  return false;
}

}  // namespace

std::string& pictureToolFolder() {
  static std::string folder;
  return folder;
}

bool PictureNameTool::list(const ListChoice& choice) {
  const std::string& folder = pictureToolFolder();
  if (folder.empty()) return false;
  names_ = findPictureFiles(folder, choice.filter);
  texts_ = listedTexts(folder, names_, choice.form, choice.order);
  return true;
}

ListExportEnd PictureNameTool::exportTo(const std::string& path) {
  std::vector<std::string> texts;
  texts.reserve(texts_.size());
  for (const std::string& listed : texts_) texts.push_back(exportText(listed));
  const std::string extension = render::fileExtensionLower(path);
  if (extension == "txt") {
    if (!writeFile(path, textFileBytes(texts))) return ListExportEnd::Failed;
    return offerAsSource(textFileSource(path, texts));
  }
  if (extension == "xls") {
    const std::string header = exportText(listHeader());
    const std::optional<std::vector<std::uint8_t>> workbook = xlsListWorkbook(header, texts);
    if (!workbook) {
      showMessage(uiText("文件数量超出 Excel 工作表的行数，请导出为文本文件！"), MessageIcon::Exclamation);
      return ListExportEnd::Refused;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(workbook->data()), workbook->size());
    if (!writeFile(path, bytes)) return ListExportEnd::Failed;
    return offerAsSource(workbookSource(path, header, texts));
  }
  showMessage("请选择文本文件(TXT)或Excel文件(xls)！", MessageIcon::Exclamation);
  return ListExportEnd::Refused;
}

ListExportEnd PictureNameTool::offerAsSource(const document::DataSourceDef& def) {
  if (!askYes(uiText("导出成功！") + uiText("是否把该文件作为数据源使用？"))) return ListExportEnd::Written;
  if (addSource_) addSource_(def);
  return ListExportEnd::SourceAdded;
}

}  // namespace qb::exporting
