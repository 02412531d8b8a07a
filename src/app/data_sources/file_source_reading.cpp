// The file-source window reading its file: the file chosen, the connect
// and what it lists, a field's values, a typed statement, the recount of
// the all-records radio and the sample row OK stores.
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "app/data_sources/file_source_window.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/db/source_browse.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "data/sources/range_rules.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"

namespace qb::app {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

// Shows the wait cursor for one scope.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Why a connection did not open, in the reader's own words.
QString openFailure(const data::db::DbConnection& connection) {
  if (!connection.missingLibrary().empty()) return QString::fromStdString(connection.missingLibrary());
  return platform::toQString(connection.lastErrorText());
}

}  // namespace

void FileSourceWindow::browse() {
  const std::optional<QString> chosen = chooseSourceFile(profile_.fileKind, profile_.patterns);
  if (!chosen) return;
  fileName_->setText(*chosen);
  fileChosen(*chosen);
}

void FileSourceWindow::fileChosen(const QString& chosen) {
  switch (profile_.onChosen) {
    case OnChosen::Read: {
      const QString base = QFileInfo(chosen).completeBaseName();
      if (!base.contains(u("."))) {
        readFromEdit();
        return;
      }
      const QString text = translateText(u("文件名")) + translateText(u("“")) + base + translateText(u("”")) +
                           translateText(u("含有符号字符，请更改名称后再连接！"));
      platform::dialogs().message({text, u(kMessageTitle), platform::MessageIcon::Exclamation});
      return;
    }
    case OnChosen::Analyse:
      analyseChosen(platform::fromQString(chosen));
      return;
    case OnChosen::Connect:
      state_.filePath = typed(fileName_);
      connectSource();
      return;
    case OnChosen::Shown:
      return;
  }
}

// A connection to the database file at `path` (resolved) with the
// password typed and the driver chosen; `reason` says why it did not open.
bool FileSourceWindow::openDatabase(data::db::DbConnection& connection, const std::string& path,
                                    QString* reason) const {
  FileChoice choice;
  choice.path = path;
  choice.password = typedPassword();
  if (driver_) choice.driver = driver_->currentIndex();
  document::DataSourceDef def;
  def.kind = std::int32_t(profile_.kind);
  profile_.write(choice, def);
  const std::string text = data::connectionText(def, "");
  const bool opened = !text.empty() && connection.open(def.kind, text);
  if (!opened && reason) *reason = openFailure(connection);
  return opened;
}

void FileSourceWindow::connectSource() {
  if (profile_.table == FileTable::Listed)
    connectListedTables();
  else
    connectFileTable();
}

// The tables of the file, through a connection of its own, the first one
// chosen and its fields listed; a file that does not open says why.
void FileSourceWindow::connectListedTables() {
  WaitCursor wait;
  BusyButtons busy{browse_, connect_};
  parts_.range->resetToAll();
  parts_.tables->clear();
  parts_.fields->clear();
  state_.connection.close();
  const std::string path = openedPath(document_, typed(fileName_));
  if (!sourceFileExists(path)) {
    showStatus(u(profile_.messages.missingFile));
    return;
  }
  data::db::DbConnection listing;
  QString reason;
  if (!openDatabase(listing, path, &reason)) {
    showStatus(u(profile_.messages.failed), reason);
    return;
  }
  QStringList names;
  for (const std::string& table : listing.listTables(false)) names << platform::toQString(table);
  listing.close();
  fillFieldList(parts_.tables, names);
  showStatus(u(profile_.messages.connected));
  if (parts_.tables->count() == 0) return;
  checkField(parts_.tables, 0);
  parts_.tables->setCurrentRow(0);
  selectTable();
}

// The file that is the one table: connected, its fields listed and counted.
void FileSourceWindow::connectFileTable() {
  // A path typed into the box counts as chosen: a first connect needs no browse.
  if (state_.filePath.empty() && typedName().empty()) {
    showMessage(profile_.messages.askForFile, platform::MessageIcon::Exclamation);
    return;
  }
  state_.password = typedPassword();
  state_.filePath = typed(fileName_);
  BusyButtons busy{browse_, connect_};
  state_.connection.close();
  state_.connection = {};
  state_.recordset = {};
  state_.database.close();
  state_.openPath.clear();
  parts_.fields->clear();
  if (!listFileFields()) {
    showStatus(u(profile_.messages.failed));
    return;
  }
  showStatus(u(profile_.messages.connected));
  parts_.range->resetToAll();
}

bool FileSourceWindow::fileTooLong(const std::string& path) const {
  if (profile_.longestBaseName == 0) return false;
  const QString base = QFileInfo(platform::toQString(path)).completeBaseName();
  return platform::fromQString(base).size() > profile_.longestBaseName;
}

