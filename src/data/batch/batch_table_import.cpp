#include "data/batch/batch_table_import.h"

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "document/data_source_def.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qb::data {

namespace {

constexpr std::int32_t kExcel = std::int32_t(document::DataSourceKind::Excel);
constexpr std::int32_t kAccess = std::int32_t(document::DataSourceKind::Access);

std::string selectAll(std::int32_t kind, std::string_view table) {
  const KindTraits* traits = kindTraits(kind);
  return "select * from " + (traits ? quoteName(*traits, table) : std::string(table));
}

bool openExcel(db::DbConnection& connection, std::string_view path) {
  document::DataSourceDef def;
  def.kind = kExcel;
  def.excel.path = std::string(path);
  const std::string text = connectionText(def, "");
  return !text.empty() && connection.open(kExcel, text);
}

bool openAccess(db::DbConnection& connection, const std::string& path, std::string_view password) {
  document::DataSourceDef def;
  def.kind = kAccess;
  def.access.path = path;
  def.access.password = std::string(password);
  const std::string text = connectionText(def, "");
  return !text.empty() && connection.open(kAccess, text);
}

// Every row of the record set as a record, its field names as the header.
BatchImportResult readRecords(db::DbRecordset& rows, const BatchHeaderWords& words, BatchGrid& grid,
                              const BatchProgress& progress) {
  const int fields = rows.fieldCount();
  const std::int64_t count = rows.recordCount();
  BatchGrid read(words);
  read.setColumnCount(fields + kBatchFirstDataColumn);
  std::vector<std::string> names;
  for (int field = 0; field < fields; ++field) names.push_back(rows.fieldName(field));
  read.writeHeader(words, &names);
  read.reserveRecords(static_cast<std::size_t>(count));
  BatchProgressStep step(progress, count);
  std::int64_t done = 0;
  for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
    if (!step.step(++done)) return BatchImportResult::Cancelled;
    BatchRecord record = read.newRecord();
    for (int field = 0; field < fields; ++field)
      record.texts[static_cast<std::size_t>(field + 1)] = rows.fieldText(field);
    read.appendRecord(std::move(record));
  }
  grid = std::move(read);
  return BatchImportResult::Read;
}

std::string resolvedAccessPath(std::string_view path, std::string_view labelFilePath) {
  return platform::resolveStoredPath(path, labelFilePath);
}

}  // namespace

BatchSheetImport importBatchSheet(std::string_view path, const BatchHeaderWords& words, BatchGrid& grid,
                                  const BatchProgress& progress) {
  BatchSheetImport outcome;
  db::DbConnection connection;
  if (!openExcel(connection, path)) return outcome;
  outcome.opened = true;
  const std::vector<std::string> sheets = connection.listTables(true);
  if (sheets.empty()) return outcome;
  db::DbRecordset rows;
  if (!rows.setConnection(connection) || !rows.open(selectAll(kExcel, sheets.front()))) return outcome;
  outcome.result = readRecords(rows, words, grid, progress);
  return outcome;
}

std::optional<std::vector<std::string>> listBatchAccessTables(std::string_view path,
                                                              std::string_view password,
                                                              std::string_view labelFilePath) {
  const std::string file = resolvedAccessPath(path, labelFilePath);
  if (!platform::isRegularFile(platform::toNativePath(file))) return std::nullopt;
  db::DbConnection connection;
  if (!openAccess(connection, file, password)) return std::nullopt;
  return connection.listTables(false);
}

BatchImportResult importBatchAccessTable(std::string_view path, std::string_view password,
                                         std::string_view table, std::string_view labelFilePath,
                                         const BatchHeaderWords& words, BatchGrid& grid,
                                         const BatchProgress& progress) {
  db::DbConnection connection;
  if (!openAccess(connection, resolvedAccessPath(path, labelFilePath), password))
    return BatchImportResult::NotRead;
  db::DbRecordset rows;
  if (!rows.setConnection(connection) || !rows.open(selectAll(kAccess, table)))
    return BatchImportResult::NotRead;
  return readRecords(rows, words, grid, progress);
}

}  // namespace qb::data
