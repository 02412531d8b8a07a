/*
 * Turns lines, polylines, polygons and ellipses into sets of device pixels. Strokes and fills
 * write into a mask where the first kind to reach a pixel wins, so an outline must be marked
 * before the fill it should cover. ringSpans and EllipseCells only compute runs of pixels, and
 * fillRings is the link that passes such runs to the mask. One DashState passed through successive
 * thin lines carries the pattern across their joints.
 */
#include "platform/gdi/geometry/raster_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qb::platform::gdi::raster {

// Empty or inverted bounds become a zero rectangle, so no negative width reaches the allocation
// and marks are all rejected.
CoverageMask::CoverageMask(Rect bounds) : bounds_(bounds.isEmpty() ? Rect{} : bounds) {
  stride_ = bounds_.width();
  cells_.assign(static_cast<size_t>(stride_) * bounds_.height(), kNone);
}

void CoverageMask::markSpan(int32_t y, int32_t x0, int32_t x1, Coverage kind) {
  if (y < bounds_.top || y >= bounds_.bottom) return;
  x0 = std::max(x0, bounds_.left);
  x1 = std::min(x1, bounds_.right);
  // Offset by the left bound so that row[x] takes a device x directly.
  uint8_t* row = cells_.data() + static_cast<size_t>(y - bounds_.top) * stride_ - bounds_.left;
  for (int32_t x = x0; x < x1; ++x) {
    if (row[x] == kNone) row[x] = kind;
  }
}

// Even entries draw and odd ones are gaps: lengths {3, 1} give three pen pixels, one gap, then
// repeat. An empty pattern is a solid pen.
Coverage DashState::next() {
  if (pattern.count == 0) return kPen;
  if (remaining == 0) {
    index = (index + 1) % pattern.count;
    remaining = pattern.lengths[index];
  }
  --remaining;
  return (index % 2 == 0) ? kPen : kPenGap;
}

DashState startDash(PenStyle style) {
  DashState dash;
  dash.pattern = dashPattern(style);
  dash.index = 0;
  // Loaded up front, because next() on a remaining count of 0 would move on and begin with the
  // first gap.
  dash.remaining = dash.pattern.count ? dash.pattern.lengths[0] : 0;
  return dash;
}

namespace {

// Clips a segment to a box with a margin so that a line far outside the
// device does not walk billions of pixels; segments inside are untouched,
// so their pixels and dash phase stay exact.
bool clipFar(const Rect& box, double& x0, double& y0, double& x1, double& y1) {
  const double margin = 4096;
  const double l = box.left - margin, t = box.top - margin, r = box.right + margin, b = box.bottom + margin;
  auto inside = [&](double x, double y) { return x >= l && x <= r && y >= t && y <= b; };
  if (inside(x0, y0) && inside(x1, y1)) return true;
  // Liang-Barsky.
  double dx = x1 - x0, dy = y1 - y0, u0 = 0, u1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - l, r - x0, y0 - t, b - y0};
  // p < 0 means the line enters across that side, p > 0 that it leaves; the latest entry and
  // earliest exit bound the visible part. For a box from x = 0 to 100, a level line from -100000
  // to 100000 is cut to -4096 through 4196.
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double u = q[i] / p[i];
    if (p[i] < 0)
      u0 = std::max(u0, u);
    else
      u1 = std::min(u1, u);
  }
  if (u0 > u1) return false;
  double nx0 = x0 + u0 * dx, ny0 = y0 + u0 * dy, nx1 = x0 + u1 * dx, ny1 = y0 + u1 * dy;
  x0 = nx0;
  y0 = ny0;
  x1 = nx1;
  y1 = ny1;
  return true;
}

}  // namespace

