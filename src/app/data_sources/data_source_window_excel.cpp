#include "app/data_sources/data_source_window_excel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/common/small_dialogs.h"
#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/source_window_parts.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/run/row_readers.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_excel;
namespace {

using document::DataSourceKind;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString number(std::int32_t n) { return QString::number(n); }

constexpr int kExcel = int(DataSourceKind::Excel);
constexpr int kFieldValueRows = 20;
constexpr int kStatementRows = 21;

std::string sheetTable(const std::string& sheet) { return quotedTableName(kExcel, sheet); }

FileSourceProfile excelProfile() {
  FileSourceProfile f;
  f.kind = kExcel;
  f.name = &platform::window::kExcelSourceWindow;
  f.fileKind = "Excel文件";
  f.patterns = "*.xls *.xlsx";
  f.example = "data.xls";
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/5.htm";
  p.fieldGroup = names::分组框2;
  p.fieldList = names::字段名列表框;
  p.fieldButton = names::刷新按钮;
  p.fieldButtonCaption = "刷新(&E)";
  p.grid = names::excel超级框;
  p.rangeGroup = names::分组框4;
  p.range = {names::excel开始, names::excel结束,       names::excel全部单选框, names::excel范围单选框,
             "序号从",         names::excel_sql单选框, names::excel_sql编辑框, names::excel按钮};
  p.statusBar = names::excel状态条;
  return f;
}

// The workbook's connection text: the first row holds the names, mixed
// columns read as text; "" for an extension no workbook has.
std::string workbookConnectionText(const std::string& path) {
  document::DataSourceDef def;
  def.kind = kExcel;
  def.excel.path = path;
  return data::connectionText(def, "");
}

}  // namespace

ExcelSourceWindow::ExcelSourceWindow(document::LabelDocument& document, QWidget* parent)
    : FileSourceWindow(excelProfile(), document, parent) {
  start();
}

ExcelSourceWindow::~ExcelSourceWindow() {
  if (state_.connection.isOpen()) state_.connection.close();
}

