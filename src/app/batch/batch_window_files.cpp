// The batch compilation window's files: 保存 and 打开 of batch data files,
// 导入 from text files, workbooks and Access databases, 导出 to text files
// and workbooks, and the exported file kept as a data source of the label.
#include <QComboBox>
#include <QTableView>
#include <optional>

#include "app/batch/batch_grid_model.h"
#include "app/batch/batch_window.h"
#include "app/batch/batch_work.h"
#include "app/data_sources/added_source_views.h"
#include "app/data_sources/import_settings_pickers.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/label/file_commands.h"
#include "app/language/translation.h"
#include "data/batch/batch_data_file.h"
#include "data/batch/batch_excel_export.h"
#include "data/batch/batch_export_source.h"
#include "data/batch/batch_records.h"
#include "data/batch/batch_table_import.h"
#include "data/batch/batch_text_file.h"
#include "data/ui/add_source.h"
#include "document/label_document.h"
#include "export/batch_xls_export.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::app {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString tr(const char* utf8) { return translateText(u(utf8)); }

using platform::MessageIcon;

// A message of pieces around a path: the pieces are translated, the path is not.
platform::MessageAnswer messageWithPath(const char* before, const std::string& path, const char* after,
                                        MessageIcon icon) {
  platform::MessageRequest request;
  request.text = tr(before) + tr("“") + platform::toQString(path) + tr("”") + tr(after);
  request.title = u(kMessageTitle);
  request.icon = icon;
  return platform::dialogs().message(request);
}

void reportNotRead(const std::string& path) {
  messageWithPath("打开文件", path, "失败！", MessageIcon::Stop);
}
void reportNotWritten(const std::string& path) {
  messageWithPath("文件", path, "写入失败！", MessageIcon::Stop);
}

std::optional<std::string> chooseFile(const char* title, const char* filter, const QString& fileName,
                                      bool save, const char* suffix = "") {
  platform::FileRequest request;
  request.title = tr(title);
  request.filter = translateText(u(filter));
  request.fileName = fileName;
  request.save = save;
  request.defaultSuffix = u(suffix);
  const std::optional<QString> chosen = platform::dialogs().chooseFile(request);
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  return platform::fromQString(*chosen);
}

// The separator window with its caption; its answer.
ImportSettings askSeparator(const char* caption, QWidget* parent) {
  ImportSettings settings;
  settings.caption = platform::fromQString(tr(caption));
  TextSeparatorDialog dialog(settings, parent);
  dialog.exec();
  return settings;
}

}  // namespace

bool BatchWindow::loadBatchFile(const std::string& path) {
  const std::optional<std::string> bytes = platform::readWholeFile(platform::toNativePath(path));
  std::optional<data::BatchGrid> read = bytes ? data::readBatchData(*bytes) : std::nullopt;
  if (!read) {
    reportNotRead(path);
    return false;
  }
  model_->replace(std::move(*read));
  writeColumnWidths();
  updateBatchRowCountLabel();
  return true;
}

void BatchWindow::saveBatchDataFile() {
  const std::optional<std::string> path = chooseFile("", "编制数据(*.xdb)", lastDataFile_, true, "xdb");
  if (!path) return;
  lastDataFile_ = platform::toQString(*path);
  bool written = false;
  {
    BatchWork work(busy_, this, "正在保存编制数据……", progressAfter_);
    written = platform::writeWholeFile(platform::toNativePath(*path), data::writeBatchData(grid()));
  }
  if (written)
    showMessage("编制数据保存成功！", MessageIcon::Information);
  else
    reportNotWritten(*path);
}

void BatchWindow::openBatchDataFile() {
  const std::optional<std::string> path = chooseFile("", "编制数据(*.xdb)", lastDataFile_, false);
  if (!path) return;
  lastDataFile_ = platform::toQString(*path);
  BatchWork work(busy_, this, "正在打开编制数据……", progressAfter_);
  loadBatchFile(*path);
}

void BatchWindow::importBatchData() {
  if (busy_) return;
  const std::optional<std::string> path = chooseFile(
      "数据导入:", "文本文件(*.txt *.csv);;Excel文件(*.xls *.xlsx);;Access数据库(*.mdb *.accdb)", {}, false);
  if (!path) return;
  bool read = false;
  {
    BatchBusy busy(busy_);
    const std::string extension = fileExtensionLower(*path);
    if (extension == "txt" || extension == "csv")
      read = importText(*path);
    else if (extension == "xls" || extension == "xlsx")
      read = importSheet(*path);
    else if (extension == "mdb" || extension == "accdb")
      read = importAccess(*path);
    if (!read) return;
  }
  updateBatchRowCountLabel();
  showMessage("导入成功！", MessageIcon::Information);
}

bool BatchWindow::importText(const std::string& path) {
  const ImportSettings answer = askSeparator("导入文本设置:", this);
  data::BatchGrid read;
  BatchWork work(busy_, this, "正在导入数据……", progressAfter_);
  const data::BatchTextImport outcome =
      data::importBatchText(path, answer.separator, headerWords(), read, work.progress());
  if (outcome.result == data::BatchImportResult::Cancelled) return false;
  if (outcome.result != data::BatchImportResult::Read) {
    if (!outcome.refusal.empty())
      showMessage(platform::gbkToUtf8(outcome.refusal), MessageIcon::Stop);
    else
      reportNotRead(path);
    return false;
  }
  model_->replace(std::move(read));
  writeColumnWidths();
  return true;
}

