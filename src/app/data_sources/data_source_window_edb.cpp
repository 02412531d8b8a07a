#include "app/data_sources/data_source_window_edb.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "app/common/small_dialogs.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/source_window_parts.h"
#include "app/frame/frame.h"
#include "data/sources/range_rules.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_edb;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kEdb = int(document::DataSourceKind::Edb);

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

FileSourceProfile edbProfile() {
  FileSourceProfile f;
  f.kind = kEdb;
  f.name = &platform::window::kEdbSourceWindow;
  f.fileKind = "EDB数据库";
  f.patterns = "*.edb";
  f.example = "data.edb";
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/6-1.htm";
  p.fieldGroup = names::分组框2;
  p.fieldList = names::字段列表框;
  p.grid = names::edb超级框;
  p.rangeGroup = names::分组框3;
  p.range = {names::开始edb, names::结束edb, names::全部单选框edb, names::范围单选框edb, "记录号从"};
  p.statusBar = names::edb状态条;
  return f;
}

}  // namespace

EdbSourceWindow::EdbSourceWindow(document::LabelDocument& document, QWidget* parent)
    : FileSourceWindow(edbProfile(), document, parent) {
  start();
}

EdbSourceWindow::~EdbSourceWindow() { state_.database.close(); }

void EdbSourceWindow::build() {
  const FileBox file =
      fileBox({"选择数据库(*.edb)文件:", names::标签4, names::edb按钮1}, this, [this] { browse(); });
  fileName_ = file.fileName;
  browse_ = file.browse;
  password_ = file.password;
  connect_ = file.connect;

  RecordRangeHooks hooks;
  hooks.recordCount = &state_.recordCount;
  hooks.recount = [this] { return recount(); };
  buildParts(profile_.parts, hooks);

  layOutSourceWindow(this, {nullptr, file.group, parts_.lists, parts_.preview, parts_.range, nullptr,
                            parts_.buttons.row, parts_.status});

  connect(connect_, &QPushButton::clicked, this, [this] { connectSource(); });
  connect(parts_.fields, &QListWidget::currentRowChanged, this, [this] { selectField(); });
  connect(parts_.buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(parts_.buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void EdbSourceWindow::restore(const document::DataSourceDef& stored) {
  fileName_->setText(platform::toQString(stored.edb.path));
  password_->setText(platform::toQString(stored.edb.password));
  state_.filePath = stored.edb.path;
  state_.password = stored.edb.password;
  state_.recordCount = stored.recordCount;
  restoreFieldList(parts_.fields, stored.edb.allFieldNames, stored.edb.fieldNumbers);
  SuppressControlEvents quiet;
  parts_.range->restore(stored.edb.range);
  if (parts_.range->mode() == RangeMode::All) parts_.range->setCountLabel(state_.recordCount);
}

bool EdbSourceWindow::openDatabase(const std::string& path, const std::string& password) {
  parts_.fields->clear();
  state_.openPath.clear();
  if (!state_.database.open(path, password)) {
    showMessage("数据库打开失败！", platform::MessageIcon::Stop);
    parts_.status->setMessage(u(" 数据库连接失败！"));
    return false;
  }
  state_.openPath = path;
  QStringList names;
  for (std::int32_t field = 1; field <= state_.database.fieldCount(); ++field)
    names << platform::toQString(state_.database.fieldName(field));
  fillFieldList(parts_.fields, names, 0);
  state_.recordCount = state_.database.recordCount();
  parts_.range->setCountLabel(state_.recordCount);
  return true;
}

bool EdbSourceWindow::recount() {
  if (state_.filePath.empty()) return true;
  const std::string path = openedPath(document_, state_.filePath);
  if (state_.openPath != path && state_.database.open(path, state_.password)) state_.openPath = path;
  state_.recordCount = state_.openPath == path ? state_.database.recordCount() : 0;
  parts_.range->setCountLabel(state_.recordCount);
  return true;
}

void EdbSourceWindow::fileChosen(const QString& /*path*/) {
  state_.filePath = typed(fileName_);
  connectSource();
}

void EdbSourceWindow::connectSource() {
  // A path typed into the box counts as chosen: a first connect needs no browse.
  if (state_.filePath.empty() && trimmedName(typed(fileName_)).empty()) {
    showMessage("请选择要打开edb数据库文件！", platform::MessageIcon::Exclamation);
    return;
  }
  state_.password = typed(password_);
  state_.filePath = typed(fileName_);
  state_.database.close();
  // The same resolved path as the value list and OK test, so that OK finds
  // the database it connected.
  if (!openDatabase(openedPath(document_, state_.filePath), state_.password)) return;
  parts_.status->setMessage(u(" 数据库连接成功！"));
  parts_.range->resetToAll();
}

void EdbSourceWindow::selectField() {
  const int k = parts_.fields->currentRow();
  if (k < 0 || state_.filePath.empty()) return;
  const std::string path = openedPath(document_, state_.filePath);
  if (state_.openPath != path && state_.database.open(path, state_.password)) state_.openPath = path;
  PreviewUpdates quiet(parts_.preview);
  clearPreview(parts_.preview);
  addPreviewColumn(parts_.preview, QString());
  if (state_.openPath != path) return;
  // Pending events run between the records; the controls that would start
  // another listing or close the window wait for this one.
  BusyButtons busy{browse_, connect_, parts_.buttons.ok, parts_.fields};
  for (std::int32_t record = 1; record <= state_.recordCount; ++record) {
    pumpPendingMessages();
    if (record > profile_.previewRows) {
      appendPreviewRow(parts_.preview, {u(kMoreRowsMarker)});
      break;
    }
    if (!state_.database.goTo(record)) break;
    appendPreviewRow(parts_.preview, {platform::toQString(state_.database.fieldText(k + 1))});
  }
  fitPreviewColumns(parts_.preview);
}

// A file that is there but not the one the window connected closes the
// window without storing.
StoreStep EdbSourceWindow::beforeStore(const std::string& name) {
  const std::string path = openedPath(document_, name);
  const bool exists = !name.empty() && sourceFileExists(path);
  return exists && state_.openPath != path ? StoreStep::Cancel : StoreStep::Store;
}

void EdbSourceWindow::store(document::DataSourceDef& def, const std::string& name) {
  def.edb.path = name;
  def.edb.password = state_.password;
  const ChosenFields fields = chosenFields(parts_.fields, parts_.preview, false);
  def.edb.allFieldNames = fields.all;
  def.edb.fieldNumbers.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
  def.edb.range = parts_.range->rangeText();
  def.recordCount = parts_.range->chosenCount();
  def.sampleValues.clear();
  const std::int32_t first = def.edb.range.empty() ? 1 : data::rangeBounds(def.edb.range).first;
  if (state_.database.goTo(first))
    for (std::int32_t field = 1; field <= state_.database.fieldCount(); ++field)
      def.sampleValues.push_back(state_.database.fieldText(field));
}

void openEdbSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runFileSourceWindow<EdbSourceWindow>(document, owner);
}

}  // namespace qb::app
