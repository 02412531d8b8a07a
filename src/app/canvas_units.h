#pragma once
// Conversion between the design canvas's logical units (0.01 mm, y growing
// downwards) and its pixels, on the reference screen the canvas measures on.
#include <cstdint>

namespace qb::app {

enum class CanvasConversion {
  LogicalToPixelsX = 1,
  LogicalToPixelsY = 2,
  PixelsToLogicalX = 3,
  PixelsToLogicalY = 4,
};

std::int32_t convertCanvasUnits(std::int32_t value, CanvasConversion code);

}  // namespace qb::app
