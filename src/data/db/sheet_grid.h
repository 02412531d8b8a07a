#pragma once
// The cells of a worksheet as a reader finds them, held compactly until
// they go into a memory table: a sheet of a hundred thousand rows, or of a
// million error cells, costs its values' bytes and a few more a cell, not
// a value object of its own per cell, and cells read in their order are
// never copied to be put in order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/db/db_value.h"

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
class SheetGrid {
 public:
  std::string name;  // GBK, without the "$"

  // False, nothing stored, for a place outside the sheet's bounds (or a
  // sheet whose values pass what one grid holds).
  bool set(std::size_t row, std::size_t column, const DbValue& value);
  std::size_t size() const { return places_.size(); }
  // Cell `index` in the order read.
  SheetCell cell(std::size_t index) const;
  // The cells to take row by row, each place once (of two cells at one
  // place the one read last); nullopt when the cells were read so, one at
  // each place, and every index in turn is that order.
  std::optional<std::vector<std::uint32_t>> placeOrder() const;

 private:
  struct Place {
    std::uint32_t row, column;
    std::uint32_t at;  // its value in values_
  };
  std::vector<Place> places_;
  std::string values_;  // packed_values.h
  bool inPlaceOrder_ = true;
};

}  // namespace qb::data::db
