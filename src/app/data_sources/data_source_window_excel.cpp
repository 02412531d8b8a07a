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

#include "app/common/control_names.h"
#include "app/common/small_dialogs.h"
#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/run/row_readers.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"

namespace qb::app {

namespace names = data_source_window_excel;
namespace {

using document::DataSourceKind;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString number(std::int32_t n) { return QString::number(n); }

constexpr int kExcel = int(DataSourceKind::Excel);
constexpr int kFieldValueRows = 20;
constexpr int kStatementRows = 21;

std::string sheetTable(const std::string& sheet) { return quotedTableName(kExcel, sheet); }

// The workbook's connection text: the first row holds the names, mixed
// columns read as text; "" for an extension no workbook has.
std::string workbookConnectionText(const std::string& path) {
  document::DataSourceDef def;
  def.kind = kExcel;
  def.excel.path = path;
  return data::connectionText(def, "");
}

}  // namespace

ExcelWindowState& excelWindowState() {
  static ExcelWindowState state;
  return state;
}

ExcelSourceWindow::ExcelSourceWindow(QWidget* parent) : QDialog(parent) {
  prepareSourceWindow(this, platform::window::kExcelSourceWindow);
  // The bound of the end box belongs to the definition this opening shows,
  // never to a sheet of an earlier one.
  excelWindowState().rangeLimit = 0;
  build();
  translateNewWindow(this);
  if (editedSourceDefinition()) restore();
}

ExcelSourceWindow::~ExcelSourceWindow() {
  ExcelWindowState& state = excelWindowState();
  if (state.connection.isOpen()) state.connection.close();
}

void ExcelSourceWindow::build() {
  ExcelWindowState& state = excelWindowState();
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

  const FieldGroup fieldBox = fieldGroup(names::分组框2, names::字段名列表框, this);
  fields_ = fieldBox.list;
  refresh_ = named(new QPushButton(u("刷新(&E)"), fieldBox.group), names::刷新按钮);
  fieldBox.buttons->addWidget(refresh_);

  preview_ = previewGrid(names::excel超级框, this);
  RecordRangeHooks hooks;
  hooks.recordCount = &state.recordCount;
  hooks.recordTotal = &state.rangeLimit;
  hooks.enableLists = [this](bool on) { enableLists(on); };
  hooks.execute = [this] { runStatement(); };
  range_ = new RecordRangeControls(
      {names::excel开始, names::excel结束, names::excel全部单选框, names::excel范围单选框, "序号从",
       names::excel_sql单选框, names::excel_sql编辑框, names::excel按钮},
      hooks, this);
  range_->setObjectName(u(names::分组框4));
  status_ = new SourceStatusBar(names::excel状态条, this);
  WindowButtons buttons = windowButtons(this, "/code/5.htm");

  SourceWindowParts parts;
  parts.note = named(new QLabel(u("< 注意：连接的 Execl 文件不能处于打开状态 >"), this), names::标签3);
  parts.fileGroup = fileGroup;
  parts.fieldGroup = fieldBox.group;
  parts.preview = preview_;
  parts.range = range_;
  parts.footNote = named(new QLabel(u("微软兼容驱动包下载(*.xlsx打不开时安装)"), this), names::超级链接框1);
  parts.buttons = buttons.row;
  parts.status = status_;
  layOutSourceWindow(this, parts);

  connect(browse_, &QPushButton::clicked, this, [this] { browse(); });
  connect(refresh_, &QPushButton::clicked, this, [this] { refresh(); });
  connect(fields_, &QListWidget::currentRowChanged, this, [this] { selectField(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void ExcelSourceWindow::enableLists(bool enabled) {
  fields_->setEnabled(enabled);
  refresh_->setEnabled(enabled);
}

std::int32_t ExcelSourceWindow::sheetNumber() const {
  return platform::truncToInt(platform::leadingNumber(platform::fromQString(sheetNumber_->text())));
}

std::string ExcelSourceWindow::typedName() const {
  return trimmedName(platform::fromQString(fileName_->text()));
}

void ExcelSourceWindow::restore() {
  const document::DataSourceDef stored = *editedSourceDefinition();
  if (stored.kind != kExcel) {
    fileName_->setToolTip(relativePathTooltip("data.xls"));
    return;
  }
  ExcelWindowState& state = excelWindowState();
  SuppressControlEvents quiet;
  fileName_->setText(platform::toQString(stored.excel.path));
  sheetNumber_->setText(platform::toQString(stored.excel.sheetNumber));
  refresh();
  if (!state.connected) return;
  state.columnCount = std::int32_t(data::splitAtSeparator(stored.excel.allFieldNames, data::kExcelFieldNameSeparator).size());
  state.rowCount = state.recordCount = stored.recordCount;
  state.sheet = stored.excel.sheet;
  state.rangeLimit = countTable(state.connection, state.recordset, sheetTable(state.sheet));
  for (std::int32_t position : stored.excel.fieldNumbers) checkField(fields_, position - 1);
  range_->restore(stored.excel.range);
  if (range_->mode() == RangeMode::Statement)
    runStatement();
  else if (range_->mode() == RangeMode::All)
    range_->setCountLabel(state.rangeLimit);
  fileName_->setToolTip(relativePathTooltip("data.xls"));
}

bool ExcelSourceWindow::analyse(const std::string& path) {
  ExcelWindowState& state = excelWindowState();
  if (state.connection.isOpen()) state.connection.close();
  const std::string text = workbookConnectionText(path);
  if (text.empty() || !state.connection.open(kExcel, text)) return false;
  const std::vector<std::string> sheets = state.connection.listTables(true);
  const std::int32_t n = sheetNumber();
  if (n < 1 || n > std::int32_t(sheets.size())) {
    state.connection.close();
    return false;
  }
  state.sheet = sheets[std::size_t(n - 1)];
  const std::vector<std::string> names =
      data::listFieldNames(state.connection, "select top 1 * from " + sheetTable(state.sheet));
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(fields_, texts);
  state.columnCount = std::int32_t(names.size());
  state.rowCount = countTable(state.connection, state.recordset, sheetTable(state.sheet));
  return true;
}

void ExcelSourceWindow::showAnalysis(const std::string& path) {
  ExcelWindowState& state = excelWindowState();
  state.connected = true;
  status_->setMessage(u("该文件有 ") + number(state.columnCount) + u(" 列×") + number(state.rowCount) +
                      u(" 行数据！"));
  if (fields_->count() > 0) {
    QSignalBlocker quiet(fields_);
    fields_->setCurrentRow(0);
  }
  showFieldValues(path);
}

void ExcelSourceWindow::browse() {
  const std::optional<QString> chosen = chooseSourceFile("Excel文件", "*.xls *.xlsx");
  if (!chosen) return;
  ExcelWindowState& state = excelWindowState();
  fileName_->setText(*chosen);
  status_->setMessage(u("正在分析 Excel 文件 ……"));
  state.connected = false;
  const std::string path = platform::fromQString(*chosen);
  {
    BusyButtons busy{browse_, refresh_};
    pumpPendingMessages();
  }
  if (!analyse(path)) {
    status_->setMessage(u("该文件打开失败或没有指定表格序号！"));
  } else {
    state.recordCount = state.rowCount;
    showAnalysis(path);
  }
  range_->resetToAll();
  range_->clickAll();
}

void ExcelSourceWindow::refresh() {
  if (fileName_->text().remove(u(" ")).isEmpty()) return;
  ExcelWindowState& state = excelWindowState();
  status_->setMessage(u("正在分析 Excel 文件 ……"));
  {
    BusyButtons busy{browse_, refresh_};
    pumpPendingMessages();
  }
  const std::string path = openedPath(platform::fromQString(fileName_->text()));
  state.connected = false;
  if (analyse(path))
    showAnalysis(path);
  else
    status_->setMessage(u("该文件没有指定表格序号！"));
}

bool ExcelSourceWindow::showFieldValues(const std::string& path) {
  ExcelWindowState& state = excelWindowState();
  const QListWidgetItem* current = fields_->currentItem();
  const QString title = current ? current->text() : QString();
  if (!state.connection.isOpen()) {
    const std::string text = workbookConnectionText(path);
    if (text.empty() || !state.connection.open(kExcel, text)) {
      clearPreview(preview_);
      addPreviewColumn(preview_, title, 300);
      status_->setMessage(u("打开文件") + translateText(u("“")) + platform::toQString(path) +
                          translateText(u("”")) + translateText(u("失败！")));
      return false;
    }
  }
  const std::int32_t count = countTable(state.connection, state.recordset, sheetTable(state.sheet));
  range_->setCountLabel(count);
  listFieldValues(preview_, state.connection, sheetTable(state.sheet), fields_->currentRow(), title,
                  kFieldValueRows, 300);
  if (count == 0) status_->setMessage(u("当前字段0个记录！"));
  state.recordCount = count;
  return true;
}

void ExcelSourceWindow::selectField() {
  if (fields_->currentItem()) showFieldValues(openedPath(typedName()));
}

void ExcelSourceWindow::runStatement() {
  const QString typed = range_->statementText();
  if (QString(typed).remove(u(" ")).isEmpty()) return;
  ExcelWindowState& state = excelWindowState();
  const std::string statement = platform::fromQString(typed);
  if (!listStatementRows(preview_, state.connection, statement, kStatementRows)) {
    showMessage("执行Sql语句错误！", platform::MessageIcon::Stop);
    return;
  }
  state.recordCount = countStatement(state.connection, state.recordset, statement);
  range_->setCountLabel(state.recordCount);
}

void ExcelSourceWindow::confirm() {
  ExcelWindowState& state = excelWindowState();
  const std::string name = typedName();
  const std::string path = openedPath(name);
  const bool usable = state.connected && !name.empty() && sourceFileExists(path);
  state.connected = false;
  if (!usable) {
    withdrawSourceKind();
    accept();
    return;
  }
  document::DataSourceDef& def = workingSourceDefinition();
  def.kind = kExcel;
  def.excel.path = name;
  def.excel.sheetNumber = platform::fromQString(sheetNumber_->text());
  def.excel.sheet = state.sheet;
  const ChosenFields fields = chosenFields(fields_, preview_, range_->mode() == RangeMode::Statement);
  def.excel.fieldNumbers.clear();
  for (int position : fields.positions) def.excel.fieldNumbers.push_back(position + 1);
  def.fieldNames = fields.names;
  def.excel.allFieldNames.clear();
  for (const std::string& name : fields.all)
    def.excel.allFieldNames += (def.excel.allFieldNames.empty() ? "" : data::kExcelFieldNameSeparator) + name;
  def.excel.range = range_->rangeText();
  def.recordCount = range_->chosenCount();
  def.excel.totalRecords = state.recordCount;
  def.sampleValues = data::loadSampleRow(state.connection, def.excel.range, sheetTable(state.sheet));
  storeWorkingDefinition();
  accept();
}

void openExcelSourceWindow(QWidget* owner) {
  ExcelSourceWindow window(owner);
  window.exec();
}

}  // namespace qb::app
