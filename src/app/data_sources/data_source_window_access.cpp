#include "app/data_sources/data_source_window_access.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/source_window_parts.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/sources/connection_texts.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_access;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kAccess = int(document::DataSourceKind::Access);

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }
std::string tableText(const std::string& table) { return quotedTableName(kAccess, table); }

FileSourceProfile accessProfile() {
  FileSourceProfile f;
  f.kind = kAccess;
  f.name = &platform::window::kAccessSourceWindow;
  f.fileKind = "Access 数据库文件";
  f.patterns = "*.mdb *.accdb";
  f.example = "data.mdb";
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/6.htm";
  p.tableGroup = names::分组框2;
  p.tableList = names::表名列表框;
  p.fieldGroup = names::分组框3;
  p.fieldList = names::字段名列表框;
  p.grid = names::access超级框;
  p.rangeGroup = names::分组框4;
  p.range = {names::开始Access, names::结束Access, names::全部单选框Access, names::范围单选框Access,
             "序号从",          names::sql单选框1, names::sql编辑框,        names::access按钮};
  p.statusBar = names::ACCESS状态条;
  return f;
}

// Shows the wait cursor for one scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

AccessSourceWindow::AccessSourceWindow(document::LabelDocument& document, QWidget* parent)
    : FileSourceWindow(accessProfile(), document, parent) {
  start();
}

AccessSourceWindow::~AccessSourceWindow() {
  if (state_.connection.isOpen()) state_.connection.close();
}

