#pragma once
// Helpers shared by the drawing-surface tests.

#include <string>

#include "platform/gdi/pictures/dib.h"
#include "render/raster_surface.h"

namespace qb::render::test {

// A white 24-bit surface in pixel units.
RasterSurface whiteSurface(int32_t width, int32_t height, int depth = 24);
// Pixels of the bitmap that differ from `background`.
int countInk(const platform::gdi::Dib& dib, platform::gdi::Rgb background = 0xFFFFFF);
// A PNG file of the given size in one colour.
// A PNG of one colour; its density is Qt's default for images (that of the
// screen) unless `dotsPerMetre` gives one.
std::string pngBytes(int width, int height, platform::gdi::Rgb color, int dotsPerMetre = 0);
// Writes bytes to a file of the test's temporary folder; its path.
std::string writeTempFile(const std::string& name, const std::string& bytes);

}  // namespace qb::render::test
