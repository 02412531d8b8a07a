#pragma once
// A worksheet read cell by cell, and its copy into a memory table the way a
// spreadsheet provider shows it: named "<sheet>$", the first row as the
// column names when the connection says HDR=yes (F1, F2, … otherwise), a
// column holding both numbers and texts read as texts throughout.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/connection_attributes.h"
#include "data/db/memory_store.h"

namespace qb::data::db {

// The largest sheet a workbook can hold (Excel's own bounds); a cell said
// to lie beyond them is no cell of a sound workbook.
inline constexpr std::size_t kSheetRowLimit = 1048576;
inline constexpr std::size_t kSheetColumnLimit = 16384;

// One cell that holds a value, at its 0-based place.
struct SheetCell {
  std::uint32_t row = 0;
  std::uint32_t column = 0;
  DbValue value;
};

// The cells of a sheet that hold values, in the order they were read: a
// sheet names its cells by their places, and a cell at the far corner
// costs one cell, not the rows and columns before it.
struct SheetGrid {
  std::string name;  // GBK, without the "$"
  std::vector<SheetCell> cells;
  // False, nothing stored, for a place outside the sheet's bounds.
  bool set(std::size_t row, std::size_t column, DbValue value);
};

// Whether the workbook's first rows are names: HDR in Extended Properties,
// yes unless it says no.
bool sheetHeaderRow(const ConnectionAttributes& attributes);

bool addSheet(const SheetGrid& sheet, bool headerRow, MemoryTables& tables);

// A number cell's value as its format (`code`, UTF-8) shows it: a date's
// text, or the number's digits as the format gives them (3.8 in 0.00 is
// "3.80"), still a number to a statement; the number itself in the general
// format. `date1904`: the workbook counts its dates from 1904.
DbValue formattedSheetNumber(double number, std::string_view code, bool date1904);

// A truth value's cell as the spreadsheet shows it, whatever its format
// and in a Chinese spreadsheet too: TRUE or FALSE.
DbValue sheetTruthValue(bool value);

// An error cell, or a formula whose stored result is an error, as the
// spreadsheet shows it: its error text (#N/A, #DIV/0!, …, ASCII).
DbValue sheetErrorValue(std::string_view text);

// A text cell (GBK) as its format shows it: in the code's text section
// ("编号："@ shows A01 as 编号：A01), else as it is.
DbValue formattedSheetText(std::string gbk, std::string_view code);

}  // namespace qb::data::db
