#include "barcode/twod/symbol_grids.h"

#include <algorithm>
#include <cstdlib>

namespace qb::barcode {

namespace gdi = platform::gdi;

namespace {

// Cells beyond this are drawn run by run instead.
constexpr size_t kMaxCells = size_t{1} << 22;

// Across the strip the geometry's current row lies in.
gdi::GridSpan rowSpan(const StripGeometry& geometry) {
  return {geometry.acrossOf(geometry.corner(0, 0)),
          geometry.acrossOf(geometry.corner(geometry.thickness(), 0))};
}

// Whether every row's column edges are the first row's.
bool sameColumnsInEveryRow(const gdi::ModuleGrid& grid) {
  const auto n = static_cast<std::ptrdiff_t>(grid.columnCount);
  for (auto row = grid.columns.begin() + n; row < grid.columns.end(); row += n)
    if (!std::equal(row, row + n, grid.columns.begin())) return false;
  return true;
}

// One row's runs: the edge of each module the runs cover, the cells dark
// where a run is. Edges inside a run step a module at a time from the run's
// start and never pass its end.
void layRunRow(StripGeometry& geometry, const std::vector<long>& runs, float module, size_t row,
               gdi::ModuleGrid& grid) {
  size_t c = 0;
  int edge = geometry.alongOf(geometry.corner(0, 0));
  for (const long v : runs) {
    const size_t count = static_cast<size_t>(std::labs(v));
    const float length = static_cast<float>(std::labs(v)) * module;
    const int start = geometry.alongOf(geometry.corner(0, 0));
    const int end = geometry.alongOf(geometry.corner(geometry.thickness(), length));
    edge = start;
    for (size_t k = 0; k < count && c < grid.columnCount; ++k, ++c) {
      int next =
          k + 1 == count ? end : geometry.alongOf(geometry.corner(0, static_cast<float>(k + 1) * module));
      next = start <= end ? std::clamp(next, edge, end) : std::clamp(next, end, edge);
      grid.column(row, c) = {edge, next};
      if (v > 0) grid.cells[row * grid.columnCount + c] = 1;
      edge = next;
    }
    geometry.advance(length);
  }
  // A shorter row ends in modules of no width at its last edge.
  for (; c < grid.columnCount; ++c) grid.column(row, c) = {edge, edge};
}

}  // namespace

gdi::ModuleGrid matrixGrid(StripGeometry& geometry, int columns, int rows, float module) {
  gdi::ModuleGrid grid(static_cast<size_t>(std::max(rows, 0)), static_cast<size_t>(std::max(columns, 0)),
                       false);
  grid.rowsAlongX = geometry.rowsAlongX();
  for (size_t i = 0; i < grid.rows.size(); ++i) {
    geometry.startRow(static_cast<int>(i));
    grid.rows[i] = rowSpan(geometry);
  }
  geometry.startRow(0);
  for (size_t j = 0; j < grid.columnCount; ++j, geometry.advance(module))
    grid.columns[j] = {geometry.alongOf(geometry.corner(0, 0)),
                       geometry.alongOf(geometry.corner(module, module))};
  return grid;
}

std::optional<gdi::ModuleGrid> runRowsGrid(StripGeometry& geometry, const ModuleRunRows& rows, float module,
                                           WinColor color) {
  std::vector<std::vector<long>> runs;
  runs.reserve(rows.size());
  size_t columns = 0;
  for (const std::string& row : rows) {
    runs.push_back(runValues(row));
    size_t modules = 0;
    for (const long v : runs.back()) modules += static_cast<size_t>(std::labs(v));
    columns = std::max(columns, modules);
    if (columns > kMaxCells) return std::nullopt;
  }
  if (rows.empty() || columns * rows.size() > kMaxCells) return std::nullopt;
  gdi::ModuleGrid grid(rows.size(), columns, true);
  grid.rowsAlongX = geometry.rowsAlongX();
  grid.colors.push_back(color);
  for (size_t i = 0; i < rows.size(); ++i) {
    geometry.startRow(static_cast<int>(i));
    grid.rows[i] = rowSpan(geometry);
    layRunRow(geometry, runs[i], module, i, grid);
  }
  if (sameColumnsInEveryRow(grid)) grid.columns.resize(columns);
  return grid;
}

}  // namespace qb::barcode
