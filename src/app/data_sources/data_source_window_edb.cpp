#include "app/data_sources/data_source_window_edb.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "app/common/control_names.h"
#include "app/common/small_dialogs.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "data/sources/range_rules.h"
#include "platform/text.h"

namespace qb::app {

namespace names = data_source_window_edb;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kEdb = int(document::DataSourceKind::Edb);
constexpr std::int32_t kPreviewRows = 20;

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

}  // namespace

EdbWindowState& edbWindowState() {
  static EdbWindowState state;
  return state;
}

EdbSourceWindow::EdbSourceWindow(QWidget* parent) : QDialog(parent) {
  prepareSourceWindow(this, platform::window::kEdbSourceWindow);
  build();
  translateNewWindow(this);
  if (editedSourceDefinition()) {
    restore();
    fileName_->setToolTip(relativePathTooltip("data.edb"));
  }
}

EdbSourceWindow::~EdbSourceWindow() {
  EdbWindowState& state = edbWindowState();
  state.database.close();
  state.openPath.clear();
}

void EdbSourceWindow::build() {
  EdbWindowState& state = edbWindowState();
  const FileBox file =
      fileBox({"选择数据库(*.edb)文件:", names::标签4, names::edb按钮1}, this, [this] { browse(); });
  fileName_ = file.fileName;
  browse_ = file.browse;
  password_ = file.password;
  connect_ = file.connect;

  const FieldGroup fieldBox = fieldGroup(names::分组框2, names::字段列表框, this);
  fields_ = fieldBox.list;
  preview_ = previewGrid(names::edb超级框, this);
  RecordRangeHooks hooks;
  hooks.recordCount = &state.recordCount;
  hooks.recount = [this] { return recount(); };
  range_ = new RecordRangeControls(
      {names::开始edb, names::结束edb, names::全部单选框edb, names::范围单选框edb, "记录号从"}, hooks, this);
  range_->setObjectName(u(names::分组框3));
  status_ = new SourceStatusBar(names::edb状态条, this);
  WindowButtons buttons = windowButtons(this, "/code/6-1.htm");
  ok_ = buttons.ok;

  layOutSourceWindow(this,
                     {nullptr, file.group, fieldBox.group, preview_, range_, nullptr, buttons.row, status_});

  connect(connect_, &QPushButton::clicked, this, [this] { connectSource(); });
  connect(fields_, &QListWidget::currentRowChanged, this, [this] { selectField(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void EdbSourceWindow::restore() {
  const document::DataSourceDef stored = *editedSourceDefinition();
  if (stored.kind != kEdb) return;
  EdbWindowState& state = edbWindowState();
  fileName_->setText(platform::toQString(stored.edb.path));
  password_->setText(platform::toQString(stored.edb.password));
  state.filePath = stored.edb.path;
  state.password = stored.edb.password;
  state.recordCount = stored.recordCount;
  restoreFieldList(fields_, stored.edb.allFieldNames, stored.edb.fieldNumbers);
  SuppressControlEvents quiet;
  range_->restore(stored.edb.range);
  if (range_->mode() == RangeMode::All) range_->setCountLabel(state.recordCount);
}

bool EdbSourceWindow::openDatabase(const std::string& path, const std::string& password) {
  EdbWindowState& state = edbWindowState();
  fields_->clear();
  state.openPath.clear();
  if (!state.database.open(path, password)) {
    showMessage("数据库打开失败！", platform::MessageIcon::Stop);
    status_->setMessage(u(" 数据库连接失败！"));
    return false;
  }
  state.openPath = path;
  QStringList names;
  for (std::int32_t field = 1; field <= state.database.fieldCount(); ++field)
    names << platform::toQString(state.database.fieldName(field));
  fillFieldList(fields_, names, 0);
  state.recordCount = state.database.recordCount();
  range_->setCountLabel(state.recordCount);
  return true;
}

bool EdbSourceWindow::recount() {
  EdbWindowState& state = edbWindowState();
  if (state.filePath.empty()) return true;
  const std::string path = openedPath(state.filePath);
  if (state.openPath != path && state.database.open(path, state.password)) state.openPath = path;
  state.recordCount = state.openPath == path ? state.database.recordCount() : 0;
  range_->setCountLabel(state.recordCount);
  return true;
}

void EdbSourceWindow::browse() {
  const std::optional<QString> chosen = chooseSourceFile("EDB数据库", "*.edb");
  if (!chosen) return;
  fileName_->setText(*chosen);
  edbWindowState().filePath = typed(fileName_);
  connectSource();
}

void EdbSourceWindow::connectSource() {
  EdbWindowState& state = edbWindowState();
  // A path typed into the box counts as chosen: a first connect needs no browse.
  if (state.filePath.empty() && trimmedName(typed(fileName_)).empty()) {
    showMessage("请选择要打开edb数据库文件！", platform::MessageIcon::Exclamation);
    return;
  }
  state.password = typed(password_);
  state.filePath = typed(fileName_);
  state.database.close();
  // The same resolved path as the value list and OK test, so that OK finds
  // the database it connected.
  if (!openDatabase(openedPath(state.filePath), state.password)) return;
  status_->setMessage(u(" 数据库连接成功！"));
  range_->resetToAll();
}

void EdbSourceWindow::selectField() {
  EdbWindowState& state = edbWindowState();
  const int k = fields_->currentRow();
  if (k < 0 || state.filePath.empty()) return;
  const std::string path = openedPath(state.filePath);
  if (state.openPath != path && state.database.open(path, state.password)) state.openPath = path;
  PreviewUpdates quiet(preview_);
  clearPreview(preview_);
  addPreviewColumn(preview_, QString());
  if (state.openPath != path) return;
  // Pending events run between the records; the controls that would start
  // another listing or close the window wait for this one.
  BusyButtons busy{browse_, connect_, ok_, fields_};
  for (std::int32_t record = 1; record <= state.recordCount; ++record) {
    pumpPendingMessages();
    if (record > kPreviewRows) {
      appendPreviewRow(preview_, {u(kMoreRowsMarker)});
      break;
    }
    if (!state.database.goTo(record)) break;
    appendPreviewRow(preview_, {platform::toQString(state.database.fieldText(k + 1))});
  }
  fitPreviewColumns(preview_);
}

void EdbSourceWindow::confirm() {
  EdbWindowState& state = edbWindowState();
  const std::string name = trimmedName(typed(fileName_));
  const std::string path = openedPath(name);
  const bool exists = !name.empty() && sourceFileExists(path);
  if (exists && state.openPath != path) {
    reject();
    return;
  }
  if (!exists) {
    withdrawSourceKind();
    accept();
    return;
  }
  document::DataSourceDef& def = workingSourceDefinition();
  def.kind = kEdb;
  def.edb.path = name;
  def.edb.password = state.password;
  const ChosenFields fields = chosenFields(fields_, preview_, false);
  def.edb.allFieldNames = fields.all;
  def.edb.fieldNumbers.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
  def.edb.range = range_->rangeText();
  def.recordCount = range_->chosenCount();
  def.sampleValues.clear();
  const std::int32_t first = def.edb.range.empty() ? 1 : data::rangeBounds(def.edb.range).first;
  if (state.database.goTo(first))
    for (std::int32_t field = 1; field <= state.database.fieldCount(); ++field)
      def.sampleValues.push_back(state.database.fieldText(field));
  storeWorkingDefinition();
  accept();
}

void openEdbSourceWindow(QWidget* owner) {
  EdbSourceWindow window(owner);
  window.exec();
}

}  // namespace qb::app
