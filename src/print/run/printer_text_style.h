#pragma once
// The drawing properties a printer surface starts with before the renderers
// draw on it.

#include "render/barcode/output_units.h"
#include "render/canvas_draw_style.h"
#include "render/vector_surface.h"

namespace qb::print {

// Writes the nine drawing properties of `surface`: each given value, else
// its default (solid pen 0 wide in black, copy mode, a white solid brush,
// black text on no background, 9 points of the default face). A pen width
// is given in mm and follows the pixel driver of `units`.
void applyPrinterTextStyle(render::VectorSurface& surface, const render::CanvasDrawStyleChange& style,
                           const render::OutputResolution& units);

}  // namespace qb::print