void AccessSourceWindow::build() {
  const FileBox file =
      fileBox({"选择 Access 数据库文件:", names::标签1, names::access按钮1}, this, [this] { browse(); });
  fileName_ = file.fileName;
  browse_ = file.browse;
  password_ = file.password;
  connect_ = file.connect;

  RecordRangeHooks hooks;
  hooks.recordCount = &state_.recordCount;
  hooks.recordTotal = &state_.rangeLimit;
  hooks.enableLists = [this](bool on) { enableLists(on); };
  hooks.recount = [this] { return recount(); };
  hooks.execute = [this] { runStatement(); };
  buildParts(profile_.parts, hooks);
  auto* note =
      named(new QLabel(
                u("    本连接采用ADO方式，因此请确保您的系统装有ADO 2.10.3711.9或以上版本。一般系统会自带。"),
                this),
            names::说明标签);
  note->setWordWrap(true);
  layOutSourceWindow(this, {nullptr, file.group, parts_.lists, parts_.preview, parts_.range, note,
                            parts_.buttons.row, parts_.status});
  resize(660, 640);

  connect(connect_, &QPushButton::clicked, this, [this] { connectSource(); });
  connect(parts_.tables, &QListWidget::itemClicked, this, [this] { selectTable(); });
  connect(parts_.fields, &QListWidget::itemClicked, this, [this] { selectField(); });
  connect(parts_.buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(parts_.buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void AccessSourceWindow::enableLists(bool enabled) {
  parts_.tables->setEnabled(enabled);
  parts_.fields->setEnabled(enabled);
}

std::string AccessSourceWindow::currentTable() const {
  const QListWidgetItem* item = parts_.tables->currentItem();
  return item ? platform::fromQString(item->text()) : std::string();
}

std::string AccessSourceWindow::resolvedFile() const { return openedPath(document_, typed(fileName_)); }

bool AccessSourceWindow::openConnection(data::db::DbConnection& connection, const std::string& path) const {
  document::DataSourceDef def;
  def.kind = kAccess;
  def.access.path = path;
  def.access.password = typed(password_);
  const std::string text = data::connectionText(def, "");
  return !text.empty() && connection.open(kAccess, text);
}

void AccessSourceWindow::restore(const document::DataSourceDef& stored) {
  fileName_->setText(platform::toQString(stored.access.path));
  password_->setText(platform::toQString(stored.access.password));
  QStringList tables;
  for (const std::string& table : stored.access.tableNames) tables << platform::toQString(table);
  fillFieldList(parts_.tables, tables);
  const int chosen = stored.access.tableNumber - 1;
  if (chosen >= 0 && chosen < parts_.tables->count()) {
    checkField(parts_.tables, chosen);
    parts_.tables->setCurrentRow(chosen);
  }
  selectTable();
  for (std::int32_t position : stored.access.fieldNumbers) checkField(parts_.fields, position);
  SuppressControlEvents quiet;
  state_.recordCount = stored.recordCount;
  state_.rangeLimit = countTable(state_.connection, state_.recordset, tableText(currentTable()));
  const QString wholeTable = parts_.range->countText();
  parts_.range->restore(stored.access.range);
  if (parts_.range->mode() == RangeMode::Statement)
    runStatement();
  else if (parts_.range->mode() == RangeMode::All)
    parts_.range->setCountText(wholeTable);
}

void AccessSourceWindow::connectSource() {
  WaitCursor wait;
  BusyButtons busy{browse_, connect_};
  parts_.range->resetToAll();
  parts_.tables->clear();
  parts_.fields->clear();
  state_.connection.close();
  const std::string path = resolvedFile();
  if (!sourceFileExists(path)) {
    parts_.status->setMessage(u("Access 库文件不存在！"));
    return;
  }
  // The tables come through a connection of their own; a file that does not
  // open (a wrong password, no Access file) is reported as such.
  data::db::DbConnection listing;
  if (!openConnection(listing, path)) {
    parts_.status->setMessage(u(" 数据库连接失败！"));
    return;
  }
  QStringList names;
  for (const std::string& table : listing.listTables(false)) names << platform::toQString(table);
  listing.close();
  fillFieldList(parts_.tables, names);
  parts_.status->setMessage(u(" Access 连接成功！"));
  if (parts_.tables->count() == 0) return;
  checkField(parts_.tables, 0);
  parts_.tables->setCurrentRow(0);
  selectTable();
}

void AccessSourceWindow::selectTable() {
  parts_.fields->clear();
  listFields(currentTable());
}

void AccessSourceWindow::listFields(const std::string& table) {
  const std::string path = resolvedFile();
  if (!sourceFileExists(path)) {
    showMessage("Access 库文件不存在！", platform::MessageIcon::Stop);
    return;
  }
  state_.connection.close();
  openConnection(state_.connection, path);
  state_.recordCount = countTable(state_.connection, state_.recordset, tableText(table));
  parts_.range->setCountLabel(state_.recordCount);
  const std::vector<std::string> names =
      table.empty() ? std::vector<std::string>()
                    : data::listFieldNames(state_.connection, "select * from " + tableText(table));
  if (names.empty()) {
    parts_.status->setMessage(u(" 取字段列表失败！"));
    return;
  }
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(parts_.fields, texts, 0);
}

void AccessSourceWindow::selectField() {
  const int position = parts_.fields->currentRow();
  if (position < 0) return;
  const std::string path = resolvedFile();
  if (!sourceFileExists(path)) {
    showMessage("Access 库文件不存在！", platform::MessageIcon::Stop);
    return;
  }
  if (!state_.connection.isOpen()) openConnection(state_.connection, path);
  const std::string table = tableText(currentTable());
  state_.recordCount = countTable(state_.connection, state_.recordset, table);
  parts_.range->setCountLabel(state_.recordCount);
  listFieldValues(parts_.preview, state_.connection, table, position, parts_.fields->item(position)->text(),
                  profile_.previewRows);
  parts_.status->setMessage(u("当前字段") + QString::number(state_.recordCount) + u("个记录！"));
}

void AccessSourceWindow::runStatement() {
  if (const std::optional<std::string> statement = typedStatement())
    showCountedStatement(state_.connection, state_.recordset, *statement, state_.recordCount);
}

bool AccessSourceWindow::recount() {
  if (!state_.connection.isOpen()) openConnection(state_.connection, resolvedFile());
  state_.recordCount =
      std::max(0, countTable(state_.connection, state_.recordset, tableText(currentTable())));
  return false;
}

void AccessSourceWindow::store(document::DataSourceDef& def, const std::string& name) {
  def.access.path = name;
  def.access.password = trimmedName(typed(password_));
  def.access.tableNames.clear();
  std::string table;
  for (int i = 0; i < parts_.tables->count(); ++i) {
    const std::string text = platform::fromQString(parts_.tables->item(i)->text());
    def.access.tableNames.push_back(text);
    if (parts_.tables->item(i)->checkState() == Qt::Checked) {
      def.access.tableNumber = i + 1;
      table = text;
    }
  }
  const ChosenFields fields =
      chosenFields(parts_.fields, parts_.preview, parts_.range->mode() == RangeMode::Statement);
  def.access.allFieldNames = fields.all;
  def.access.fieldNumbers.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
  def.access.range = parts_.range->rangeText();
  def.recordCount = parts_.range->chosenCount();
  def.sampleValues = data::loadSampleRow(state_.connection, def.access.range, tableText(table));
}

void AccessSourceWindow::afterStore() { state_.connection.close(); }

void openAccessSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runFileSourceWindow<AccessSourceWindow>(document, owner);
}

}  // namespace qb::app
