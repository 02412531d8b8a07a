#pragma once
// The modules of a two-dimensional symbol as one drawing: a grid of rows
// and columns, each row and each column two logical edges of its own, each
// cell light or dark in one of the grid's colours. A device draws it in one
// call with the pixels the fills of its modules would give; a page writer
// says it as a picture of the grid instead of a rectangle per module.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/geometry/geometry.h"
#include "platform/gdi/objects/color.h"

namespace qb::platform::gdi {

class Mapping;

// Two edges of a row or a column, in either order.
struct GridSpan {
  int32_t from = 0;
  int32_t to = 0;
  int32_t low() const { return from < to ? from : to; }
  int32_t high() const { return from < to ? to : from; }
  friend bool operator==(const GridSpan&, const GridSpan&) = default;
};

struct ModuleGrid {
  // A cell names its colour in a byte.
  static constexpr size_t kMaxColors = 255;

  // Rows are the symbol's own, top row first: across y (across x when the
  // symbol is turned a quarter), the columns along them across the other
  // axis, in the order the symbol reads.
  bool rowsAlongX = false;
  size_t columnCount = 0;
  std::vector<GridSpan> rows;
  // The columns' edges: one set that every row shares, or a set for each
  // row in turn (rows whose modules were laid out apart, as runs of
  // modules are, may not meet at quite the same edges).
  std::vector<GridSpan> columns;
  // rows × columns cells, a row after the other: 0 light, k dark in
  // colors[k - 1]. Cells are filled in this order; where two modules share
  // a pixel the later one's colour stays.
  std::vector<uint8_t> cells;
  std::vector<Rgb> colors;

  ModuleGrid() = default;
  // A blank grid (edges still to be set); columns per row or shared.
  ModuleGrid(size_t rowCount, size_t columnsAcross, bool columnsPerRow);

  bool columnsPerRow() const { return columns.size() != columnCount; }
  const GridSpan& column(size_t row, size_t c) const {
    return columns[columnsPerRow() ? row * columnCount + c : c];
  }
  GridSpan& column(size_t row, size_t c) { return columns[columnsPerRow() ? row * columnCount + c : c]; }
  uint8_t cell(size_t row, size_t c) const { return cells[row * columnCount + c]; }
  // Marks a module dark in `color`, which joins the colours when new;
  // false, with the module left as it was, when the grid holds as many
  // colours as it can.
  bool setDark(size_t row, size_t c, Rgb color);
  bool empty() const;

  // The logical rectangle of modules [firstColumn, endColumn) of a row.
  Rect runRect(size_t row, size_t firstColumn, size_t endColumn) const;
  // Calls f(row, firstColumn, endColumn, colourIndex) for every run of
  // dark modules of one colour in a row whose columns meet edge to edge
  // and go one way: the rectangles that fill exactly the modules' pixels,
  // in the cells' order.
  template <typename F>
  void forEachRun(F&& f) const;

  // The grid in device pixels: every edge through the mapping, each span
  // from its lower edge to its higher one.
  ModuleGrid toDevice(const Mapping& mapping) const;

 private:
  // -1, 0 or 1: which way a column's edges go.
  static int direction(const GridSpan& s) { return s.to > s.from ? 1 : (s.to < s.from ? -1 : 0); }
};

template <typename F>
void ModuleGrid::forEachRun(F&& f) const {
  const size_t n = columnCount;
  for (size_t r = 0; r < rows.size(); ++r) {
    const uint8_t* row = cells.data() + r * n;
    size_t c = 0;
    while (c < n) {
      if (row[c] == 0) {
        ++c;
        continue;
      }
      // A run goes one way: its modules' union is then the rectangle from
      // its first edge to its last.
      int way = direction(column(r, c));
      size_t end = c + 1;
      for (; end < n && row[end] == row[c] && column(r, end).from == column(r, end - 1).to; ++end) {
        const int next = direction(column(r, end));
        if (way != 0 && next != 0 && next != way) break;
        if (way == 0) way = next;
      }
      f(r, c, end, row[c]);
      c = end;
    }
  }
}

}  // namespace qb::platform::gdi