void ExcelSourceWindow::build() {
  auto* fileGroup = named(new QGroupBox(u("选择 Execl 文件: "), this), names::分组框1);
  fileName_ = named(new QLineEdit(fileGroup), names::文件名编辑框);
  browseOnDoubleClick(fileName_, [this] { browse(); });
  browse_ = named(new QPushButton(u("浏览..."), fileGroup), names::excel按钮1);
  sheetNumber_ = named(new QLineEdit(u("1"), fileGroup), names::表单序号编辑框2);
  sheetNumber_->setFixedWidth(48);
  auto* fileRow = new QHBoxLayout(fileGroup);
  fileRow->addWidget(named(new QLabel(u("文件名:"), fileGroup), names::标签2));
  fileRow->addWidget(fileName_, 1);
  fileRow->addWidget(browse_);
  fileRow->addWidget(named(new QLabel(u("表格序号:"), fileGroup), names::标签1));
  fileRow->addWidget(sheetNumber_);

  RecordRangeHooks hooks;
  hooks.recordCount = &state_.recordCount;
  hooks.recordTotal = &state_.rangeLimit;
  hooks.enableLists = [this](bool on) { enableLists(on); };
  hooks.execute = [this] { runStatement(); };
  buildParts(profile_.parts, hooks);

  SourceWindowParts parts;
  parts.note = named(new QLabel(u("< 注意：连接的 Execl 文件不能处于打开状态 >"), this), names::标签3);
  parts.fileGroup = fileGroup;
  parts.fieldGroup = parts_.lists;
  parts.preview = parts_.preview;
  parts.range = parts_.range;
  parts.footNote = named(new QLabel(u("微软兼容驱动包下载(*.xlsx打不开时安装)"), this), names::超级链接框1);
  parts.buttons = parts_.buttons.row;
  parts.status = parts_.status;
  layOutSourceWindow(this, parts);

  connect(browse_, &QPushButton::clicked, this, [this] { browse(); });
  connect(parts_.fieldButton, &QPushButton::clicked, this, [this] { refresh(); });
  connect(parts_.fields, &QListWidget::currentRowChanged, this, [this] { selectField(); });
  connect(parts_.buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(parts_.buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void ExcelSourceWindow::enableLists(bool enabled) {
  parts_.fields->setEnabled(enabled);
  parts_.fieldButton->setEnabled(enabled);
}

std::int32_t ExcelSourceWindow::sheetNumber() const {
  return platform::truncToInt(platform::leadingNumber(platform::fromQString(sheetNumber_->text())));
}

void ExcelSourceWindow::restore(const document::DataSourceDef& stored) {
  SuppressControlEvents quiet;
  fileName_->setText(platform::toQString(stored.excel.path));
  sheetNumber_->setText(platform::toQString(stored.excel.sheetNumber));
  refresh();
  if (!state_.connected) return;
  state_.columnCount =
      std::int32_t(data::splitAtSeparator(stored.excel.allFieldNames, data::kExcelFieldNameSeparator).size());
  state_.rowCount = state_.recordCount = stored.recordCount;
  state_.sheet = stored.excel.sheet;
  state_.rangeLimit = countTable(state_.connection, state_.recordset, sheetTable(state_.sheet));
  for (std::int32_t position : stored.excel.fieldNumbers) checkField(parts_.fields, position - 1);
  parts_.range->restore(stored.excel.range);
  if (parts_.range->mode() == RangeMode::Statement)
    runStatement();
  else if (parts_.range->mode() == RangeMode::All)
    parts_.range->setCountLabel(state_.rangeLimit);
}

bool ExcelSourceWindow::analyse(const std::string& path) {
  if (state_.connection.isOpen()) state_.connection.close();
  const std::string text = workbookConnectionText(path);
  if (text.empty() || !state_.connection.open(kExcel, text)) return false;
  const std::vector<std::string> sheets = state_.connection.listTables(true);
  const std::int32_t n = sheetNumber();
  if (n < 1 || n > std::int32_t(sheets.size())) {
    state_.connection.close();
    return false;
  }
  state_.sheet = sheets[std::size_t(n - 1)];
  const std::vector<std::string> names =
      data::listFieldNames(state_.connection, "select top 1 * from " + sheetTable(state_.sheet));
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(parts_.fields, texts);
  state_.columnCount = std::int32_t(names.size());
  state_.rowCount = countTable(state_.connection, state_.recordset, sheetTable(state_.sheet));
  return true;
}

void ExcelSourceWindow::showAnalysis(const std::string& path) {
  state_.connected = true;
  parts_.status->setMessage(u("该文件有 ") + number(state_.columnCount) + u(" 列×") +
                            number(state_.rowCount) + u(" 行数据！"));
  if (parts_.fields->count() > 0) {
    QSignalBlocker quiet(parts_.fields);
    parts_.fields->setCurrentRow(0);
  }
  showFieldValues(path);
}

void ExcelSourceWindow::fileChosen(const QString& chosen) {
  parts_.status->setMessage(u("正在分析 Excel 文件 ……"));
  state_.connected = false;
  const std::string path = platform::fromQString(chosen);
  {
    BusyButtons busy{browse_, parts_.fieldButton};
    pumpPendingMessages();
  }
  if (!analyse(path)) {
    parts_.status->setMessage(u("该文件打开失败或没有指定表格序号！"));
  } else {
    state_.recordCount = state_.rowCount;
    showAnalysis(path);
  }
  parts_.range->resetToAll();
  parts_.range->clickAll();
}

void ExcelSourceWindow::refresh() {
  if (fileName_->text().remove(u(" ")).isEmpty()) return;
  parts_.status->setMessage(u("正在分析 Excel 文件 ……"));
  {
    BusyButtons busy{browse_, parts_.fieldButton};
    pumpPendingMessages();
  }
  const std::string path = openedPath(document_, platform::fromQString(fileName_->text()));
  state_.connected = false;
  if (analyse(path))
    showAnalysis(path);
  else
    parts_.status->setMessage(u("该文件没有指定表格序号！"));
}

bool ExcelSourceWindow::showFieldValues(const std::string& path) {
  const QListWidgetItem* current = parts_.fields->currentItem();
  const QString title = current ? current->text() : QString();
  if (!state_.connection.isOpen()) {
    const std::string text = workbookConnectionText(path);
    if (text.empty() || !state_.connection.open(kExcel, text)) {
      clearPreview(parts_.preview);
      addPreviewColumn(parts_.preview, title, 300);
      parts_.status->setMessage(u("打开文件") + translateText(u("“")) + platform::toQString(path) +
                                translateText(u("”")) + translateText(u("失败！")));
      return false;
    }
  }
  const std::int32_t count = countTable(state_.connection, state_.recordset, sheetTable(state_.sheet));
  parts_.range->setCountLabel(count);
  listFieldValues(parts_.preview, state_.connection, sheetTable(state_.sheet), parts_.fields->currentRow(),
                  title, kFieldValueRows, 300);
  if (count == 0) parts_.status->setMessage(u("当前字段0个记录！"));
  state_.recordCount = count;
  return true;
}

void ExcelSourceWindow::selectField() {
  if (parts_.fields->currentItem()) showFieldValues(openedPath(document_, typedName()));
}

void ExcelSourceWindow::runStatement() {
  const std::optional<std::string> statement = typedStatement();
  if (!statement) return;
  if (!listStatementRows(parts_.preview, state_.connection, *statement, kStatementRows)) {
    showMessage("执行Sql语句错误！", platform::MessageIcon::Stop);
    return;
  }
  state_.recordCount = countStatement(state_.connection, state_.recordset, *statement);
  parts_.range->setCountLabel(state_.recordCount);
}

// Only a workbook the window analysed in this opening is stored.
StoreStep ExcelSourceWindow::beforeStore(const std::string& /*name*/) {
  const bool connected = state_.connected;
  state_.connected = false;
  return connected ? StoreStep::Store : StoreStep::Withdraw;
}

void ExcelSourceWindow::store(document::DataSourceDef& def, const std::string& name) {
  def.excel.path = name;
  def.excel.sheetNumber = platform::fromQString(sheetNumber_->text());
  def.excel.sheet = state_.sheet;
  const ChosenFields fields =
      chosenFields(parts_.fields, parts_.preview, parts_.range->mode() == RangeMode::Statement);
  def.excel.fieldNumbers.clear();
  for (int position : fields.positions) def.excel.fieldNumbers.push_back(position + 1);
  def.fieldNames = fields.names;
  def.excel.allFieldNames.clear();
  for (const std::string& field : fields.all)
    def.excel.allFieldNames +=
        (def.excel.allFieldNames.empty() ? "" : data::kExcelFieldNameSeparator) + field;
  def.excel.range = parts_.range->rangeText();
  def.recordCount = parts_.range->chosenCount();
  def.excel.totalRecords = state_.recordCount;
  def.sampleValues = data::loadSampleRow(state_.connection, def.excel.range, sheetTable(state_.sheet));
}

void openExcelSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runFileSourceWindow<ExcelSourceWindow>(document, owner);
}

}  // namespace qb::app
