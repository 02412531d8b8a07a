#pragma once
// The modules of a two-dimensional code as one-bit pictures: a page says a
// grid of modules in a picture of a bit per module (a QR Code's 165
// rectangles become one mask of its modules), or of a bit per pixel along
// an axis whose modules are not all as wide.

#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/geometry/module_grid.h"
#include "platform/gdi/objects/color.h"

namespace qb::platform::gdi {

struct ModuleMask {
  QRect area;  // device pixels the mask covers
  int columns = 0, rows = 0;
  std::vector<uint8_t> bits;  // rows top first, each padded to a byte; 1 = filled
  Rgb color = 0;
};

// One mask per colour of `deviceGrid` (spans in device pixels, each from
// its lower edge to its higher one) that together fill exactly the pixels
// its modules fill, a later module's colour staying where two share a
// pixel; none when the grid is too large for pictures.
std::optional<std::vector<ModuleMask>> moduleMasksOf(const ModuleGrid& deviceGrid);

}  // namespace qb::platform::gdi
