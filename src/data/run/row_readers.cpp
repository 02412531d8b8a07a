#include "data/run/row_readers.h"

#include "data/run/edb_source.h"
#include "data/sources/connection_texts.h"
#include "data/sources/source_statements.h"
#include "platform/gbk_chars.h"
#include "text/character_grouping.h"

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
      i += platform::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    }
  }
  if (start < text.size()) values.emplace_back(text.substr(start));
  return values;
}

std::vector<std::string> splitTextLine(const document::TextFileSource& source, std::string_view line) {
  if (source.separatorCode != 5) return splitAtSeparator(line, source.separator);
  std::string groupSeparator = "|||";
  return splitAtSeparator(text::applyCharacterGrouping(line, source.separator, groupSeparator),
                          groupSeparator);
}

namespace {

RowAnswer readTextFileRow(const DataSourceDef& def, std::int32_t record, SourceCacheEntry& entry,
                          std::string_view labelFilePath) {
  if (!entry.textTable.isConnected() && !entry.textTable.open(sourceFilePath(def, labelFilePath)))
    return RowAnswer::Stop;
  const std::optional<std::string> line = entry.textTable.readRow(record);
  entry.rowValues = line ? splitTextLine(def.textFile, *line) : std::vector<std::string>();
  return RowAnswer::ReadOk;
}

// How many values a row of the source gives.
int rowWidth(const DataSourceDef& def, const KindTraits& traits, const SourceCacheEntry& entry) {
  switch (traits.rowWidth) {
    case RowWidth::Result:
      return entry.fieldCount;
    case RowWidth::ExcelFieldNames:
      return static_cast<int>(splitAtSeparator(def.excel.allFieldNames, "quilbar2008").size());
    case RowWidth::AccessFieldNames:
      return static_cast<int>(def.access.allFieldNames.size());
    case RowWidth::OracleColumns:
      return def.oracle.columnCount;
  }
  return entry.fieldCount;
}

RowAnswer readDatabaseRow(const DataSourceDef& def, const KindTraits& traits, std::int32_t record,
                          SourceCacheEntry& entry, std::string_view labelFilePath) {
  if (!entry.connection.isOpen()) {
    if (!entry.connection.open(def.kind, connectionText(def, labelFilePath))) return RowAnswer::Stop;
    entry.recordset.setConnection(entry.connection);
    entry.lastRowPosition = 0;
  }
  if (!entry.recordset.isOpen()) {
    const std::optional<std::string> statement = rowStatement(def, labelFilePath);
    if (!statement) return RowAnswer::Stop;
    // A statement the engine failed fails again: it is sent once a run.
    if (!entry.statementFailure.empty()) return RowAnswer::Skip;
    if (!entry.recordset.open(*statement)) {
      const std::string why = entry.recordset.lastErrorText();
      entry.statementFailure = why.empty() ? std::string("?") : why;
      return RowAnswer::Skip;
    }
    entry.fieldCount = entry.recordset.fieldCount();
  }
  if (record < 1 || !entry.recordset.move(record - 1)) return RowAnswer::Skip;
  entry.lastRowPosition = record;
  entry.rowValues.clear();
  const int width = rowWidth(def, traits, entry);
  for (int column = 0; column < width; ++column) {
    const db::DbValue value = entry.recordset.value(column);
    const bool zero = traits.numericNullIsZero && value.type == db::DbType::Null && value.numericColumn;
    entry.rowValues.push_back(zero ? std::string("0") : db::fieldText(value));
  }
  return RowAnswer::ReadOk;
}

}  // namespace

RowAnswer readSourceRow(const DataSourceDef& def, std::int32_t record, SourceCacheEntry& entry,
                        std::string_view labelFilePath) {
  const KindTraits* traits = kindTraits(def.kind);
  if (!traits) return RowAnswer::Skip;
  if (traits->engine == SourceEngine::TextFile) return readTextFileRow(def, record, entry, labelFilePath);
  if (traits->engine == SourceEngine::Edb) return readEdbRow(def, record, entry, labelFilePath);
  return readDatabaseRow(def, *traits, record, entry, labelFilePath);
}

}  // namespace qb::data
