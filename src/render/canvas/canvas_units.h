#pragma once
// Conversion between the canvases' logical units (0.01 mm, y growing
// downwards) and their pixels, on the reference screen the canvases measure
// on. Every canvas that shows a label (the design canvas, its rulers, the
// previews) converts through here.
#include <cstdint>

#include "platform/gdi/geometry/mapping.h"

namespace qb::render {

enum class CanvasConversion {
  LogicalToPixelsX = 1,
  LogicalToPixelsY = 2,
  PixelsToLogicalX = 3,
  PixelsToLogicalY = 4,
};

std::int32_t convertCanvasUnits(std::int32_t value, CanvasConversion code);

// The canvas's metric mapping: 0.01 mm per logical unit on both axes.
const platform::gdi::Mapping& canvasMapping();

// Pixels per 0.01 mm of canvas on the reference screen (96 / 2540).
double canvasPixelsPerUnit();

}  // namespace qb::render