// The file of the last connect, opened again when it is not open; the
// reasons it does not open are told.
bool FileSourceWindow::ensureConnection() {
  if (state_.filePath.empty()) return false;
  const std::string path = openedPath(document_, state_.filePath);
  if (profile_.engine == FileEngine::Edb) {
    if (state_.openPath == path && state_.database.isOpen()) return true;
    state_.openPath.clear();
    if (!state_.database.open(path, state_.password)) {
      showMessage(profile_.messages.openFailed, platform::MessageIcon::Stop);
      return false;
    }
    state_.openPath = path;
    return true;
  }
  if (state_.connection.isOpen()) return true;
  if (fileTooLong(path)) {
    showMessage(profile_.messages.nameTooLong, platform::MessageIcon::Stop);
    return false;
  }
  if (!openDatabase(state_.connection, path, nullptr)) {
    showMessage(profile_.messages.openFailed, platform::MessageIcon::Stop);
    return false;
  }
  return true;
}

std::vector<std::string> FileSourceWindow::listFields(const std::string& table) {
  if (profile_.engine == FileEngine::Edb) {
    std::vector<std::string> names;
    for (std::int32_t field = 1; field <= state_.database.fieldCount(); ++field)
      names.push_back(state_.database.fieldName(field));
    return names;
  }
  if (table.empty()) return {};
  return data::listFieldNames(state_.connection, "select * from " + table);
}

std::int32_t FileSourceWindow::countRecords(const std::string& table) {
  if (profile_.engine == FileEngine::Edb) return state_.database.isOpen() ? state_.database.recordCount() : 0;
  return countTable(state_.connection, state_.recordset, table);
}

std::string FileSourceWindow::currentTable() const {
  const QListWidgetItem* item = parts_.tables ? parts_.tables->currentItem() : nullptr;
  return item ? platform::fromQString(item->text()) : std::string();
}

std::string FileSourceWindow::quotedTable() const {
  const int kind = std::int32_t(profile_.kind);
  switch (profile_.table) {
    case FileTable::Numbered:
      return quotedTableName(kind, state_.sheet);
    case FileTable::Listed:
      return quotedTableName(kind, currentTable());
    case FileTable::TheFile:
      return quotedTableName(kind, data::fileNameOfPath(state_.filePath));
    case FileTable::Lines:
      break;
  }
  return {};
}

bool FileSourceWindow::listFileFields() {
  if (!ensureConnection()) return false;
  const std::vector<std::string> names = listFields(quotedTable());
  if (names.empty() && profile_.engine == FileEngine::Database) {
    state_.connection.close();
    return false;
  }
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(parts_.fields, texts, 0);
  state_.recordCount = countRecords(quotedTable());
  parts_.range->setCountLabel(state_.recordCount);
  return true;
}

void FileSourceWindow::selectTable() {
  parts_.fields->clear();
  listTableFields(currentTable());
}

// The fields of a listed table, through the window's connection opened
// again on the file: a table that does not list leaves the list empty.
bool FileSourceWindow::listTableFields(const std::string& table) {
  const std::string path = openedPath(document_, typed(fileName_));
  if (!sourceFileExists(path)) {
    showMessage(profile_.messages.missingFile, platform::MessageIcon::Stop);
    return false;
  }
  state_.connection.close();
  openDatabase(state_.connection, path, nullptr);
  state_.recordCount = countRecords(quotedTableName(std::int32_t(profile_.kind), table));
  parts_.range->setCountLabel(state_.recordCount);
  const std::vector<std::string> names = listFields(quotedTableName(std::int32_t(profile_.kind), table));
  if (table.empty() || names.empty()) {
    showStatus(u(profile_.messages.fieldsFailed));
    return false;
  }
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(parts_.fields, texts, 0);
  return true;
}

void FileSourceWindow::selectField() {
  const int field = parts_.fields->currentRow();
  if (field < 0) return;
  if (profile_.table == FileTable::Numbered)
    showSheetValues(openedPath(document_, typedName()));
  else if (profile_.engine == FileEngine::Edb)
    showEdbValues(field);
  else
    showFieldValues(field);
}

void FileSourceWindow::showFieldValues(int field) {
  if (profile_.table == FileTable::Listed) {
    const std::string path = openedPath(document_, typed(fileName_));
    if (!sourceFileExists(path)) {
      showMessage(profile_.messages.missingFile, platform::MessageIcon::Stop);
      return;
    }
    if (!state_.connection.isOpen()) openDatabase(state_.connection, path, nullptr);
  } else if (!ensureConnection()) {
    return;
  }
  const std::string table = quotedTable();
  state_.recordCount = countRecords(table);
  parts_.range->setCountLabel(state_.recordCount);
  listFieldValues(parts_.preview, state_.connection, table, field, parts_.fields->item(field)->text(),
                  profile_.previewRows, profile_.values.columnWidth);
  if (profile_.values.countStatus)
    showStatus(u("当前字段") + QString::number(state_.recordCount) + u("个记录！"));
  else if (state_.recordCount == 0 && profile_.values.emptyStatus)
    showStatus(u(profile_.values.emptyStatus));
}

