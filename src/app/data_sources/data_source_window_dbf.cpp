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

#include "app/data_sources/data_source_window_dbf_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/source_window_parts.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_dbf;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kDbf = int(document::DataSourceKind::Dbf);
constexpr std::size_t kLongestBaseName = 16;

FileSourceProfile dbfProfile() {
  FileSourceProfile f;
  f.kind = kDbf;
  f.name = &platform::window::kDbfSourceWindow;
  f.fileKind = "DBF数据库";
  f.patterns = "*.dbf";
  f.example = "data.dbf";
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/6-2.htm";
  p.fieldGroup = names::分组框2;
  p.fieldList = names::字段列表框;
  p.grid = names::dbf超级框;
  p.rangeGroup = names::分组框3;
  p.range = {names::开始dbf, names::结束dbf,       names::全部单选框dbf,     names::范围单选框dbf,
             "记录号从",     names::sql单选框_dbf, names::dbf_sql语句编辑框, names::dbf_sql按钮};
  p.statusBar = names::dbf状态条;
  return f;
}

}  // namespace

DbfSourceWindow::DbfSourceWindow(document::LabelDocument& document, QWidget* parent)
    : FileSourceWindow(dbfProfile(), document, parent) {
  start();
}

DbfSourceWindow::~DbfSourceWindow() {
  if (state_.connection.isOpen()) state_.connection.close();
}

void DbfSourceWindow::build() {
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

  RecordRangeHooks hooks;
  hooks.recordCount = &state_.recordCount;
  hooks.enableLists = [this](bool on) { parts_.fields->setEnabled(on); };
  hooks.recount = [this] { return recount(); };
  hooks.execute = [this] { runStatement(); };
  buildParts(profile_.parts, hooks);

  layOutSourceWindow(this, {nullptr, file.group, parts_.lists, parts_.preview, parts_.range, nullptr,
                            parts_.buttons.row, parts_.status});

  connect(connect_, &QPushButton::clicked, this, [this] { connectSource(); });
  connect(parts_.fields, &QListWidget::currentRowChanged, this, [this] { selectField(); });
  connect(parts_.buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(parts_.buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void DbfSourceWindow::restore(const document::DataSourceDef& stored) {
  fileName_->setText(platform::toQString(stored.dbf.path));
  password_->setText(platform::toQString(stored.dbf.password));
  state_.filePath = stored.dbf.path;
  state_.password = stored.dbf.password;
  state_.recordCount = stored.recordCount;
  driver_->setCurrentIndex(stored.dbf.driver);
  restoreFieldList(parts_.fields, stored.dbf.allFieldNames, stored.dbf.fieldNumbers);
  SuppressControlEvents quiet;
  parts_.range->restore(stored.dbf.range);
  if (parts_.range->mode() == RangeMode::Statement)
    runStatement();
  else if (parts_.range->mode() == RangeMode::All)
    parts_.range->setCountLabel(state_.recordCount);
}

std::string DbfSourceWindow::table() const {
  return quotedTableName(kDbf, data::fileNameOfPath(state_.filePath));
}

bool DbfSourceWindow::ensureConnection() {
  if (state_.connection.isOpen()) return true;
  if (state_.filePath.empty()) return false;
  const std::string path = openedPath(document_, state_.filePath);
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
  if (text.empty() || !state_.connection.open(kDbf, text)) {
    showMessage("打开库失败！请选择其他 驱动方式 连接，如果还不成功，请联系我们！",
                platform::MessageIcon::Stop);
    return false;
  }
  return true;
}

bool DbfSourceWindow::loadFieldList() {
  if (!ensureConnection()) return false;
  const std::vector<std::string> names = data::listFieldNames(state_.connection, "select * from " + table());
  if (names.empty()) {
    state_.connection.close();
    return false;
  }
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(parts_.fields, texts, 0);
  state_.recordCount = countTable(state_.connection, state_.recordset, table());
  parts_.range->setCountLabel(state_.recordCount);
  return true;
}

bool DbfSourceWindow::recount() {
  if (!ensureConnection()) return true;
  state_.recordCount = countTable(state_.connection, state_.recordset, table());
  parts_.range->setCountLabel(state_.recordCount);
  return true;
}

void DbfSourceWindow::fileChosen(const QString& path) {
  state_.filePath = platform::fromQString(path);
  connectSource();
}

void DbfSourceWindow::connectSource() {
  // A path typed into the box counts as chosen: a first connect needs no browse.
  if (state_.filePath.empty() && trimmedName(platform::fromQString(fileName_->text())).empty()) {
    showMessage("请选择要打开dbf数据库文件！", platform::MessageIcon::Exclamation);
    return;
  }
  state_.password = platform::fromQString(password_->text());
  state_.filePath = platform::fromQString(fileName_->text());
  BusyButtons busy{browse_, connect_};
  state_.connection.close();
  state_.connection = {};
  state_.recordset = {};
  parts_.fields->clear();
  if (!loadFieldList()) {
    parts_.status->setMessage(u(" 数据库连接失败！"));
    return;
  }
  parts_.status->setMessage(u(" 数据库连接成功！"));
  parts_.range->resetToAll();
}

void DbfSourceWindow::selectField() {
  const int k = parts_.fields->currentRow();
  if (k < 0 || !ensureConnection()) return;
  state_.recordCount = countTable(state_.connection, state_.recordset, table());
  parts_.range->setCountLabel(state_.recordCount);
  listFieldValues(parts_.preview, state_.connection, table(), k, parts_.fields->item(k)->text(),
                  profile_.previewRows);
  if (state_.recordCount == 0) parts_.status->setMessage(recordCountLabel(0));
}

void DbfSourceWindow::runStatement() {
  const std::optional<std::string> statement = typedStatement();
  if (!statement || !ensureConnection()) return;
  showCountedStatement(state_.connection, state_.recordset, *statement, state_.recordCount);
}

// Nothing is stored without the connection the window made.
StoreStep DbfSourceWindow::beforeStore(const std::string& /*name*/) {
  return state_.connection.isOpen() ? StoreStep::Store : StoreStep::Cancel;
}

void DbfSourceWindow::store(document::DataSourceDef& def, const std::string& name) {
  def.dbf.path = name;
  def.dbf.password = state_.password;
  const ChosenFields fields =
      chosenFields(parts_.fields, parts_.preview, parts_.range->mode() == RangeMode::Statement);
  def.dbf.allFieldNames = fields.all;
  def.dbf.fieldNumbers.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
  def.dbf.range = parts_.range->rangeText();
  def.recordCount = parts_.range->chosenCount();
  def.dbf.driver = driver_->currentIndex();
  def.sampleValues = data::loadSampleRow(state_.connection, def.dbf.range,
                                         quotedTableName(kDbf, data::fileNameOfPath(name)));
}

void openDbfSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runFileSourceWindow<DbfSourceWindow>(document, owner);
}

}  // namespace qb::app
