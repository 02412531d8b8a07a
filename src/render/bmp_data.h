#pragma once
// BMP file data of a bitmap: file header, information header, colour table
// (4 × 2^bits bytes up to 8 bits per pixel) and the rows bottom-up, at the
// bitmap's size or stretched to another, with a chosen resolution.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/pictures/dib.h"

namespace qb::render {

// The bitmap at another size, rows and columns dropped or repeated (never
// blended); a copy when the size is its own. Empty when it cannot be made.
std::optional<platform::gdi::Dib> resizedDib(const platform::gdi::Dib& dib, int32_t width, int32_t height);

// A whole BMP file of the bitmap with the given pixels per metre.
std::vector<uint8_t> bmpFileBytes(const platform::gdi::Dib& dib, int32_t xPelsPerMeter,
                                  int32_t yPelsPerMeter);

// The size a read-out or an encoding asks for: nullopt when both are given
// as 0; a size not given or 0 is the bitmap's own.
struct PixelSize {
  int32_t width = 0;
  int32_t height = 0;
};
std::optional<PixelSize> requestedSize(std::optional<int32_t> width, std::optional<int32_t> height,
                                       const platform::gdi::Dib& dib);

}  // namespace qb::render