void strokeThinLine(CoverageMask& mask, Point a, Point b, DashState& dash, bool withLast) {
  double fx0 = a.x, fy0 = a.y, fx1 = b.x, fy1 = b.y;
  if (!clipFar(mask.bounds(), fx0, fy0, fx1, fy1)) return;
  int32_t x0 = static_cast<int32_t>(std::lround(fx0)), y0 = static_cast<int32_t>(std::lround(fy0));
  const int32_t x1 = static_cast<int32_t>(std::lround(fx1)), y1 = static_cast<int32_t>(std::lround(fy1));
  // Bresenham's algorithm, x-major or y-major.
  const int64_t dx = std::llabs(int64_t{x1} - x0), dy = -std::llabs(int64_t{y1} - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // dy is held negative, so the error starts at dx - |dy|. From (0, 0) to (3, 1) it starts at 2
  // and visits (0, 0), (1, 0), (2, 1) and (3, 1).
  int64_t err = dx + dy;
  while (true) {
    bool last = x0 == x1 && y0 == y1;
    if (last && !withLast) break;
    // The dash advances even for pixels the mask rejects, so the pattern does not depend on where
    // the bounds cut the line.
    mask.mark(x0, y0, dash.next());
    if (last) break;
    int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void strokeThinPolyline(CoverageMask& mask, const std::vector<Point>& points, bool closed, DashState& dash) {
  if (points.empty()) return;
  // Each segment omits its end, which the next one draws as its start; a shared vertex thus uses
  // up one dash pixel. An open polyline leaves out its final point.
  for (size_t i = 1; i < points.size(); ++i) strokeThinLine(mask, points[i - 1], points[i], dash, false);
  if (closed && points.size() > 1) {
    strokeThinLine(mask, points.back(), points.front(), dash, false);
  } else if (closed) {
    mask.mark(points[0].x, points[0].y, dash.next());
  }
}

Rect boundsOf(const std::vector<QPointF>& points, double margin) {
  if (points.empty()) return Rect{};
  double l = std::numeric_limits<double>::max(), t = l, r = -l, b = -l;
  for (const QPointF& p : points) {
    l = std::min(l, p.x());
    t = std::min(t, p.y());
    r = std::max(r, p.x());
    b = std::max(b, p.y());
  }
  // Limits values before the cast, with room for the + 1 that makes right and bottom exclusive.
  auto clamp = [](double v) { return static_cast<int32_t>(std::clamp(v, -1e9, 1e9)); };
  return Rect{clamp(std::floor(l - margin)), clamp(std::floor(t - margin)), clamp(std::ceil(r + margin)) + 1,
              clamp(std::ceil(b + margin)) + 1};
}

void strokeWidePolyline(CoverageMask& mask, const std::vector<QPointF>& points, bool closed, int32_t width) {
  if (points.empty()) return;
  // Even widths have no pixel centre in their middle: the band moves half a
  // pixel right and down, and a pixel is in when its centre lies within
  // width / 2 of the centre line.
  const double shift = (width % 2 == 0) ? 0.5 : 0.0;
  const double half = width / 2.0 - 0.5;
  // Compared with squared distances; the tiny addition admits pixels exactly on the limit. Width 2
  // gives 0.5, so a single point covers 2 × 2 pixels; width 3 gives 1.25, a plus of five.
  const double limit = half * half + 0.25 + 1e-9;
  std::vector<QPointF> pts = points;
  if (closed && pts.size() > 1) pts.push_back(pts.front());
  // A lone point becomes a segment of zero length, drawn as a dot because u stays 0 below.
  if (pts.size() == 1) pts.push_back(pts.front());
  const Rect& clip = mask.bounds();
  for (size_t i = 1; i < pts.size(); ++i) {
    QPointF a = pts[i - 1] + QPointF(shift, shift), b = pts[i] + QPointF(shift, shift);
    Rect box = intersected(boundsOf({a, b}, width / 2.0 + 1), clip);
    const double vx = b.x() - a.x(), vy = b.y() - a.y(), len2 = vx * vx + vy * vy;
    for (int32_t y = box.top; y < box.bottom; ++y) {
      for (int32_t x = box.left; x < box.right; ++x) {
        double px = x - a.x(), py = y - a.y();
        // Clamping the projection to the segment measures pixels beyond an end from the end point
        // itself, which rounds caps and joints.
        double u = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
        double ex = px - u * vx, ey = py - u * vy;
        if (ex * ex + ey * ey <= limit) mask.mark(x, y, kPen);
      }
    }
  }
}

void ringSpans(const std::vector<std::vector<QPointF>>& rings, int32_t top, int32_t bottom,
               const SpanSink& sink) {
  std::vector<double> crossings;
  for (int32_t y = top; y < bottom; ++y) {
    const double yc = y + 0.5;
    crossings.clear();
    for (const auto& ring : rings) {
      const size_t n = ring.size();
      for (size_t i = 0; i < n; ++i) {
        const QPointF& p = ring[i];
        const QPointF& q = ring[(i + 1) % n];
        // Counts one end of an edge but not the other, so a vertex on the scan line is not counted
        // twice where an outline passes through it. Horizontal edges never qualify, which also
        // keeps the division below from meeting zero.
        if ((p.y() <= yc && q.y() > yc) || (q.y() <= yc && p.y() > yc)) {
          crossings.push_back(p.x() + (yc - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
        }
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as entry and exit, which is the even-odd rule: a ring inside
    // another cuts a hole.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixel x is in when its centre x + 0.5 lies in [a, b).
      double a = std::clamp(crossings[i], -1e9, 1e9), b = std::clamp(crossings[i + 1], -1e9, 1e9);
      // Crossings at 2.5 and 5.5 give pixels 2, 3 and 4; the centre at 5.5 belongs to whatever
      // starts there, so shapes sharing an edge do not overlap.
      int32_t x0 = static_cast<int32_t>(std::ceil(a - 0.5));
      int32_t x1 = static_cast<int32_t>(std::ceil(b - 0.5));
      if (x0 < x1) sink(y, x0, x1);
    }
  }
}

void fillRings(CoverageMask& mask, const std::vector<std::vector<QPointF>>& rings, Coverage kind) {
  // Only rows are limited here; markSpan cuts the columns.
  const Rect& clip = mask.bounds();
  ringSpans(rings, clip.top, clip.bottom,
            [&](int32_t y, int32_t x0, int32_t x1) { mask.markSpan(y, x0, x1, kind); });
}

// Centres are in pixel indices, hence the - 1: a box from 0 to 4 has pixels 0 to 3 and centre 1.5.
// The minimum radius of 0.5 keeps inside() from dividing by zero.
EllipseCells::EllipseCells(Rect box)
    : cx_((double(box.left) + box.right - 1) / 2.0),
      cy_((double(box.top) + box.bottom - 1) / 2.0),
      ra_(std::max(box.width() / 2.0, 0.5)),
      rb_(std::max(box.height() / 2.0, 0.5)) {}

std::pair<int32_t, int32_t> EllipseCells::row(int32_t y, int32_t lo, int32_t hi) const {
  const double v = (y - cy_) / rb_;
  const double rest = 1.0 + 1e-9 - v * v;
  if (rest < 0 || lo >= hi) return {0, 0};
  // A first guess from the equation, then settled by the exact test so that
  // rows agree with inside() pixel for pixel; the steps stay few, and
  // within [lo, hi) whatever the ellipse's size.
  const double half = ra_ * std::sqrt(rest);
  auto within = [&](double x) { return static_cast<int32_t>(std::clamp(x, double(lo), double(hi))); };
  // In a 4 × 4 box at the origin, row 0 has half = 1.32 around 1.5, so the guess is [1, 3), and
  // the exact test confirms pixels 1 and 2.
  int32_t from = within(std::ceil(cx_ - half)), to = within(std::floor(cx_ + half) + 1);
  while (from < hi && !inside(from, y)) ++from;
  while (from > lo && inside(from - 1, y)) --from;
  // Holds the end at or after the start, so an empty row settles as from == to.
  to = std::max(to, from);
  while (to > from && !inside(to - 1, y)) --to;
  while (to < hi && to > from && inside(to, y)) ++to;
  if (from >= to) return {0, 0};
  return {from, to};
}

}  // namespace qb::platform::gdi::raster