bool BatchWindow::importSheet(const std::string& path) {
  data::BatchGrid read;
  BatchWork work(busy_, this, "正在导入数据……", progressAfter_);
  const data::BatchSheetImport outcome = data::importBatchSheet(path, headerWords(), read, work.progress());
  if (!outcome.opened) reportNotRead(path);
  if (outcome.result != data::BatchImportResult::Read) return false;
  model_->replace(std::move(read));
  writeColumnWidths();
  return true;
}

bool BatchWindow::importAccess(const std::string& path) {
  // A cancelled password box ends the import: it does not stand for the
  // password typed last time.
  const std::optional<QString> password =
      platform::dialogs().input({QString(), tr("请输入密码："), QString(), platform::InputMode::Password});
  if (!password) return false;
  const std::string typedPassword = platform::fromQString(*password);
  const std::string labelFile = frame_->designer().document().currentFilePath;
  const std::optional<std::vector<std::string>> tables =
      data::listBatchAccessTables(path, typedPassword, labelFile);
  if (!tables) {
    showMessage("Access 库打开失败！", MessageIcon::Stop);
    return false;
  }
  batchAccessPassword_ = typedPassword;
  ImportSettings settings;
  settings.tableNames = *tables;
  {
    AccessImportDialog dialog(settings, this);
    dialog.exec();
  }
  const std::string table = settings.chosenTable;
  data::BatchGrid read;
  BatchWork work(busy_, this, "正在导入数据……", progressAfter_);
  const data::BatchImportResult result = data::importBatchAccessTable(
      path, batchAccessPassword_, table, labelFile, headerWords(), read, work.progress());
  if (result == data::BatchImportResult::NotRead) showMessage("Access 库打开失败！", MessageIcon::Stop);
  if (result != data::BatchImportResult::Read) return false;
  model_->replace(std::move(read));
  writeColumnWidths();
  return true;
}

void BatchWindow::exportBatchData() {
  if (busy_) return;
  if (grid().recordCount() == 0) {
    showMessage("没有需要导出的数据！", MessageIcon::Exclamation);
    return;
  }
  const std::optional<std::string> path = chooseFile(
      "数据导出为:", "文本文件(TXT)(*.txt);;Excel文件(xls)(*.xls);;Excel文件(xlsx)(*.xlsx)", {}, true);
  if (!path) return;
  std::optional<document::DataSourceDef> exported;
  {
    BatchBusy busy(busy_);
    if (data::batchOutputRecordCount(grid()) > data::kBatchExportRecordLimit) {
      showMessage("导出数量超出范围（最多 9999999 条）！", MessageIcon::Exclamation);
      return;
    }
    const std::string extension = fileExtensionLower(*path);
    if (extension == "txt") exported = exportText(*path);
    if (extension == "xls" || extension == "xlsx") exported = exportExcel(*path);
    if (!exported) return;
    // Asked while the window is still busy: it cannot close under the question.
    const QString question = tr("导出成功！") + tr("是否把该文件作为数据源使用？");
    const platform::MessageAnswer answer = platform::dialogs().message(
        {question, u(kMessageTitle), MessageIcon::Question, platform::MessageButtons::YesNo});
    if (answer != platform::MessageAnswer::Yes) return;
    keepAsDataSource(*exported);
  }
  accept();
}

std::optional<document::DataSourceDef> BatchWindow::exportText(const std::string& path) {
  const ImportSettings answer = askSeparator("导出文本设置:", this);
  const std::string& separator = answer.separator;
  bool written = false;
  {
    BatchWork work(busy_, this, "正在导出数据……", progressAfter_);
    const std::optional<std::string> bytes = data::batchTextExport(grid(), separator, work.progress());
    if (!bytes) return std::nullopt;
    written = platform::writeWholeFile(platform::toNativePath(path), *bytes);
  }
  if (!written) {
    reportNotWritten(path);
    return std::nullopt;
  }
  const auto records = std::int32_t(data::batchOutputRecordCount(grid()));
  return data::batchTextSource(grid(), path, separator, answer.separatorCode, records);
}

std::optional<document::DataSourceDef> BatchWindow::exportExcel(const std::string& path) {
  data::BatchExcelResult result;
  {
    BatchWork work(busy_, this, "正在导出数据……", progressAfter_);
    // Excel 97-2003 through the program's own BIFF8 writer, Excel 2007 through libxlsxwriter.
    result = fileExtensionLower(path) == "xls"
                 ? exporting::exportBatchXls(grid(), path, headerWords().field, work.progress())
                 : data::exportBatchExcel(grid(), path, headerWords().field, work.progress());
  }
  switch (result) {
    case data::BatchExcelResult::Written:
      return data::batchExcelSource(grid(), path, std::int32_t(data::batchOutputRecordCount(grid())));
    case data::BatchExcelResult::TooLarge:
      showMessage("数据超出 Excel 工作表的范围，不能导出！", MessageIcon::Exclamation);
      break;
    case data::BatchExcelResult::NotWritten:
      reportNotWritten(path);
      break;
    case data::BatchExcelResult::Cancelled:
      break;
  }
  return std::nullopt;
}

void BatchWindow::keepAsDataSource(const document::DataSourceDef& definition) {
  data::addDataSourceObject(frame_->designer().document(), definition, addedSourceHooks(frame_));
  takeFrameSnapshot();
}

}  // namespace qb::app
