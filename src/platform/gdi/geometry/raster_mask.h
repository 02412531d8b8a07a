#pragma once
// Coverage of one drawing call on a raster device: which pixels the pen,
// the pen's gaps and the brush touch, each pixel once, so that raster
// operations such as XOR apply exactly once per pixel.

#include <QPointF>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/gdi/geometry/geometry.h"
#include "platform/gdi/objects/pen.h"

namespace qb::platform::gdi::raster {

enum Coverage : uint8_t { kNone = 0, kPen = 1, kPenGap = 2, kBrush = 3 };

class CoverageMask {
 public:
  explicit CoverageMask(Rect bounds);
  const Rect& bounds() const { return bounds_; }
  // The first kind that reaches a pixel keeps it.
  void mark(int32_t x, int32_t y, Coverage kind) {
    if (x < bounds_.left || y < bounds_.top || x >= bounds_.right || y >= bounds_.bottom) return;
    uint8_t& cell = cells_[static_cast<size_t>(y - bounds_.top) * stride_ + (x - bounds_.left)];
    if (cell == kNone) cell = kind;
  }
  void markSpan(int32_t y, int32_t x0, int32_t x1, Coverage kind);
  Coverage at(int32_t x, int32_t y) const {
    return static_cast<Coverage>(cells_[static_cast<size_t>(y - bounds_.top) * stride_ + (x - bounds_.left)]);
  }
  // Row y's cells from the left bound on (index x - bounds().left).
  const uint8_t* row(int32_t y) const {
    return cells_.data() + static_cast<size_t>(y - bounds_.top) * stride_;
  }

 private:
  Rect bounds_;
  int32_t stride_;
  std::vector<uint8_t> cells_;
};

// Where a styled pen is in its dash pattern; runs on across the segments
// of one figure.
struct DashState {
  DashPattern pattern;
  int index = 0;      // current entry of the pattern
  int remaining = 0;  // pixels left in it
  Coverage next();
};
DashState startDash(PenStyle style);

// A one-pixel line from a to b (pixel coordinates), without b unless
// `withLast`.
void strokeThinLine(CoverageMask& mask, Point a, Point b, DashState& dash, bool withLast);
void strokeThinPolyline(CoverageMask& mask, const std::vector<Point>& points, bool closed, DashState& dash);
// A wide line through pixel centres, round at the ends and joints.
void strokeWidePolyline(CoverageMask& mask, const std::vector<QPointF>& points, bool closed, int32_t width);
// Polygons in edge coordinates (pixel (x, y) spans [x, x+1)); a pixel is in
// when its centre is inside by the even-odd rule over all rings.
void fillRings(CoverageMask& mask, const std::vector<std::vector<QPointF>>& rings, Coverage kind);
// The same pixels as runs [x0, x1) of the rows top to bottom - 1, each row
// left to right.
using SpanSink = std::function<void(int32_t y, int32_t x0, int32_t x1)>;
void ringSpans(const std::vector<std::vector<QPointF>>& rings, int32_t top, int32_t bottom,
               const SpanSink& sink);

// The pixels whose centres lie in the ellipse inscribed in a box of pixels,
// the box's right column and bottom row being pixels of the box too.
class EllipseCells {
 public:
  explicit EllipseCells(Rect box);
  bool inside(int32_t x, int32_t y) const {
    const double u = (x - cx_) / ra_, v = (y - cy_) / rb_;
    return u * u + v * v <= 1.0 + 1e-9;
  }
  // The inside pixels of row y within [lo, hi) as [first, second); empty
  // when none.
  std::pair<int32_t, int32_t> row(int32_t y, int32_t lo, int32_t hi) const;
  double centreX() const { return cx_; }
  double centreY() const { return cy_; }
  double radiusX() const { return ra_; }
  double radiusY() const { return rb_; }

 private:
  double cx_, cy_, ra_, rb_;
};

// Bounding box of points, grown by `margin`, in whole pixels.
Rect boundsOf(const std::vector<QPointF>& points, double margin);

}  // namespace qb::platform::gdi::raster
