#pragma once
// A two-colour linear gradient over a rectangle of a device context in one
// of the eight directions of a gradient box (1 top to bottom, 2 left to
// right, 3 top left to bottom right, 4 top right to bottom left, 5 bottom to
// top, 6 right to left, 7 bottom right to top left, 8 bottom left to top
// right), colour 1 at the start.

#include <cstdint>

#include "platform/gdi/device/device_context.h"
#include "platform/gdi/objects/color.h"

namespace qb::render {

// Draws nothing for a direction outside 1-8.
void fillDirectionalGradient(platform::gdi::DeviceContext& dc, int32_t x, int32_t y, int32_t width,
                             int32_t height, int direction, platform::gdi::Rgb color1,
                             platform::gdi::Rgb color2);

}  // namespace qb::render
