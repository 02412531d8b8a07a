#include "barcode/twod/symbol_drawers.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "barcode/twod/strip_geometry.h"
#include "barcode/twod/symbol_grids.h"
#include "platform/numbers.h"

namespace qb::barcode {
namespace {

using platform::truncToInt;

void drawRuns(SymbolCanvas& canvas, const ModuleRunRows& rows, float thickness,
              const SymbolPlacement& placement) {
  paintSymbolBackground(canvas, placement);
  const float d = placement.moduleUnits();
  StripGeometry geometry(placement, thickness);
  if (canvas.drawsModuleGrids()) {
    if (std::optional<platform::gdi::ModuleGrid> grid = runRowsGrid(geometry, rows, d, placement.barColor)) {
      if (!grid->empty()) canvas.fillModules(*grid);
      return;
    }
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    geometry.startRow(static_cast<int>(k));
    for (const long v : runValues(rows[k])) {
      float length = static_cast<float>(std::labs(v)) * d;
      if (v > 0) geometry.fillPiece(canvas, length);
      geometry.advance(length);
    }
  }
}

void fillSquareModule(SymbolCanvas& canvas, const StripGeometry& geometry, float d, WinColor color) {
  canvas.setFillColor(color);
  canvas.setPenWidth(0);
  canvas.setBrushStyle(BrushStyle::Solid);
  geometry.fillPiece(canvas, d);
}

// A 7 x 7 finder painted as a ring one module wide around a disc three
// modules across, both centred 3.5 modules from the finder's corner.
void drawFinderRings(SymbolCanvas& canvas, const StripGeometry& geometry, float d, WinColor color) {
  canvas.setPenWidth(truncToInt(d));
  canvas.setPenColor(color);
  canvas.setBrushStyle(BrushStyle::Hollow);
  CanvasPoint a = geometry.corner(0.5f * d, 0.5f * d);
  CanvasPoint b = geometry.corner(6.5f * d, 6.5f * d);
  canvas.drawEllipse(a.x, a.y, b.x, b.y);
  canvas.setPenWidth(0);
  canvas.setBrushStyle(BrushStyle::Solid);
  a = geometry.corner(2.0f * d, 2.0f * d);
  b = geometry.corner(5.0f * d, 5.0f * d);
  canvas.drawEllipse(a.x, a.y, b.x, b.y);
}

// A dark module of a matrix with the colour and finder flag it is drawn
// with: the picker is asked once a module, in the matrix's order, whatever
// the canvas (it may draw random colours).
struct PickedModule {
  int row = 0, column = 0;
  WinColor color = 0;
  int flag = 0;
};

std::vector<PickedModule> pickModules(std::span<const uint8_t> matrix, int width, int rows,
                                      const SymbolPlacement& placement, const MulticolorPicker& picker) {
  std::vector<PickedModule> picked;
  int flag = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < width; ++j) {
      if (matrix[static_cast<size_t>(i * width + j)] != 1) continue;
      const WinColor color =
          picker ? picker(j + 1, i + 1, placement.barColor, width, flag) : placement.barColor;
      picked.push_back({i, j, color, flag});
    }
  return picked;
}

// Module by module, the geometry walking the matrix as the fills need it.
void drawPickedModules(SymbolCanvas& canvas, const std::vector<PickedModule>& picked, int width, float d,
                       StripGeometry& geometry) {
  auto next = picked.begin();
  while (next != picked.end()) {
    const int row = next->row;
    geometry.startRow(row);
    for (int j = 0; j < width && next != picked.end() && next->row == row; ++j, geometry.advance(d)) {
      if (next->column != j) continue;
      canvas.setFillColor(next->color);
      if (next->flag == 1)
        drawFinderRings(canvas, geometry, d, next->color);
      else if (next->flag != 2)
        fillSquareModule(canvas, geometry, d, next->color);
      ++next;
    }
  }
}

// The modules as one grid, the finders the picker makes rings drawn after
// it (no module of the grid lies in a finder), the pen and brush then set as
// the last module drawn one by one would have left them; false, with
// nothing drawn, for more colours than a grid holds.
bool fillPickedGrid(SymbolCanvas& canvas, const std::vector<PickedModule>& picked, int width, int rows,
                    float d, StripGeometry& geometry) {
  platform::gdi::ModuleGrid grid = matrixGrid(geometry, width, rows, d);
  for (const PickedModule& m : picked)
    if (m.flag == 0 && !grid.setDark(static_cast<size_t>(m.row), static_cast<size_t>(m.column), m.color))
      return false;
  if (!grid.empty()) canvas.fillModules(grid);
  for (const PickedModule& m : picked) {
    if (m.flag != 1) continue;
    geometry.startRow(m.row);
    for (int j = 0; j < m.column; ++j) geometry.advance(d);
    canvas.setFillColor(m.color);
    drawFinderRings(canvas, geometry, d, m.color);
  }
  canvas.setFillColor(picked.back().color);
  canvas.setPenWidth(0);
  canvas.setBrushStyle(BrushStyle::Solid);
  return true;
}

// A matrix of one colour as a grid straight from its bytes, the pen and
// brush then set as the last module's fill would have left them.
void fillOneColourGrid(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int width, int rows,
                       const SymbolPlacement& placement) {
  const float d = placement.moduleUnits();
  StripGeometry geometry(placement, d);
  platform::gdi::ModuleGrid grid = matrixGrid(geometry, width, rows, d);
  grid.colors.push_back(placement.barColor);
  bool any = false;
  for (size_t i = 0; i < grid.cells.size(); ++i) {
    grid.cells[i] = matrix[i] == 1 ? 1 : 0;
    any = any || grid.cells[i];
  }
  if (!any) return;
  canvas.fillModules(grid);
  canvas.setFillColor(placement.barColor);
  canvas.setPenWidth(0);
  canvas.setBrushStyle(BrushStyle::Solid);
}

void drawMatrix(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int width, int rows,
                const SymbolPlacement& placement, const MulticolorPicker& picker) {
  paintSymbolBackground(canvas, placement);
  if (!picker && canvas.drawsModuleGrids()) return fillOneColourGrid(canvas, matrix, width, rows, placement);
  const std::vector<PickedModule> picked = pickModules(matrix, width, rows, placement, picker);
  if (picked.empty()) return;
  const float d = placement.moduleUnits();
  StripGeometry geometry(placement, d);
  if (canvas.drawsModuleGrids() && fillPickedGrid(canvas, picked, width, rows, d, geometry)) return;
  drawPickedModules(canvas, picked, width, d, geometry);
}

}  // namespace

void drawRunRowsSymbol(SymbolCanvas& canvas, const ModuleRunRows& rows, int rowHeight,
                       const SymbolPlacement& placement) {
  drawRuns(canvas, rows, static_cast<float>(rowHeight) * placement.moduleUnits(), placement);
}

void drawRunRowsMatrix(SymbolCanvas& canvas, const ModuleRunRows& rows, const SymbolPlacement& placement) {
  drawRuns(canvas, rows, placement.moduleUnits(), placement);
}

void drawModuleMatrix(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int side,
                      const SymbolPlacement& placement, const MulticolorPicker& picker) {
  drawMatrix(canvas, matrix, side, side, placement, picker);
}

void drawModuleMatrixRect(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int width, int rows,
                          const SymbolPlacement& placement) {
  drawMatrix(canvas, matrix, width, rows, placement, {});
}

}  // namespace qb::barcode
