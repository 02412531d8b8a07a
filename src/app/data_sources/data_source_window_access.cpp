#include "app/data_sources/data_source_window_access.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/common/control_names.h"
#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/sources/connection_texts.h"
#include "platform/text.h"

namespace qb::app {

namespace names = data_source_window_access;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kAccess = int(document::DataSourceKind::Access);
constexpr int kPreviewRows = 20;

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }
std::string tableText(const std::string& table) { return quotedTableName(kAccess, table); }

// Shows the wait cursor for one scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

AccessWindowState& accessWindowState() {
  static AccessWindowState state;
  return state;
}

AccessSourceWindow::AccessSourceWindow(QWidget* parent) : QDialog(parent) {
  prepareSourceWindow(this, platform::window::kAccessSourceWindow);
  // The bound of the end box belongs to the definition this opening shows.
  accessWindowState().rangeLimit = 0;
  build();
  translateNewWindow(this);
  if (editedSourceDefinition()) {
    restore();
    fileName_->setToolTip(relativePathTooltip("data.mdb"));
  }
}

AccessSourceWindow::~AccessSourceWindow() {
  AccessWindowState& state = accessWindowState();
  if (state.connection.isOpen()) state.connection.close();
}

void AccessSourceWindow::build() {
  AccessWindowState& state = accessWindowState();
  const FileBox file =
      fileBox({"选择 Access 数据库文件:", names::标签1, names::access按钮1}, this, [this] { browse(); });
  fileName_ = file.fileName;
  browse_ = file.browse;
  password_ = file.password;
  connect_ = file.connect;

  auto* tableGroup = named(new QGroupBox(u("选择启用的表名:"), this), names::分组框2);
  tables_ = fieldCheckList(names::表名列表框, tableGroup);
  (new QVBoxLayout(tableGroup))->addWidget(tables_);
  const FieldGroup fieldBox = fieldGroup(names::分组框3, names::字段名列表框, this);
  fields_ = fieldBox.list;
  auto* lists = new QWidget(this);
  auto* listColumn = new QVBoxLayout(lists);
  listColumn->setContentsMargins(0, 0, 0, 0);
  listColumn->addWidget(tableGroup, 1);
  listColumn->addWidget(fieldBox.group, 2);

  preview_ = previewGrid(names::access超级框, this);
  RecordRangeHooks hooks;
  hooks.recordCount = &state.recordCount;
  hooks.recordTotal = &state.rangeLimit;
  hooks.enableLists = [this](bool on) { enableLists(on); };
  hooks.recount = [this] { return recount(); };
  hooks.execute = [this] { runStatement(); };
  range_ = new RecordRangeControls(
      {names::开始Access, names::结束Access, names::全部单选框Access, names::范围单选框Access, "序号从",
       names::sql单选框1, names::sql编辑框, names::access按钮},
      hooks, this);
  range_->setObjectName(u(names::分组框4));
  status_ = new SourceStatusBar(names::ACCESS状态条, this);
  WindowButtons buttons = windowButtons(this, "/code/6.htm");
  auto* note =
      named(new QLabel(
                u("    本连接采用ADO方式，因此请确保您的系统装有ADO 2.10.3711.9或以上版本。一般系统会自带。"),
                this),
            names::说明标签);
  note->setWordWrap(true);
  layOutSourceWindow(this, {nullptr, file.group, lists, preview_, range_, note, buttons.row, status_});
  resize(660, 640);

  connect(connect_, &QPushButton::clicked, this, [this] { connectSource(); });
  connect(tables_, &QListWidget::itemClicked, this, [this] { selectTable(); });
  connect(fields_, &QListWidget::itemClicked, this, [this] { selectField(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void AccessSourceWindow::enableLists(bool enabled) {
  tables_->setEnabled(enabled);
  fields_->setEnabled(enabled);
}

std::string AccessSourceWindow::currentTable() const {
  const QListWidgetItem* item = tables_->currentItem();
  return item ? platform::fromQString(item->text()) : std::string();
}

std::string AccessSourceWindow::resolvedFile() const { return openedPath(typed(fileName_)); }

bool AccessSourceWindow::openConnection(data::db::DbConnection& connection, const std::string& path) const {
  document::DataSourceDef def;
  def.kind = kAccess;
  def.access.path = path;
  def.access.password = typed(password_);
  const std::string text = data::connectionText(def, "");
  return !text.empty() && connection.open(kAccess, text);
}

void AccessSourceWindow::restore() {
  const document::DataSourceDef stored = *editedSourceDefinition();
  if (stored.kind != kAccess) return;
  AccessWindowState& state = accessWindowState();
  fileName_->setText(platform::toQString(stored.access.path));
  password_->setText(platform::toQString(stored.access.password));
  QStringList tables;
  for (const std::string& table : stored.access.tableNames) tables << platform::toQString(table);
  fillFieldList(tables_, tables);
  const int chosen = stored.access.tableNumber - 1;
  if (chosen >= 0 && chosen < tables_->count()) {
    checkField(tables_, chosen);
    tables_->setCurrentRow(chosen);
  }
  selectTable();
  for (std::int32_t position : stored.access.fieldNumbers) checkField(fields_, position);
  SuppressControlEvents quiet;
  state.recordCount = stored.recordCount;
  state.rangeLimit = countTable(state.connection, state.recordset, tableText(currentTable()));
  const QString wholeTable = range_->countText();
  range_->restore(stored.access.range);
  if (range_->mode() == RangeMode::Statement)
    runStatement();
  else if (range_->mode() == RangeMode::All)
    range_->setCountText(wholeTable);
}

void AccessSourceWindow::browse() {
  const std::optional<QString> chosen = chooseSourceFile("Access 数据库文件", "*.mdb *.accdb");
  if (chosen) fileName_->setText(*chosen);
}

void AccessSourceWindow::connectSource() {
  AccessWindowState& state = accessWindowState();
  WaitCursor wait;
  BusyButtons busy{browse_, connect_};
  range_->resetToAll();
  tables_->clear();
  fields_->clear();
  state.connection.close();
  const std::string path = resolvedFile();
  if (!sourceFileExists(path)) {
    status_->setMessage(u("Access 库文件不存在！"));
    return;
  }
  // The tables come through a connection of their own; a file that does not
  // open (a wrong password, no Access file) is reported as such.
  data::db::DbConnection listing;
  if (!openConnection(listing, path)) {
    status_->setMessage(u(" 数据库连接失败！"));
    return;
  }
  QStringList names;
  for (const std::string& table : listing.listTables(false)) names << platform::toQString(table);
  listing.close();
  fillFieldList(tables_, names);
  status_->setMessage(u(" Access 连接成功！"));
  if (tables_->count() == 0) return;
  checkField(tables_, 0);
  tables_->setCurrentRow(0);
  selectTable();
}

void AccessSourceWindow::selectTable() {
  fields_->clear();
  listFields(currentTable());
}

void AccessSourceWindow::listFields(const std::string& table) {
  AccessWindowState& state = accessWindowState();
  const std::string path = resolvedFile();
  if (!sourceFileExists(path)) {
    showMessage("Access 库文件不存在！", platform::MessageIcon::Stop);
    return;
  }
  state.connection.close();
  openConnection(state.connection, path);
  state.recordCount = countTable(state.connection, state.recordset, tableText(table));
  range_->setCountLabel(state.recordCount);
  const std::vector<std::string> names =
      table.empty() ? std::vector<std::string>()
                    : data::listFieldNames(state.connection, "select * from " + tableText(table));
  if (names.empty()) {
    status_->setMessage(u(" 取字段列表失败！"));
    return;
  }
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(fields_, texts, 0);
}

void AccessSourceWindow::selectField() {
  AccessWindowState& state = accessWindowState();
  const int position = fields_->currentRow();
  if (position < 0) return;
  const std::string path = resolvedFile();
  if (!sourceFileExists(path)) {
    showMessage("Access 库文件不存在！", platform::MessageIcon::Stop);
    return;
  }
  if (!state.connection.isOpen()) openConnection(state.connection, path);
  const std::string table = tableText(currentTable());
  state.recordCount = countTable(state.connection, state.recordset, table);
  range_->setCountLabel(state.recordCount);
  listFieldValues(preview_, state.connection, table, position, fields_->item(position)->text(), kPreviewRows);
  status_->setMessage(u("当前字段") + QString::number(state.recordCount) + u("个记录！"));
}

void AccessSourceWindow::runStatement() {
  const QString typedStatement = range_->statementText();
  if (QString(typedStatement).remove(u(" ")).isEmpty()) return;
  AccessWindowState& state = accessWindowState();
  const std::string statement = platform::fromQString(typedStatement);
  state.recordCount = countStatement(state.connection, state.recordset, statement);
  if (state.recordCount <= 0) return;
  if (!listStatementRows(preview_, state.connection, statement, kPreviewRows)) {
    showMessage("执行Sql语句错误！", platform::MessageIcon::Stop);
    return;
  }
  status_->setMessage(u(" 连接表共有") + QString::number(preview_->columnCount()) + u("个字段！"));
  range_->setCountText(translateText(u("共有")) + QString::number(state.recordCount) +
                       translateText(u("条数据！")));
}

bool AccessSourceWindow::recount() {
  AccessWindowState& state = accessWindowState();
  if (!state.connection.isOpen()) openConnection(state.connection, resolvedFile());
  state.recordCount = std::max(0, countTable(state.connection, state.recordset, tableText(currentTable())));
  return false;
}

void AccessSourceWindow::confirm() {
  AccessWindowState& state = accessWindowState();
  const std::string name = trimmedName(typed(fileName_));
  if (name.empty() || !sourceFileExists(openedPath(name))) {
    withdrawSourceKind();
    accept();
    return;
  }
  document::DataSourceDef& def = workingSourceDefinition();
  def.kind = kAccess;
  def.access.path = name;
  def.access.password = trimmedName(typed(password_));
  def.access.tableNames.clear();
  std::string table;
  for (int i = 0; i < tables_->count(); ++i) {
    const std::string text = platform::fromQString(tables_->item(i)->text());
    def.access.tableNames.push_back(text);
    if (tables_->item(i)->checkState() == Qt::Checked) {
      def.access.tableNumber = i + 1;
      table = text;
    }
  }
  const ChosenFields fields = chosenFields(fields_, preview_, range_->mode() == RangeMode::Statement);
  def.access.allFieldNames = fields.all;
  def.access.fieldNumbers.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
  def.access.range = range_->rangeText();
  def.recordCount = range_->chosenCount();
  def.sampleValues = data::loadSampleRow(state.connection, def.access.range, tableText(table));
  storeWorkingDefinition();
  state.connection.close();
  accept();
}

void openAccessSourceWindow(QWidget* owner) {
  AccessSourceWindow window(owner);
  window.exec();
}

}  // namespace qb::app
