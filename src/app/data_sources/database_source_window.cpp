#include "app/data_sources/database_source_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/data_sources/source_connection.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/db/backend_table.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString translated(const char* utf8) { return translateText(u(utf8)); }

// A list's redrawing off for one scope.
class UpdatesOff {
 public:
  explicit UpdatesOff(QWidget* w) : w_(w) { w_->setUpdatesEnabled(false); }
  ~UpdatesOff() { w_->setUpdatesEnabled(true); }
  UpdatesOff(const UpdatesOff&) = delete;
  UpdatesOff& operator=(const UpdatesOff&) = delete;

 private:
  QWidget* w_;
};

QString listingText(const char* head, std::size_t n, const char* tail) {
  return translated(head) + QString::number(n) + translated(tail);
}

}  // namespace

QString countText(CountWording wording, std::int32_t n) {
  switch (wording) {
    case CountWording::Records:
      return recordCountLabel(n);
    case CountWording::Data:
      return translated("共: ") + QString::number(n) + translated("条数据！");
    case CountWording::HasData:
      return translated("共有") + QString::number(n) + translated("条数据！");
  }
  return {};
}

DatabaseSourceWindow::DatabaseSourceWindow(const DatabaseWindowProfile& profile,
                                           document::LabelDocument& document, QWidget* parent)
    : SourceWindow(*profile.name, document, parent), profile_(profile), work_(this) {}

DatabaseSourceWindow::~DatabaseSourceWindow() { dropConnection(); }

void DatabaseSourceWindow::dropConnection() {
  // Work left behind still reads through the old backend: it is let go,
  // and closes when that work ends.
  if (work_.abandoned())
    state().connection = data::db::DbConnection();
  else
    state().connection.close();
}

