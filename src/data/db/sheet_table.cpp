#include "data/db/sheet_table.h"

#include <algorithm>
#include "platform/gbk_chars.h"

namespace qb::data::db {

namespace {

bool isNumber(const DbValue& value) {
  return value.type == DbType::Double || value.type == DbType::Integer || value.type == DbType::Single;
}

// Per column: true when it holds a text as well as a number.
std::vector<bool> mixedColumns(const SheetGrid& sheet, std::size_t firstRow, std::size_t width) {
  std::vector<bool> number(width), text(width);
  for (std::size_t r = firstRow; r < sheet.rows.size(); ++r) {
    for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
      const DbValue& value = sheet.rows[r][c];
      if (isNumber(value)) number[c] = true;
      if (value.type == DbType::Text) text[c] = true;
    }
  }
  std::vector<bool> mixed(width);
  for (std::size_t c = 0; c < width; ++c) mixed[c] = number[c] && text[c];
  return mixed;
}

}  // namespace

bool SheetGrid::set(std::size_t row, std::size_t column, DbValue value) {
  if (row >= kSheetRowLimit || column >= kSheetColumnLimit) return false;
  if (rows.size() <= row) rows.resize(row + 1);
  if (rows[row].size() <= column) rows[row].resize(column + 1);
  rows[row][column] = std::move(value);
  return true;
}

bool sheetHeaderRow(const ConnectionAttributes& attributes) {
  std::string properties = platform::toLowerAscii(attributes.value("Extended Properties"));
  properties.erase(std::remove(properties.begin(), properties.end(), ' '), properties.end());
  return properties.find("hdr=no") == std::string::npos;
}

bool addSheet(const SheetGrid& sheet, bool headerRow, MemoryTables& tables) {
  std::size_t width = 0;
  for (const auto& row : sheet.rows) width = std::max(width, row.size());
  if (width == 0) width = 1;
  std::vector<std::string> names;
  for (std::size_t c = 0; c < width; ++c) {
    const bool named =
        headerRow && !sheet.rows.empty() && c < sheet.rows[0].size() && sheet.rows[0][c].type != DbType::Null;
    names.push_back(named ? fieldText(sheet.rows[0][c]) : "F" + std::to_string(c + 1));
  }
  if (!tables.addTable(sheet.name + "$", names)) return false;
  const std::size_t first = headerRow ? 1 : 0;
  const std::vector<bool> mixed = mixedColumns(sheet, first, width);
  for (std::size_t r = first; r < sheet.rows.size(); ++r) {
    std::vector<DbValue> row = sheet.rows[r];
    for (std::size_t c = 0; c < row.size(); ++c)
      if (mixed[c] && isNumber(row[c])) row[c] = DbValue::ofText(fieldText(row[c]));
    if (!tables.addRow(row)) return false;
  }
  return true;
}

}  // namespace qb::data::db
