#pragma once
// A worksheet read cell by cell, and its copy into a memory table the way a
// spreadsheet provider shows it: named "<sheet>$", the first row as the
// column names when the connection says HDR=yes (F1, F2, … otherwise), a
// column holding both numbers and texts read as texts throughout.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/connection_attributes.h"
#include "data/db/memory_store.h"
#include "data/db/sheet_grid.h"

namespace qb::data::db {

// Whether the workbook's first rows are names: HDR in Extended Properties,
// yes unless it says no.
bool sheetHeaderRow(const ConnectionAttributes& attributes);

// What the copy of a sheet needs to know before its first row: how many
// columns and rows, the names, which columns hold numbers and texts both.
struct SheetShape {
  std::size_t width = 1;
  std::size_t rowCount = 0;
  std::vector<std::string> names;
  std::vector<bool> mixed;
};

// Learns a sheet's shape from its cells as they are read, keeping nothing
// of them but that.
class SheetShaper {
 public:
  explicit SheetShaper(bool headerRow) : headerRow_(headerRow) {}
  // False for a place outside the sheet's bounds.
  bool take(std::size_t row, std::size_t column, const DbValue& value);
  // Whether the cells came row by row, each place once: then the copy can
  // take them as they are read again.
  bool inPlaceOrder() const { return inPlaceOrder_; }
  SheetShape shape() const;

 private:
  bool headerRow_;
  bool inPlaceOrder_ = true;
  bool any_ = false;
  std::size_t lastRow_ = 0, lastColumn_ = 0;
  std::size_t width_ = 1, rowCount_ = 0;
  std::vector<std::optional<std::string>> headerNames_;  // the first row's values
  std::vector<bool> numbers_, texts_;
};

// Copies a sheet into a memory table row by row as its cells come, in
// place order, each place once.
class SheetRowWriter {
 public:
  // Adds the table "<name>$" of the shape's columns to `tables`.
  SheetRowWriter(MemoryTables& tables, const std::string& name, SheetShape shape, bool headerRow);
  // False once the table or a row was refused (tables.error() says why).
  bool ok() const { return ok_; }
  void take(std::size_t row, std::size_t column, DbValue value);
  // The last rows; false when anything was refused.
  bool finish();

 private:
  bool addRowsUpTo(std::size_t end);
  MemoryTables& tables_;
  SheetShape shape_;
  std::size_t first_;
  std::size_t current_;
  std::vector<DbValue> row_;
  bool ok_;
};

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
