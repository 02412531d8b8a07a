#pragma once
// The rulers beside the design canvas: millimetre ticks aligned with the
// label page at the zoom and scroll offset, labelled every 10 mm (every
// 50 mm at zoom 0.7 and below) in millimetres or centimetres.

#include <string>
#include <vector>

#include "render/canvas/canvas_surface.h"

namespace qb::render {

struct RulerTick {
  int position = 0;  // along the ruler, canvas units
  int from = 0;      // across: where the tick starts; it ends at the ruler's depth
  bool labelled = false;
  std::string label;
};

// `length` and `depth` are the ruler's drawable size along and across it
// (canvas units); `offsetMm` is rulerOrigin + scroll offset on its axis;
// `unitDisplay` 1 labels in millimetres, 2 in centimetres.
std::vector<RulerTick> rulerTicks(double zoom, double offsetMm, int length, int depth, int unitDisplay);

// The font size (points) at which "888" fills 0.6 of the ruler's depth.
int fitRulerFont(CanvasSurface& buffer, int depth);

// Draws one ruler on its buffer (already the ruler's size), with the font
// size `fontSize` found by fitRulerFont.
void drawRuler(CanvasSurface& buffer, bool vertical, double zoom, double offsetMm, int unitDisplay,
               int fontSize);

}  // namespace qb::render
