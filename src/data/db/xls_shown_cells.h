#pragma once
// What the cells of an Excel 97-2003 (BIFF8) workbook show that FreeXL does
// not hand over, read from the workbook's own records: a number cell's
// format (FreeXL gives the value alone, so a price formatted 0.00 would read
// 3.8), and the stored number of a formula (FreeXL gives none). The globals
// give the workbook's FORMAT records (its own codes by index), its XF
// records (each cell style's format index) and DATEMODE (dates from 1904);
// every worksheet (found by its BOUNDSHEET entry) gives its number cells:
// NUMBER, RK, MULRK and the number results of FORMULA records, and the
// styles of its text cells (LABELSST, LABEL, RSTRING), whose format may
// show them in a text section; and the cells FreeXL reads as numbers or as
// nothing that show a text: truth values and errors (BOOLERR, which FreeXL
// reads as 1 or 0), and the stored truth values, errors and texts of
// formulas (a text in the STRING record after its FORMULA).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/db/db_value.h"

namespace qb::data::db {

// A number cell's value and the format code of its style (UTF-8).
struct XlsFormattedNumber {
  double value = 0.0;
  std::string_view code;
};

class XlsShownCells {
 public:
  // The workbook's number cells; none (every number then general) for a
  // workbook before BIFF8 or one whose structure does not read.
  static XlsShownCells read(std::string_view file);

  // The number cell at the 0-based place of the worksheet named `sheetGbk`;
  // nothing where the workbook holds no number cell.
  std::optional<XlsFormattedNumber> numberAt(std::string_view sheetGbk, std::uint32_t row,
                                             std::uint32_t column) const;
  // The truth value, error or formula text at that place, as the
  // spreadsheet shows it; nothing where the workbook holds none.
  std::optional<DbValue> shownTextAt(std::string_view sheetGbk, std::uint32_t row,
                                     std::uint32_t column) const;
  // The format code of the text cell at that place; nothing where the
  // workbook holds no text cell.
  std::optional<std::string_view> textCodeAt(std::string_view sheetGbk, std::uint32_t row,
                                             std::uint32_t column) const;
  bool date1904() const { return date1904_; }

  // The places of the cells the worksheet holds (number, text, truth value,
  // error and formula records), row by row; nothing when the workbook's
  // records did not name that sheet.
  std::optional<std::vector<std::pair<std::uint32_t, std::uint32_t>>> cellPlaces(
      std::string_view sheetGbk) const;

 private:
  struct Cell {
    double value = 0.0;
    std::uint16_t style = 0;
  };
  using Place = std::pair<std::uint32_t, std::uint32_t>;
  struct Sheet {
    std::string nameGbk;
    std::map<Place, Cell> cells;
    std::map<Place, std::uint16_t> textStyles;
    std::map<Place, DbValue> shownTexts;
  };
  const Sheet* sheetNamed(std::string_view sheetGbk) const;
  friend class XlsShownCellReader;

  std::string_view codeOfStyle(std::uint16_t style) const;

  std::map<int, std::string> formats_;       // the workbook's own, by index
  std::vector<std::uint16_t> styleFormats_;  // per XF, its format index
  std::vector<Sheet> sheets_;
  bool date1904_ = false;
};

}  // namespace qb::data::db
