#pragma once
// The box of a two-dimensional code follows its symbol: the designer's
// canvas gives the object its symbol's extent from its first corner each
// time the code's data or options change, and so whenever a label opens.
// The printed page lays a turned symbol out from the corner its rotation
// draws from, so a label printed from the command line must have its boxes
// measured as the designer measures them on open: a box larger than its
// symbol in the file (a file written elsewhere, a bound code whose first
// record changed since the save) would put a turned code elsewhere.

#include "document/label_document.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/canvas/display_values.h"

namespace qb::render {

// Sets `stored`'s second corner to its first plus `symbol`'s extent at
// `moduleMils` and `rotation` (0.01 mm); false, the box as it was, for a
// symbol that has no such extent (MaxiCode keeps the box it was given).
bool fitCode2DBox(document::LabelObject& stored, const EncodedSymbol& symbol, float moduleMils, int rotation);

// What the canvas's first redraw of an opened label does to its codes,
// without a canvas: every shown two-dimensional code is encoded from the
// value it shows at design time, its success kept in `runtimeFlag`, and its
// box fitted to the symbol.
void fitCode2DBoxes(document::LabelDocument& document, const DisplayValueContext& context);

}  // namespace qb::render
