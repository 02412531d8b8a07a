#include "data/db/sheet_table.h"

#include <algorithm>

#include "data/db/number_format.h"
#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

bool isNumber(const DbValue& value) {
  return value.type == DbType::Double || value.type == DbType::Integer || value.type == DbType::Single;
}

// The cells by place, row by row; of two cells at one place the one read
// last stands.
std::vector<SheetCell> orderedCells(const SheetGrid& sheet) {
  std::vector<SheetCell> cells = sheet.cells;
  auto place = [](const SheetCell& c) { return std::pair(c.row, c.column); };
  std::stable_sort(cells.begin(), cells.end(),
                   [&](const SheetCell& a, const SheetCell& b) { return place(a) < place(b); });
  std::vector<SheetCell> kept;
  kept.reserve(cells.size());
  for (SheetCell& cell : cells) {
    if (!kept.empty() && place(kept.back()) == place(cell))
      kept.back() = std::move(cell);
    else
      kept.push_back(std::move(cell));
  }
  return kept;
}

// Per column: true when it holds a text as well as a number.
std::vector<bool> mixedColumns(const std::vector<SheetCell>& cells, std::size_t firstRow, std::size_t width) {
  std::vector<bool> number(width), text(width);
  for (const SheetCell& cell : cells) {
    if (cell.row < firstRow) continue;
    if (isNumber(cell.value)) number[cell.column] = true;
    if (cell.value.type == DbType::Text) text[cell.column] = true;
  }
  std::vector<bool> mixed(width);
  for (std::size_t c = 0; c < width; ++c) mixed[c] = number[c] && text[c];
  return mixed;
}

// The names of the columns: the first row's values with a header row,
// F1, F2, … where it has none.
std::vector<std::string> columnNames(const std::vector<SheetCell>& cells, bool headerRow, std::size_t width) {
  std::vector<std::string> names;
  for (std::size_t c = 0; c < width; ++c) names.push_back("F" + std::to_string(c + 1));
  if (!headerRow) return names;
  for (const SheetCell& cell : cells) {
    if (cell.row != 0) break;
    if (cell.value.type != DbType::Null) names[cell.column] = fieldText(cell.value);
  }
  return names;
}

}  // namespace

bool SheetGrid::set(std::size_t row, std::size_t column, DbValue value) {
  if (row >= kSheetRowLimit || column >= kSheetColumnLimit) return false;
  cells.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(column), std::move(value)});
  return true;
}

bool sheetHeaderRow(const ConnectionAttributes& attributes) {
  std::string properties = platform::toLowerAscii(attributes.value("Extended Properties"));
  properties.erase(std::remove(properties.begin(), properties.end(), ' '), properties.end());
  return properties.find("hdr=no") == std::string::npos;
}

bool addSheet(const SheetGrid& sheet, bool headerRow, MemoryTables& tables) {
  const std::vector<SheetCell> cells = orderedCells(sheet);
  std::size_t width = 1;
  for (const SheetCell& cell : cells) width = std::max<std::size_t>(width, cell.column + std::size_t{1});
  if (!tables.addTable(sheet.name + "$", columnNames(cells, headerRow, width))) return false;
  const std::size_t first = headerRow ? 1 : 0;
  const std::size_t rowCount = cells.empty() ? 0 : cells.back().row + std::size_t{1};
  const std::vector<bool> mixed = mixedColumns(cells, first, width);
  // Rows between the cells are the sheet's empty rows; each row is made
  // only as long as its last cell.
  std::vector<DbValue> row;
  auto next = cells.begin();
  while (next != cells.end() && next->row < first) ++next;
  for (std::size_t r = first; r < rowCount; ++r) {
    row.clear();
    for (; next != cells.end() && next->row == r; ++next) {
      row.resize(next->column + std::size_t{1});
      const DbValue& value = next->value;
      row[next->column] = mixed[next->column] && isNumber(value) ? DbValue::ofText(fieldText(value)) : value;
    }
    if (!tables.addRow(row)) return false;
  }
  return true;
}

DbValue formattedSheetNumber(double number, std::string_view code, bool date1904) {
  const std::optional<std::string> shown = formatCellNumber(number, code, date1904);
  if (!shown) {
    // General: the number itself, in the spreadsheet's General text where
    // that is not the number's own (1E+20).
    const DbValue real = DbValue::real(number);
    std::string general = generalCellText(number);
    return general == fieldText(real) ? real : DbValue{DbType::Text, std::move(general), number, true};
  }
  const std::string gbk = platform::utf8ToGbk(*shown);
  if (isDateFormat(code)) return {DbType::Other, gbk, number, false};
  if (platform::wholeDecimalValue(gbk)) return {DbType::Decimal, gbk, number, true};
  return {DbType::Text, gbk, number, true};
}

DbValue sheetTruthValue(bool value) {
  return {DbType::Other, value ? "TRUE" : "FALSE", value ? 1.0 : 0.0, false};
}

DbValue sheetErrorValue(std::string_view text) { return {DbType::Other, std::string(text), 0.0, false}; }

DbValue formattedSheetText(std::string gbk, std::string_view code) {
  const std::optional<std::string> shown = formatCellText(platform::gbkToUtf8(gbk), code);
  return DbValue::ofText(shown ? platform::utf8ToGbk(*shown) : std::move(gbk));
}

}  // namespace qb::data::db
