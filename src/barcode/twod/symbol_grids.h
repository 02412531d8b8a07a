#pragma once
// The symbol drawers' modules as one grid, for canvases that fill a whole
// grid in one call: every edge where the drawers' fills of single modules
// or of runs put it, in canvas units, so that the grid fills the same
// pixels.

#include <optional>

#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/strip_geometry.h"
#include "platform/gdi/geometry/module_grid.h"

namespace qb::barcode {

// `rows` rows of `columns` square modules `module` units wide, their edges
// as a fill of each module gives them; every cell light.
platform::gdi::ModuleGrid matrixGrid(StripGeometry& geometry, int columns, int rows, float module);

// Run rows in strips of the geometry's thickness, dark runs in `color`;
// each row's column edges where the fills of its runs have them, the edges
// inside a run as modules laid from the run's start. None for rows too
// long for a grid.
std::optional<platform::gdi::ModuleGrid> runRowsGrid(StripGeometry& geometry, const ModuleRunRows& rows,
                                                     float module, WinColor color);

}  // namespace qb::barcode
