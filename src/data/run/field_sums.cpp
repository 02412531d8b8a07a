#include "data/run/field_sums.h"

#include <cmath>
#include <string>

#include "data/db/db_recordset.h"
#include "data/db/text_file_table.h"
#include "data/run/edb_source.h"
#include "data/run/row_readers.h"
#include "data/sources/connection_texts.h"
#include "data/sources/source_statements.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data {

using document::DataSourceDef;

namespace {

std::int32_t low32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t wholePart(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
  return static_cast<std::int64_t>(value);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The total of one column over the first `lines` lines of the file.
double sumOfFirstLines(db::TextFileTable& table, std::int32_t column, std::int64_t lines) {
  double sum = 0.0;
  for (std::int32_t n = 1; n <= lines && n <= table.countRows(); ++n) {
    const std::vector<std::string> values = table.readFields(n).value_or(std::vector<std::string>());
    if (column <= static_cast<std::int32_t>(values.size()))
      sum += platform::leadingNumber(values[static_cast<std::size_t>(column - 1)]);
  }
  return sum;
}

SumResult sumTextFile(const DataSourceDef& def, std::string_view fieldName, std::string_view labelFilePath) {
  db::TextFileTable table;
  if (!table.open(sourceFilePath(def, labelFilePath), textCutOf(def.textFile))) return {};
  const std::int32_t column = textFieldColumn(fieldName);
  if (column < 1) return {true, 0};
  const SourceRange range = readSourceRange(def);
  if (range.form != RangeForm::Records)
    return {true, low32(wholePart(sumOfFirstLines(table, column, table.countRows())))};
  const std::int64_t upTo = wholePart(sumOfFirstLines(table, column, range.bounds.last));
  const std::int64_t before = wholePart(sumOfFirstLines(table, column, range.bounds.first - 1));
  return {true, low32(upTo - before)};
}

SumResult sumDatabase(const DataSourceDef& def, std::string_view fieldName, std::string_view labelFilePath) {
  db::DbConnection connection;
  if (!connection.open(def.kind, connectionText(def, labelFilePath))) return {};
  db::DbRecordset recordset;
  recordset.setConnection(connection);
  std::int64_t totals[2] = {0, 0};
  const std::vector<std::string> statements =
      sumStatements(def, fieldName, labelFilePath, connection.engineName());
  for (std::size_t i = 0; i < statements.size() && i < 2; ++i) {
    if (recordset.open(statements[i])) totals[i] = recordset.fieldNumber(0);
    recordset.close();
  }
  connection.close();
  return {true, low32(totals[0] - totals[1])};
}

}  // namespace

std::int32_t textFieldColumn(std::string_view fieldName) {
  std::string name(fieldName);
  replaceAll(name, text::translated(platform::gbk("字段")), "F");
  replaceAll(name, platform::gbk("　"), "");
  replaceAll(name, " ", "");
  if (name.size() < 2 || name[0] != 'F') return 0;
  for (std::size_t i = 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return 0;
  return platform::leadingInteger(std::string_view(name).substr(1));
}

SumResult sumSourceField(const DataSourceDef& def, std::string_view fieldName,
                         std::string_view labelFilePath) {
  const KindTraits* traits = kindTraits(def.kind);
  if (!traits) return {};
  if (traits->engine == SourceEngine::TextFile) return sumTextFile(def, fieldName, labelFilePath);
  if (traits->engine == SourceEngine::Edb) return sumEdbField(def, fieldName, labelFilePath);
  return sumDatabase(def, fieldName, labelFilePath);
}

}  // namespace qb::data
