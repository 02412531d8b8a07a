#include "barcode/twod/symbol_grids.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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

// No run starts or ends at this module's edge.
constexpr int kNoEdge = std::numeric_limits<int>::min();

// A row's run edges: edges[c] the edge before module c wherever a run
// starts or ends (as the run's fill has it), kNoEdge elsewhere; the
// modules the row's runs cover.
size_t runEdges(StripGeometry& geometry, const std::vector<long>& runs, float module,
                std::vector<int>& edges) {
  std::fill(edges.begin(), edges.end(), kNoEdge);
  size_t c = 0;
  edges[0] = geometry.alongOf(geometry.corner(0, 0));
  for (const long v : runs) {
    const float length = static_cast<float>(std::labs(v)) * module;
    c = std::min(c + static_cast<size_t>(std::labs(v)), edges.size() - 1);
    edges[c] = geometry.alongOf(geometry.corner(geometry.thickness(), length));
    geometry.advance(length);
  }
  return c;
}

// A row's every module edge: its runs' own, and inside a run (where no fill
// shows it) the edge another row's runs have there when it lies within the
// run, else the run's length shared out evenly; so that rows agree wherever
// their fills let them.
void fillInnerEdges(std::vector<int>& edges, const std::vector<int>& known, size_t covered) {
  size_t from = 0;
  for (size_t to = 1; to <= covered; ++to) {
    if (edges[to] == kNoEdge) continue;
    const int64_t a = edges[from], b = edges[to];
    for (size_t c = from + 1; c < to; ++c) {
      const int k = known[c];
      edges[c] = k != kNoEdge && k >= std::min(a, b) && k <= std::max(a, b)
                     ? k
                     : static_cast<int>(a + (b - a) * static_cast<int64_t>(c - from) /
                                                static_cast<int64_t>(to - from));
    }
    from = to;
  }
  // A shorter row ends in modules of no width at its last edge.
  for (size_t c = covered + 1; c < edges.size(); ++c) edges[c] = edges[covered];
}

void layRow(const std::vector<long>& runs, const std::vector<int>& edges, size_t row, gdi::ModuleGrid& grid) {
  size_t c = 0;
  for (const long v : runs)
    for (long k = std::labs(v); k > 0 && c < grid.columnCount; --k, ++c)
      if (v > 0) grid.cells[row * grid.columnCount + c] = 1;
  for (c = 0; c < grid.columnCount; ++c) grid.column(row, c) = {edges[c], edges[c + 1]};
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
  std::vector<std::vector<int>> edges(rows.size(), std::vector<int>(columns + 1));
  std::vector<size_t> covered(rows.size());
  std::vector<int> known(columns + 1, kNoEdge);
  for (size_t i = 0; i < rows.size(); ++i) {
    geometry.startRow(static_cast<int>(i));
    grid.rows[i] = rowSpan(geometry);
    covered[i] = runEdges(geometry, runs[i], module, edges[i]);
    for (size_t c = 0; c <= columns; ++c)
      if (known[c] == kNoEdge) known[c] = edges[i][c];
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    fillInnerEdges(edges[i], known, covered[i]);
    layRow(runs[i], edges[i], i, grid);
  }
  if (sameColumnsInEveryRow(grid)) grid.columns.resize(columns);
  return grid;
}

}  // namespace qb::barcode
