#pragma once
// The resolution a drawing is produced at, carried by the context it is
// drawn on, so that drawings of different outputs (a preview on the screen,
// a page printed at 300 dpi) can be made at the same time.

#include <cstdint>

namespace qb::platform::gdi {

struct OutputResolution {
  // Printer units are dots of the pixel driver at pixelDriverDpi; with the
  // standard driver (false, 0) they are 0.01 mm.
  bool pixelDriver = false;
  std::int32_t pixelDriverDpi = 0;
  // Pixels per inch of the bitmap being drawn (page images, scratch bitmaps).
  std::int32_t dpi = 96;

  bool operator==(const OutputResolution&) const = default;
};

}  // namespace qb::platform::gdi
