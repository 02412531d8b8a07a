#include "app/data_sources/data_source_window_dbf.h"

#include <QComboBox>
#include <QFileInfo>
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
#include "app/data_sources/data_source_window_dbf_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"

namespace qb::app {

namespace names = data_source_window_dbf;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kDbf = int(document::DataSourceKind::Dbf);
constexpr int kPreviewRows = 20;
constexpr std::size_t kLongestBaseName = 16;

}  // namespace

DbfWindowState& dbfWindowState() {
  static DbfWindowState state;
  return state;
}

DbfSourceWindow::DbfSourceWindow(QWidget* parent) : QDialog(parent) {
  prepareSourceWindow(this, platform::window::kDbfSourceWindow);
  build();
  translateNewWindow(this);
  if (editedSourceDefinition()) {
    restore();
    fileName_->setToolTip(relativePathTooltip("data.dbf"));
  }
}

DbfSourceWindow::~DbfSourceWindow() {
  DbfWindowState& state = dbfWindowState();
  if (state.connection.isOpen()) state.connection.close();
}

void DbfSourceWindow::build() {
  DbfWindowState& state = dbfWindowState();
  const FileBox file =
      fileBox({"选择数据库(*.dbf)文件:", names::标签4, names::dbf按钮1}, this, [this] { browse(); });
  fileName_ = file.fileName;
  browse_ = file.browse;
  password_ = file.password;
  connect_ = file.connect;
  // The password lies under the driver list: read and stored, never shown.
  password_->hide();
  file.passwordLabel->hide();
  driver_ = named(new QComboBox(file.group), names::连接驱动组合框);
  for (const char* driver : kDbfDrivers) driver_->addItem(u(driver));
  // The longest driver text would widen the window past the screen.
  driver_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  driver_->setMinimumContentsLength(32);
  file.grid->addWidget(named(new QLabel(u("驱动:"), file.group), names::标签3), 1, 0);
  file.grid->addWidget(driver_, 1, 1);

  const FieldGroup fieldBox = fieldGroup(names::分组框2, names::字段列表框, this);
  fields_ = fieldBox.list;

  preview_ = previewGrid(names::dbf超级框, this);
  RecordRangeHooks hooks;
  hooks.recordCount = &state.recordCount;
  hooks.enableLists = [this](bool on) { fields_->setEnabled(on); };
  hooks.recount = [this] { return recount(); };
  hooks.execute = [this] { runStatement(); };
  range_ = new RecordRangeControls(
      {names::开始dbf, names::结束dbf, names::全部单选框dbf, names::范围单选框dbf, "记录号从",
       names::sql单选框_dbf, names::dbf_sql语句编辑框, names::dbf_sql按钮},
      hooks, this);
  range_->setObjectName(u(names::分组框3));
  status_ = new SourceStatusBar(names::dbf状态条, this);
  WindowButtons buttons = windowButtons(this, "/code/6-2.htm");

  layOutSourceWindow(this,
                     {nullptr, file.group, fieldBox.group, preview_, range_, nullptr, buttons.row, status_});

  connect(connect_, &QPushButton::clicked, this, [this] { connectSource(); });
  connect(fields_, &QListWidget::currentRowChanged, this, [this] { selectField(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void DbfSourceWindow::restore() {
  const document::DataSourceDef stored = *editedSourceDefinition();
  if (stored.kind != kDbf) return;
  DbfWindowState& state = dbfWindowState();
  fileName_->setText(platform::toQString(stored.dbf.path));
  password_->setText(platform::toQString(stored.dbf.password));
  state.filePath = stored.dbf.path;
  state.password = stored.dbf.password;
  state.recordCount = stored.recordCount;
  driver_->setCurrentIndex(stored.dbf.driver);
  restoreFieldList(fields_, stored.dbf.allFieldNames, stored.dbf.fieldNumbers);
  SuppressControlEvents quiet;
  range_->restore(stored.dbf.range);
  if (range_->mode() == RangeMode::Statement)
    runStatement();
  else if (range_->mode() == RangeMode::All)
    range_->setCountLabel(state.recordCount);
}

std::string DbfSourceWindow::table() const {
  return quotedTableName(kDbf, data::fileNameOfPath(dbfWindowState().filePath));
}

bool DbfSourceWindow::ensureConnection() {
  DbfWindowState& state = dbfWindowState();
  if (state.connection.isOpen()) return true;
  if (state.filePath.empty()) return false;
  const std::string path = openedPath(state.filePath);
  if (platform::fromQString(QFileInfo(platform::toQString(path)).completeBaseName()).size() >
      kLongestBaseName) {
    showMessage("DBF文件名的长度不能大于16！", platform::MessageIcon::Stop);
    return false;
  }
  document::DataSourceDef def;
  def.kind = kDbf;
  def.dbf.path = path;
  def.dbf.driver = driver_->currentIndex();
  const std::string text = data::connectionText(def, "");
  if (text.empty() || !state.connection.open(kDbf, text)) {
    showMessage("打开库失败！请选择其他 驱动方式 连接，如果还不成功，请联系我们！",
                platform::MessageIcon::Stop);
    return false;
  }
  return true;
}

bool DbfSourceWindow::loadFieldList() {
  DbfWindowState& state = dbfWindowState();
  if (!ensureConnection()) return false;
  const std::vector<std::string> names = data::listFieldNames(state.connection, "select * from " + table());
  if (names.empty()) {
    state.connection.close();
    return false;
  }
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(fields_, texts, 0);
  state.recordCount = countTable(state.connection, state.recordset, table());
  range_->setCountLabel(state.recordCount);
  return true;
}

bool DbfSourceWindow::recount() {
  DbfWindowState& state = dbfWindowState();
  if (!ensureConnection()) return true;
  state.recordCount = countTable(state.connection, state.recordset, table());
  range_->setCountLabel(state.recordCount);
  return true;
}

void DbfSourceWindow::browse() {
  const std::optional<QString> chosen = chooseSourceFile("DBF数据库", "*.dbf");
  if (!chosen) return;
  fileName_->setText(*chosen);
  dbfWindowState().filePath = platform::fromQString(*chosen);
  connectSource();
}

void DbfSourceWindow::connectSource() {
  DbfWindowState& state = dbfWindowState();
  // A path typed into the box counts as chosen: a first connect needs no browse.
  if (state.filePath.empty() && trimmedName(platform::fromQString(fileName_->text())).empty()) {
    showMessage("请选择要打开dbf数据库文件！", platform::MessageIcon::Exclamation);
    return;
  }
  state.password = platform::fromQString(password_->text());
  state.filePath = platform::fromQString(fileName_->text());
  BusyButtons busy{browse_, connect_};
  state.connection.close();
  state.connection = {};
  state.recordset = {};
  fields_->clear();
  if (!loadFieldList()) {
    status_->setMessage(u(" 数据库连接失败！"));
    return;
  }
  status_->setMessage(u(" 数据库连接成功！"));
  range_->resetToAll();
}

void DbfSourceWindow::selectField() {
  const int k = fields_->currentRow();
  if (k < 0 || !ensureConnection()) return;
  DbfWindowState& state = dbfWindowState();
  state.recordCount = countTable(state.connection, state.recordset, table());
  range_->setCountLabel(state.recordCount);
  listFieldValues(preview_, state.connection, table(), k, fields_->item(k)->text(), kPreviewRows);
  if (state.recordCount == 0) status_->setMessage(recordCountLabel(0));
}

void DbfSourceWindow::runStatement() {
  const QString typed = range_->statementText();
  if (QString(typed).remove(u(" ")).isEmpty()) return;
  DbfWindowState& state = dbfWindowState();
  if (!ensureConnection()) return;
  const std::string statement = platform::fromQString(typed);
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

void DbfSourceWindow::confirm() {
  DbfWindowState& state = dbfWindowState();
  if (!state.connection.isOpen()) {
    reject();
    return;
  }
  const std::string name = trimmedName(platform::fromQString(fileName_->text()));
  if (name.empty() || !sourceFileExists(openedPath(name))) {
    withdrawSourceKind();
    accept();
    return;
  }
  document::DataSourceDef& def = workingSourceDefinition();
  def.kind = kDbf;
  def.dbf.path = name;
  def.dbf.password = state.password;
  const ChosenFields fields = chosenFields(fields_, preview_, range_->mode() == RangeMode::Statement);
  def.dbf.allFieldNames = fields.all;
  def.dbf.fieldNumbers.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
  def.dbf.range = range_->rangeText();
  def.recordCount = range_->chosenCount();
  def.dbf.driver = driver_->currentIndex();
  def.sampleValues =
      data::loadSampleRow(state.connection, def.dbf.range, quotedTableName(kDbf, data::fileNameOfPath(name)));
  storeWorkingDefinition();
  accept();
}

void openDbfSourceWindow(QWidget* owner) {
  DbfSourceWindow window(owner);
  window.exec();
}

}  // namespace qb::app
