#pragma once
// The tables of cells and the texts a spreadsheet shows for them
// (tests/data/kinds/number-formats.tsv and cell-kinds.tsv; their heads say
// how they are made and checked): per row a format code, a value (a number,
// "text:…" a text cell, "error:…" an error, "bool:…" a truth value,
// "1904:…" a number of the workbook counting from 1904), the shown text
// and the row's source.

#include <optional>
#include <string>
#include <vector>

#include "document/data_source_def.h"

namespace qb::data::testing {

struct ShownRow {
  std::string code;  // UTF-8
  double value = 0;
  std::optional<std::string> text;  // a text cell (UTF-8)
  std::string shown;                // UTF-8
  std::string source;
  int line = 0;
  bool noNumber = false;  // an error or a truth value
  bool date1904 = false;
};

// The rows of tests/data/kinds/`table`; a malformed line fails the test.
std::vector<ShownRow> shownTable(const char* table);

// The rows of cell-kinds.tsv of one date system, in sheets of
// kCellKindsSheetRows as cell-kinds.xls and .xlsx (and the 1904 twins)
// hold them.
inline constexpr std::size_t kCellKindsSheetRows = 20;
std::vector<std::vector<ShownRow>> cellKindsSheets(bool date1904);

// An Excel source of sheet `sheet` of a workbook of such a table (the
// columns code, value, shown), `records` long.
document::DataSourceDef shownTableSource(const std::string& workbook, int sheet, int records);

}  // namespace qb::data::testing
