#pragma once
// MaxiCode drawing: the 33 rows of module values as hexagons around the
// bullseye, at any of the four rotations.

#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/symbol_canvas.h"

namespace qb::barcode {

// The point-to-point height of a hexagon d wide across its flats, 2d / sqrt(3);
// rows of the symbol stand this less d / 12 apart.
float maxiCodeRowPitch(float d);

// One filled hexagon, flat sides left and right at rotations 0 and 180, top
// and bottom at 90 and 270; vertices truncated to whole canvas units.
void drawMaxiCodeHexagon(SymbolCanvas& canvas, float cx, float cy, float halfWidth, float halfHeight,
                         int rotation);

// rows: the MaxiCode rows of 30 values ("1" dark). Relies on the caller having
// set the fill colour to the bar colour and a solid brush.
void drawMaxiCode(SymbolCanvas& canvas, const ModuleRunRows& rows, const SymbolPlacement& placement);

}  // namespace qb::barcode