void DatabaseSourceWindow::build() {
  QWidget* connection = buildConnectionGroup();

  RecordRangeHooks hooks;
  hooks.recordCount = &state_.recordCount;
  hooks.enableLists = [this](bool on) { enableLists(on); };
  hooks.recount = [this] { return recount(); };
  hooks.execute = [this] { runStatement(); };
  buildParts(profile_.parts, hooks);
  const WindowButtons& buttons = parts_.buttons;
  work_.setControls(buttons.cancel, parts_.status);
  QLabel* note = nullptr;
  if (profile_.note) {
    note = named(new QLabel(u(profile_.note), this), source_window::说明标签);
    note->setWordWrap(true);
  }
  layOutSourceWindow(this, {note, connection, parts_.lists, parts_.preview, parts_.range, nullptr,
                            buttons.row, parts_.status});
  resize(720, 660);
  enableGroups(false);

  connect(connectButton_, &QPushButton::clicked, this, [this] { connectSource(); });
  connect(parts_.tables, &QListWidget::itemClicked, this, [this] { selectTable(); });
  connect(parts_.fields, &QListWidget::itemClicked, this, [this] { selectField(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void DatabaseSourceWindow::enableGroups(bool enabled) {
  parts_.tableGroup->setEnabled(enabled);
  parts_.fieldGroup->setEnabled(enabled);
  parts_.range->setEnabled(enabled);
}

void DatabaseSourceWindow::enableLists(bool enabled) {
  parts_.tables->setEnabled(enabled);
  parts_.fields->setEnabled(enabled);
}

std::string DatabaseSourceWindow::connectionText() const {
  document::DataSourceDef def;
  def.kind = profile_.kind;
  storeConnection(def);
  // A file kind's relative name is read beside the label file.
  return data::connectionText(def, document_.currentFilePath);
}

std::string DatabaseSourceWindow::currentTable() const {
  const QListWidgetItem* item = parts_.tables->currentItem();
  return item ? platform::fromQString(item->text()) : std::string();
}

std::optional<DatabaseSourceWindow::Connected> DatabaseSourceWindow::openConnection(
    const QString& busyText, const std::optional<std::string>& wanted) {
  const SourceBackendMaker maker = sourceBackendMaker();
  const std::int32_t kind = profile_.kind;
  const std::string text = connectionText();
  const data::TableCatalogue catalogue = this->catalogue();
  const bool brackets = bracketTables();
  return work_.run<Connected>(busyText, [=] {
    Connected c;
    SourceOpening opening = maker ? maker(kind, text) : SourceOpening{};
    c.backend = std::move(opening.backend);
    if (!c.backend) {
      c.missingLibrary = data::db::missingClientLibrary(kind);
      c.error = std::move(opening.error);
      return c;
    }
    c.tables = data::listSourceTables(c.backend, catalogue, brackets);
    // The table the window shows first: the stored one when it is listed
    // under exactly its name, else the first.
    std::optional<std::string> shown;
    if (wanted) {
      for (const std::string& name : c.tables.names)
        if (name == *wanted) shown = name;
    } else if (!c.tables.names.empty()) {
      shown = c.tables.names.front();
    }
    if (shown) c.fields = data::listSourceFields(c.backend, kind, *shown);
    return c;
  });
}

// The kind's connect-failure message and the reason below it: the loader's
// (the user learns what to install) or the engine's own (a refused login, no
// server, an unknown database).
void DatabaseSourceWindow::showConnectFailure(const QString& reason) const {
  const data::KindTraits* traits = data::kindTraits(profile_.kind);
  const char* failure = profile_.failureMessage ? profile_.failureMessage : traits ? traits->stopMessage : "";
  platform::dialogs().message({translated(failure) + (reason.isEmpty() ? QString() : u("\n") + reason),
                               QString::fromUtf8(kMessageTitle), platform::MessageIcon::Stop});
}

bool DatabaseSourceWindow::applyConnection(const Connected& c) {
  if (!c.backend || (profile_.tablesNeeded && !c.tables.opened)) {
    parts_.status->setMessage(u(profile_.failed));
    if (c.missingLibrary)
      showConnectFailure(QString::fromStdString(*c.missingLibrary));
    else if (!c.backend)
      showConnectFailure(platform::toQString(c.error));
    else if (profile_.failureMessage)
      showMessage(profile_.failureMessage, platform::MessageIcon::Stop);
    return false;
  }
  state().connection.adopt(c.backend);
  state().connected = true;
  parts_.status->setMessage(u(profile_.connected));
  enableGroups(true);
  return true;
}

void DatabaseSourceWindow::showTables(const data::TableListing& tables,
                                      const std::optional<std::string>& wanted) {
  if (!tables.opened) {
    if (profile_.reportListings) parts_.status->setMessage(u(" 取表失败！"));
    return;
  }
  QStringList names;
  for (const std::string& name : tables.names) names << platform::toQString(name);
  {
    UpdatesOff quiet(parts_.tables);
    fillFieldList(parts_.tables, names, 0);
  }
  if (profile_.reportListings)
    parts_.status->setMessage(listingText(" 连接库共有", tables.names.size(), "个表！"));
  for (int i = 0; i < parts_.tables->count(); ++i) {
    const bool chosen = wanted ? platform::fromQString(names[i]) == *wanted : i == 0;
    if (!chosen) continue;
    checkField(parts_.tables, i);
    parts_.tables->setCurrentRow(i);
    break;
  }
}

void DatabaseSourceWindow::showFields(const data::FieldListing& fields) {
  if (profile_.fieldListingCounts) state().recordCount = fields.count;
  if (!fields.opened) {
    if (profile_.reportListings) parts_.status->setMessage(u(" 取字段列表失败！"));
    return;
  }
  QStringList names;
  for (const std::string& name : fields.names) names << platform::toQString(name);
  {
    UpdatesOff quiet(parts_.fields);
    fillFieldList(parts_.fields, names, 0);
  }
  if (profile_.reportListings)
    parts_.status->setMessage(listingText(" 连接表共有", fields.names.size(), "个字段！"));
  if (profile_.fieldListingCounts) parts_.range->setCountText(countText(profile_.tableCount, fields.count));
}

void DatabaseSourceWindow::connectSource() {
  if (!readyToConnect()) return;
  state().connected = false;
  dropConnection();
  const std::optional<Connected> c = openConnection(u(profile_.connecting), std::nullopt);
  if (!c || !applyConnection(*c)) return;
  if (profile_.tablesNeeded && c->tables.names.empty()) {
    // Connected, but nothing to choose from: no source to store.
    state().connected = false;
    parts_.status->setMessage(u(" 当前数据库没有表！"));
    enableGroups(false);
    return;
  }
  showTables(c->tables, std::nullopt);
  if (c->fields)
    showFields(*c->fields);
  else if (profile_.listFieldsWithoutTables)
    showFields(data::FieldListing{});  // "select * from " with no table fails
  parts_.range->resetToAll();
  enableLists(true);
  ranStatement_.reset();
  if (profile_.previewFirstField && parts_.fields->count() > 0) {
    parts_.fields->setCurrentRow(0);
    selectField();
  }
}

void DatabaseSourceWindow::selectTable() {
  const std::string table = currentTable();
  const std::shared_ptr<data::db::DbBackend> store = backend();
  if (table.empty() || !store) return;
  const std::int32_t kind = profile_.kind;
  const std::optional<data::FieldListing> fields =
      work_.run<data::FieldListing>(QString(), [=] { return data::listSourceFields(store, kind, table); });
  if (fields) showFields(*fields);
}

bool DatabaseSourceWindow::moreRowShown(bool more, std::size_t shownRows) const {
  return more || (profile_.moreRowAtLimit && shownRows == std::size_t(profile_.previewRows));
}

void DatabaseSourceWindow::selectField() {
  const std::string table = currentTable();
  const int field = parts_.fields->currentRow();
  const std::shared_ptr<data::db::DbBackend> store = backend();
  if (table.empty() || field < 0 || !store) return;
  const QString title = parts_.fields->item(field)->text();
  const std::string name = platform::fromQString(title);
  const std::int32_t kind = profile_.kind;
  const std::size_t rows = std::size_t(profile_.previewRows);
  const bool counted = profile_.columnPreviewCounts;
  const std::optional<data::ColumnPreview> preview = work_.run<data::ColumnPreview>(
      QString(), [=] { return data::previewSourceColumn(store, kind, table, field, name, rows, counted); });
  if (!preview) return;
  if (!preview->opened) {
    // MySQL counts the rows it read, and read none: its count stays.
    if (profile_.columnPreviewCounts && !profile_.previewFailureCount) state().recordCount = preview->count;
    if (profile_.previewFailureCount) parts_.range->setCountText(translated("共有 0 条记录！"));
    if (profile_.previewFailureMessage)
      showMessage("当前字段没有取出记录！", platform::MessageIcon::Exclamation);
    return;
  }
  if (profile_.columnPreviewCounts) state().recordCount = preview->count;
  PreviewUpdates quiet(parts_.preview);
  clearPreview(parts_.preview);
  addPreviewColumn(parts_.preview, title);
  for (const std::string& value : preview->values)
    appendPreviewRow(parts_.preview, {platform::toQString(value)});
  if (moreRowShown(preview->more, preview->values.size()))
    appendPreviewRow(parts_.preview, {u(kMoreRowsMarker)});
  fitPreviewColumns(parts_.preview);
  ranStatement_.reset();
  if (profile_.columnPreviewCounts)
    parts_.range->setCountText(countText(profile_.previewCount, preview->count));
  if (!profile_.reportListings && preview->count == 0) parts_.status->setMessage(u("当前字段0个记录！"));
}

void DatabaseSourceWindow::runStatement() {
  const QString typed = parts_.range->statementText();
  if (QString(typed).remove(u(" ")).isEmpty()) return;
  const std::shared_ptr<data::db::DbBackend> store = backend();
  const std::string statement = platform::fromQString(typed);
  const std::int32_t kind = profile_.kind;
  const std::size_t rows = std::size_t(profile_.previewRows);
  const std::optional<data::StatementRun> run = work_.run<data::StatementRun>(QString(), [=] {
    return store ? data::runSourceStatement(store, kind, statement, rows) : data::StatementRun{};
  });
  if (!run) return;
  // A statement that counts no row changes nothing but the count, without a
  // word; it is not one OK can store.
  const bool empty = run->count <= 0 && profile_.emptyStatement != EmptyStatement::Shown;
  if (empty && profile_.emptyStatement == EmptyStatement::SilentUncounted) {
    state().recordCount = run->count;
    return;
  }
  if (!run->preview.opened) {
    showMessage("执行Sql语句错误！", platform::MessageIcon::Stop);
    return;
  }
  state().recordCount = run->count;
  if (empty) return;
  ranStatement_ = typed;
  PreviewUpdates quiet(parts_.preview);
  clearPreview(parts_.preview);
  for (const std::string& name : run->preview.fieldNames)
    addPreviewColumn(parts_.preview, platform::toQString(name));
  for (const std::vector<std::string>& row : run->preview.rows) {
    QStringList cells;
    for (const std::string& value : row) cells << platform::toQString(value);
    appendPreviewRow(parts_.preview, cells);
  }
  if (moreRowShown(run->preview.more, run->preview.rows.size()))
    appendPreviewRow(parts_.preview, {u(kMoreRowsMarker)});
  fitPreviewColumns(parts_.preview);
  if (profile_.reportStatementFields)
    parts_.status->setMessage(listingText(" 连接表共有", run->preview.fieldNames.size(), "个字段！"));
  parts_.range->setCountText(countText(profile_.statementCount, run->count));
}

bool DatabaseSourceWindow::recount() {
  const std::string table = currentTable();
  const std::shared_ptr<data::db::DbBackend> store = backend();
  if (table.empty() || !store) return false;
  const std::int32_t kind = profile_.kind;
  const std::optional<std::int32_t> count =
      work_.run<std::int32_t>(QString(), [=] { return data::countSourceTable(store, kind, table); });
  if (count) state().recordCount = *count;
  return false;
}

bool DatabaseSourceWindow::statementReady() {
  if (parts_.range->mode() != RangeMode::Statement) return true;
  if (ranStatement_ != parts_.range->statementText()) runStatement();
  return ranStatement_ && *ranStatement_ == parts_.range->statementText();
}

void DatabaseSourceWindow::confirm() {
  if (!canStore()) {
    withdrawSourceKind(document_, profile_.withdrawRefillsPickers);
    accept();
    return;
  }
  // A statement is stored only once it ran and gave a result: one that
  // fails keeps the window open with its message.
  if (!statementReady()) return;
  state().connected = false;
  document::DataSourceDef& def = workingSourceDefinition();
  def.kind = profile_.kind;
  storeConnection(def);
  const SourceSelection chosen = selection(def);
  chosen.table = currentTable();
  const ChosenFields fields =
      chosenFields(parts_.fields, parts_.preview, parts_.range->mode() == RangeMode::Statement);
  chosen.fieldNumbers.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
  chosen.range = parts_.range->rangeText();
  def.recordCount = parts_.range->chosenCount();
  storeListing(def, parts_.fields->count());
  const std::shared_ptr<data::db::DbBackend> store = backend();
  const std::int32_t kind = profile_.kind;
  const std::string range = chosen.range;
  const std::string table = chosen.table;
  const std::optional<std::vector<std::string>> sample = work_.run<std::vector<std::string>>(
      QString(), [=] { return data::sourceSampleRow(store, kind, range, table); });
  if (!sample) return;
  // A failed sample read leaves no other source's samples behind.
  def.sampleValues = *sample;
  storeWorkingDefinition(document_);
  accept();
}

void DatabaseSourceWindow::reject() {
  work_.abandon();
  QDialog::reject();
}

void DatabaseSourceWindow::closeEvent(QCloseEvent* event) {
  // The close box waits for the work; 取消 leaves it behind.
  if (busy()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void DatabaseSourceWindow::restoreStored() {
  const document::DataSourceDef* edited = editedSourceDefinition(document_);
  if (!edited || edited->kind != profile_.kind) return;
  document::DataSourceDef stored = *edited;
  const SourceSelection s = selection(stored);
  showStoredConnection(stored);
  dropConnection();
  const std::optional<Connected> c = openConnection(u(profile_.connecting), s.table);
  if (!c || !applyConnection(*c)) return;
  showTables(c->tables, s.table);
  if (c->fields) showFields(*c->fields);
  for (std::int32_t position : s.fieldNumbers) checkField(parts_.fields, position);
  state().recordCount = stored.recordCount;
  parts_.range->setCountText(countText(profile_.restoredCount, stored.recordCount));
  parts_.range->restore(s.range);
  if (parts_.range->mode() == RangeMode::Statement) runStatement();
}

}  // namespace qb::app
