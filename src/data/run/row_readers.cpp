#include "data/run/row_readers.h"

#include "data/db/query_limits.h"
#include "data/run/edb_source.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "data/sources/source_statements.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data {

using document::DataSourceDef;

std::vector<std::string> splitAtSeparator(std::string_view text, std::string_view separator) {
  std::vector<std::string> values;
  if (text.empty()) return values;
  if (separator.empty()) return {std::string(text)};
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i).starts_with(separator)) {
      values.emplace_back(text.substr(start, i - start));
      i += separator.size();
      start = i;
    } else {
      i += platform::boundedCharacterLength(text, i);
    }
  }
  if (start < text.size()) values.emplace_back(text.substr(start));
  return values;
}

db::TextCut textCutOf(const document::TextFileSource& source) {
  return {source.separatorCode, source.separator};
}

std::vector<std::string> splitTextLine(const document::TextFileSource& source, std::string_view line) {
  return db::cutTextRecord(line, textCutOf(source));
}

std::string valueText(const KindTraits& traits, const db::DbRecordset& recordset, int column) {
  const db::DbValue value = recordset.value(column);
  const bool zero = traits.numericNullIsZero && value.type == db::DbType::Null && value.numericColumn;
  return zero ? std::string("0") : db::fieldText(value);
}

namespace {

RowAnswer readTextFileRow(const DataSourceDef& def, std::int32_t record, SourceCacheEntry& entry,
                          std::string_view labelFilePath) {
  if (entry.stoppedByLimits) return RowAnswer::Stop;
  if (!entry.textTable.isConnected() &&
      !entry.textTable.open(sourceFilePath(def, labelFilePath), textCutOf(def.textFile))) {
    // A line over the bound stops the run with its own message.
    entry.statementFailure = entry.textTable.boundRefusal();
    entry.stoppedByLimits = !entry.statementFailure.empty();
    return RowAnswer::Stop;
  }
  entry.rowValues = entry.textTable.readFields(record).value_or(std::vector<std::string>());
  return RowAnswer::ReadOk;
}

// How many values a row of the source gives.
int rowWidth(const DataSourceDef& def, const KindTraits& traits, const SourceCacheEntry& entry) {
  switch (traits.rowWidth) {
    case RowWidth::Result:
      return entry.fieldCount;
    case RowWidth::ExcelFieldNames:
      return static_cast<int>(splitAtSeparator(def.excel.allFieldNames, kExcelFieldNameSeparator).size());
    case RowWidth::AccessFieldNames:
      return static_cast<int>(def.access.allFieldNames.size());
    case RowWidth::OracleColumns:
      return def.oracle.columnCount;
  }
  return entry.fieldCount;
}

bool isDb2Source(const DataSourceDef& def) {
  if (def.kind == static_cast<std::int32_t>(document::DataSourceKind::Db2)) return true;
  if (def.kind != static_cast<std::int32_t>(document::DataSourceKind::Custom)) return false;
  return platform::toUpperAscii(def.custom.connectionString).find("{IBM DB2 ODBC DRIVER}") !=
         std::string::npos;
}

// Connects the entry on its first read (and again after a failed connect,
// unless the count before the run found its store unreachable);
// a fresh connection stands before the first record.
bool connectEntry(const DataSourceDef& def, SourceCacheEntry& entry, std::string_view labelFilePath) {
  if (entry.connection.isOpen()) return true;
  if (entry.unreachable) return false;
  if (!entry.connection.open(def.kind, connectionText(def, labelFilePath))) return false;
  entry.recordset.setConnection(entry.connection);
  entry.lastRowPosition = 0;
  return true;
}

// Opens the source's statement on the entry's record set once a run; false
// when it was refused, stopped by its limits or failed at the engine. A
// statement the engine failed fails again: it is not sent a second time.
bool openEntryQuery(const DataSourceDef& def, SourceCacheEntry& entry, std::string_view labelFilePath) {
  if (entry.recordset.isOpen()) return true;
  const std::optional<std::string> statement =
      rowStatement(def, labelFilePath, entry.connection.engineName());
  if (!statement || !entry.statementFailure.empty()) return false;
  // A DB2 source reads its table catalogue once before its first query;
  // the answer is not used, and a refusal changes nothing.
  if (isDb2Source(def)) {
    entry.recordset.open("select tabname,tabschema,type from syscat.tables");
    entry.recordset.close();
  }
  if (!entry.recordset.open(*statement)) {
    const std::string why = entry.recordset.lastErrorText();
    entry.statementFailure = why.empty() ? std::string("?") : why;
    entry.stoppedByLimits = db::isLimitRefusal(why);
    return false;
  }
  entry.fieldCount = entry.recordset.fieldCount();
  return true;
}

}  // namespace

