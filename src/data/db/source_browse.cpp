#include "data/db/source_browse.h"

#include "data/sources/range_rules.h"
#include "data/sources/statement_check.h"
#include "platform/numbers.h"

namespace qb::data {

namespace {

// Opens a typed statement only when it is one SELECT by the strictest
// rules; the backend checks it once more by its engine's own.
bool isTypedSelect(std::string_view statement) { return isStoredSelect(statement, SqlDialect::Odbc); }

bool openChecked(db::DbRecordset& recordset, std::string_view statement) {
  return isTypedSelect(statement) && recordset.open(statement);
}

}  // namespace

std::int32_t countRecords(db::DbRecordset& recordset, const CountQuery& query) {
  if (query.useStatement && !isTypedSelect(query.statement)) return 0;
  const std::string text = query.useStatement ? "select count(*) from (" + query.statement + query.closing
                                              : "select count(*) from " + query.table;
  const std::int32_t count = recordset.open(text) && !recordset.isEof() ? recordset.fieldNumber(0) : 0;
  recordset.close();
  return count;
}

std::vector<std::string> listFieldNames(const db::DbConnection& connection, std::string_view statement) {
  std::vector<std::string> names;
  db::DbRecordset recordset;
  if (!recordset.setConnection(connection) || !openChecked(recordset, statement)) return names;
  for (int field = 0; field < recordset.fieldCount(); ++field) names.push_back(recordset.fieldName(field));
  recordset.close();
  return names;
}

RowPreview previewRows(const db::DbConnection& connection, std::string_view statement, std::size_t maxRows) {
  RowPreview preview;
  db::DbRecordset recordset;
  if (!recordset.setConnection(connection) || !openChecked(recordset, statement)) return preview;
  preview.opened = true;
  for (int field = 0; field < recordset.fieldCount(); ++field)
    preview.fieldNames.push_back(recordset.fieldName(field));
  for (recordset.moveFirst(); !recordset.isEof(); recordset.moveNext()) {
    if (preview.rows.size() == maxRows) {
      preview.more = true;
      break;
    }
    std::vector<std::string> row;
    for (int field = 0; field < recordset.fieldCount(); ++field) row.push_back(recordset.fieldText(field));
    preview.rows.push_back(std::move(row));
  }
  recordset.close();
  return preview;
}

std::vector<std::string> loadSampleRow(const db::DbConnection& connection, std::string_view range,
                                       std::string_view table) {
  std::vector<std::string> values;
  db::DbRecordset recordset;
  if (!recordset.setConnection(connection)) return values;
  const bool query = isQueryRange(range);
  const std::string statement = query ? rangeStatement(range) : "select * from " + std::string(table);
  if (!openChecked(recordset, statement)) return values;
  const std::int32_t position =
      query || range.empty() ? 0 : platform::leadingInteger(range.substr(0, range.find('-'))) - 1;
  recordset.move(position);
  if (!recordset.isEof() && !recordset.isBof())
    for (int field = 0; field < recordset.fieldCount(); ++field) values.push_back(recordset.fieldText(field));
  recordset.close();
  return values;
}

}  // namespace qb::data
