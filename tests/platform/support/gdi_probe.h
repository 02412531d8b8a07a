#pragma once
// Helpers of the drawing-layer tests: small raster devices and ASCII views
// of their pixels.

#include <string>

#include "platform/gdi/raster/raster_dc.h"

namespace qb::platform::gdi::test {

// A device of the given size and depth, cleared to `background`.
RasterDc makeDc(int width, int height, Rgb background = 0xFFFFFF, int depth = 24);

// One character per pixel, rows joined by '\n': '.' white, '#' black,
// 'r' red, 'g' green, 'b' blue, '?' any other colour.
std::string ascii(const RasterDc& dc);

}  // namespace qb::platform::gdi::test