bool positionOnRecord(db::DbRecordset& recordset, std::int32_t record, std::int32_t lastPosition,
                      bool stepsBack) {
  if (record < 1) return false;
  if (record == lastPosition + 1 && record >= 2) return recordset.moveNext();
  if (stepsBack && record == lastPosition - 1) return recordset.movePrevious();
  return recordset.move(record - 1);
}

namespace {

RowAnswer readDatabaseRow(const DataSourceDef& def, const KindTraits& traits, std::int32_t record,
                          SourceCacheEntry& entry, std::string_view labelFilePath,
                          const StopMessageSink& report) {
  if (!connectEntry(def, entry, labelFilePath)) {
    if (traits.kind == document::DataSourceKind::Dbf && report)
      report(text::translated(platform::gbk("DBF数据库打开失败！请联系我们获取技术支持！")));
    return RowAnswer::Stop;
  }
  // A statement that does not run stops the run, as a store that does not
  // open does: the labels would print without their data.
  if (!openEntryQuery(def, entry, labelFilePath)) return RowAnswer::Stop;
  // A MySQL result has no step back. A result that starts at its range's
  // first record holds record r at row r less the records before it.
  const bool stepsBack = traits.engine != SourceEngine::MySql;
  const std::int32_t row = record - statementRowOffset(def);
  if (!positionOnRecord(entry.recordset, row, entry.lastRowPosition, stepsBack)) {
    // The record set now stands off its rows: a step from there would land
    // on another record than the one asked for, so the next read moves
    // straight to its record.
    entry.lastRowPosition = 0;
    return RowAnswer::Skip;
  }
  entry.lastRowPosition = row;
  entry.rowValues.clear();
  const int width = rowWidth(def, traits, entry);
  for (int column = 0; column < width; ++column)
    entry.rowValues.push_back(valueText(traits, entry.recordset, column));
  return RowAnswer::ReadOk;
}

// An SQLite source's whole result is read on the run's first read and kept
// in the record set for the run; the field fetch reads it by record. It is
// not copied: a result as large as its ceiling allows is held once.
RowAnswer readSqliteResult(const DataSourceDef& def, SourceCacheEntry& entry,
                           std::string_view labelFilePath) {
  if (!entry.connection.isOpen() && !connectEntry(def, entry, labelFilePath)) return RowAnswer::Stop;
  if (!openEntryQuery(def, entry, labelFilePath)) return RowAnswer::Stop;
  return entry.recordset.recordCount() > 0 ? RowAnswer::ReadOk : RowAnswer::Skip;
}

}  // namespace

RowAnswer readSourceRow(const DataSourceDef& def, std::int32_t record, SourceCacheEntry& entry,
                        std::string_view labelFilePath, const StopMessageSink& report) {
  const KindTraits* traits = kindTraits(def.kind);
  if (!traits) return RowAnswer::Skip;
  switch (traits->engine) {
    case SourceEngine::TextFile:
      return readTextFileRow(def, record, entry, labelFilePath);
    case SourceEngine::Edb:
      return readEdbRow(def, record, entry, labelFilePath);
    case SourceEngine::Sqlite:
      return readSqliteResult(def, entry, labelFilePath);
    case SourceEngine::Database:
    case SourceEngine::MySql:
      break;
  }
  return readDatabaseRow(def, *traits, record, entry, labelFilePath, report);
}

}  // namespace qb::data
