#include "data/support/shown_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "platform/numbers.h"
#include "support/source_tree.h"

namespace qb::data::testing {

namespace {

constexpr std::string_view kTextValue = "text:", kErrorValue = "error:", kTruthValue = "bool:",
                           kValue1904 = "1904:";
constexpr std::size_t kFields = 4;

std::vector<std::string> tabFields(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

std::vector<ShownRow> shownTable(const char* table) {
  std::ifstream in(std::string(QB_TEST_DATA) + "/kinds/" + table, std::ios::binary);
  EXPECT_TRUE(in) << table;
  std::vector<ShownRow> rows;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line.starts_with("%%")) continue;
    const std::vector<std::string> fields = tabFields(line);
    if (fields.size() != kFields) {
      ADD_FAILURE() << table << " line " << n << " has " << fields.size() << " fields";
      continue;
    }
    const std::string& value = fields[1];
    ShownRow row{fields[0], platform::decimalValue(value), std::nullopt, fields[2], fields[3], n};
    if (value.starts_with(kTextValue)) row.text = value.substr(kTextValue.size());
    row.noNumber = value.starts_with(kErrorValue) || value.starts_with(kTruthValue);
    row.date1904 = value.starts_with(kValue1904);
    if (row.date1904) row.value = platform::decimalValue(value.substr(kValue1904.size()));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::vector<ShownRow>> cellKindsSheets(bool date1904) {
  std::vector<std::vector<ShownRow>> sheets;
  for (ShownRow& row : shownTable("cell-kinds.tsv")) {
    if (row.date1904 != date1904) continue;
    if (sheets.empty() || sheets.back().size() == kCellKindsSheetRows) sheets.emplace_back();
    sheets.back().push_back(std::move(row));
  }
  return sheets;
}

document::DataSourceDef shownTableSource(const std::string& workbook, int sheet, int records) {
  document::DataSourceDef def;
  def.kind = std::int32_t(document::DataSourceKind::Excel);
  def.excel.path = workbook;
  def.excel.sheetNumber = std::to_string(sheet);
  def.excel.sheet = "Sheet" + std::to_string(sheet) + "$";
  def.excel.allFieldNames = "codequilbar2008valuequilbar2008shown";
  def.excel.fieldNumbers = {1, 2, 3};
  def.fieldNames = {"code", "value", "shown"};
  def.recordCount = records;
  return def;
}

}  // namespace qb::data::testing
