/*
 * Holds a symbol as one byte per cell plus the edges of its rows and columns, and turns stretches
 * of cells into rectangles or the whole grid into device pixels. Conversion replaces only the
 * edges in a copy, so cell bytes, colours and orientation carry over.
 */
#include "platform/gdi/geometry/module_grid.h"

#include <algorithm>

#include "platform/gdi/geometry/mapping.h"

namespace qb::platform::gdi {

ModuleGrid::ModuleGrid(size_t rowCount, size_t columnsAcross, bool columnsPerRow)
    : columnCount(columnsAcross),
      rows(rowCount),
      columns(columnsPerRow ? rowCount * columnsAcross : columnsAcross),
      cells(rowCount * columnsAcross, 0) {}

bool ModuleGrid::setDark(size_t row, size_t c, Rgb color) {
  auto known = std::find(colors.begin(), colors.end(), color);
  if (known == colors.end()) {
    if (colors.size() >= kMaxColors) return false;
    colors.push_back(color);
    known = colors.end() - 1;
  }
  // The byte is the colour's position plus one, leaving 0 for light; with 255 colours the last one
  // still fits as 255.
  cells[row * columnCount + c] = static_cast<uint8_t>(known - colors.begin() + 1);
  return true;
}

bool ModuleGrid::empty() const {
  return std::all_of(cells.begin(), cells.end(), [](uint8_t c) { return c == 0; });
}

Rect ModuleGrid::runRect(size_t row, size_t firstColumn, size_t endColumn) const {
  const GridSpan across = rows[row];
  // endColumn must exceed firstColumn, as the last module is endColumn - 1. Edges may run
  // downwards; normalized() orders them afterwards.
  const GridSpan along{column(row, firstColumn).from, column(row, endColumn - 1).to};
  if (rowsAlongX) return normalized(Rect{across.from, along.from, across.to, along.to});
  return normalized(Rect{along.from, across.from, along.to, across.to});
}

ModuleGrid ModuleGrid::toDevice(const Mapping& mapping) const {
  ModuleGrid device = *this;
  // The mapping of x never reads y, nor y x: each edge maps on its own.
  auto mapX = [&](int32_t v) { return mapping.lpToDp({v, 0}).x; };
  auto mapY = [&](int32_t v) { return mapping.lpToDp({0, v}).y; };
  auto mapSpans = [](std::vector<GridSpan>& spans, auto map) {
    // Spans that meet share their edge: it maps once.
    int32_t last = 0, lastMapped = 0;
    // Keeps the first span from matching the initial zero in `last`.
    bool known = false;
    for (GridSpan& s : spans) {
      const int32_t a = known && s.from == last ? lastMapped : map(s.from);
      const int32_t b = s.to == s.from ? a : map(s.to);
      // Remembers the original far edge before the span is overwritten in sorted order, so
      // neighbours that run downwards are matched too. Spans 0 to 3 and 3 to 6 need three
      // mappings, not four.
      last = s.to;
      lastMapped = b;
      known = true;
      s = {std::min(a, b), std::max(a, b)};
    }
  };
  if (rowsAlongX) {
    mapSpans(device.rows, mapX);
    mapSpans(device.columns, mapY);
  } else {
    mapSpans(device.rows, mapY);
    mapSpans(device.columns, mapX);
  }
  return device;
}

}  // namespace qb::platform::gdi
