#pragma once
// Rectangles that are the modules of a two-dimensional code: a batch of
// fills whose every edge lies on one square grid is the same area as a
// one-bit picture of that grid, which a page says in a fraction of the
// bytes (a QR Code's 165 rectangles become one mask of its modules).

#include <QRect>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qb::platform::gdi {

struct ModuleMask {
  QRect area;      // device pixels the mask covers
  int module = 0;  // pixels per module, across and down
  int columns = 0, rows = 0;
  std::vector<uint8_t> bits;  // rows top first, each padded to a byte; 1 = filled
};

// The mask that covers exactly the union of `rects` (device pixels), or
// none when they are not whole pixels on one square grid of two pixels or
// more, or too few for a mask to pay.
std::optional<ModuleMask> moduleMaskOf(std::span<const QRectF> rects);

}  // namespace qb::platform::gdi