// An EDB field's values, read record by record up to the preview's rows.
void FileSourceWindow::showEdbValues(int field) {
  if (state_.filePath.empty()) return;
  PreviewUpdates quiet(parts_.preview);
  clearPreview(parts_.preview);
  addPreviewColumn(parts_.preview, QString());
  if (!ensureConnection()) return;
  for (std::int32_t record = 1; record <= state_.recordCount; ++record) {
    if (record > profile_.previewRows) {
      appendPreviewRow(parts_.preview, {u(kMoreRowsMarker)});
      break;
    }
    if (!state_.database.goTo(record)) break;
    appendPreviewRow(parts_.preview, {platform::toQString(state_.database.fieldText(field + 1))});
  }
  fitPreviewColumns(parts_.preview);
}

void FileSourceWindow::runStatement() {
  const std::optional<std::string> statement = typedStatement();
  if (!statement) return;
  if (profile_.statementOrder == StatementOrder::ListFirst) {
    if (!listStatementRows(parts_.preview, state_.connection, *statement, profile_.statementRows)) {
      showMessage("执行Sql语句错误！", platform::MessageIcon::Stop);
      return;
    }
    state_.recordCount = countStatement(state_.connection, state_.recordset, *statement);
    parts_.range->setCountLabel(state_.recordCount);
    return;
  }
  if (profile_.table == FileTable::TheFile && !ensureConnection()) return;
  showCountedStatement(*statement);
}

// A statement's rows in the preview with the count it gives; nothing shown
// when it counts no row, a message when it does not run.
void FileSourceWindow::showCountedStatement(const std::string& statement) {
  state_.recordCount = countStatement(state_.connection, state_.recordset, statement);
  if (state_.recordCount <= 0) return;
  if (!listStatementRows(parts_.preview, state_.connection, statement, profile_.statementRows)) {
    showMessage("执行Sql语句错误！", platform::MessageIcon::Stop);
    return;
  }
  showStatus(u(" 连接表共有") + QString::number(parts_.preview->columnCount()) + u("个字段！"));
  parts_.range->setCountText(translateText(u("共有")) + QString::number(state_.recordCount) +
                             translateText(u("条数据！")));
}

// The all-records radio counts the table again; true when it wrote the
// count label itself.
bool FileSourceWindow::recount() {
  if (profile_.table == FileTable::Listed) {
    if (!state_.connection.isOpen())
      openDatabase(state_.connection, openedPath(document_, typed(fileName_)), nullptr);
    state_.recordCount = std::max(0, countRecords(quotedTable()));
    return false;
  }
  if (!ensureConnection()) return true;
  state_.recordCount = countRecords(quotedTable());
  parts_.range->setCountLabel(state_.recordCount);
  return true;
}

std::vector<std::string> FileSourceWindow::sampleRow(const FileChoice& choice) {
  if (profile_.engine == FileEngine::Edb) {
    std::vector<std::string> values;
    const std::int32_t first = choice.range.empty() ? 1 : data::rangeBounds(choice.range).first;
    if (state_.database.goTo(first))
      for (std::int32_t field = 1; field <= state_.database.fieldCount(); ++field)
        values.push_back(state_.database.fieldText(field));
    return values;
  }
  const int kind = std::int32_t(profile_.kind);
  std::string table;
  if (profile_.table == FileTable::Numbered) table = quotedTableName(kind, state_.sheet);
  if (profile_.table == FileTable::TheFile) table = quotedTableName(kind, data::fileNameOfPath(choice.path));
  if (profile_.table == FileTable::Listed && choice.tableNumber > 0 &&
      choice.tableNumber <= std::int32_t(choice.tables.size()))
    table = quotedTableName(kind, choice.tables[std::size_t(choice.tableNumber - 1)]);
  return data::loadSampleRow(state_.connection, choice.range, table);
}

// OK on a file that lists no table says why, and the window stays.
void FileSourceWindow::showNothingListed() {
  const QString reason = parts_.status ? parts_.status->reason() : QString();
  const QString shown = parts_.status ? parts_.status->message().trimmed() : QString();
  platform::dialogs().message({shown + (reason.isEmpty() ? QString() : u("\n") + reason), u(kMessageTitle),
                               platform::MessageIcon::Stop});
}

}  // namespace qb::app
