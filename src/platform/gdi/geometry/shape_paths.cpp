/*
 * Turns a shape description and its box into a list of device-space points. shapePath insets the
 * box and branches on the kind: rectangles give their four corners, while curves are sampled by
 * appendArc, which roundRectPath calls once per corner. The last point is not joined back to the
 * first, so closing or filling the outline is left to the caller.
 */
#include "platform/gdi/geometry/shape_paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb::platform::gdi::paths {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// About one point per pixel of the curve, within sane bounds.
int stepsFor(double rx, double ry, double sweep) {
  // The larger radius makes this an upper bound of the arc length: a circle of radius 10 gives
  // ceil(62.83) = 63 steps.
  double length = std::max(rx, ry) * sweep;
  return std::clamp(static_cast<int>(std::ceil(length)), 4, 8192);
}

void appendArc(std::vector<QPointF>& out, double cx, double cy, double rx, double ry, double from,
               double sweep) {
  int steps = stepsFor(rx, ry, sweep);
  for (int i = 0; i <= steps; ++i) {
    double t = from + sweep * i / steps;
    // y grows downwards on the device: counter-clockwise as seen.
    out.emplace_back(cx + rx * std::cos(t), cy - ry * std::sin(t));
  }
}

double rayAngle(QPointF p, double cx, double cy, double rx, double ry) {
  // Scaling by the radii yields the ellipse parameter that appendArc takes, not the plain
  // geometric angle. A flat box divides by 1 instead of 0.
  double dx = (p.x() - cx) / (rx > 0 ? rx : 1), dy = (cy - p.y()) / (ry > 0 ? ry : 1);
  return std::atan2(dy, dx);
}

std::vector<QPointF> roundRectPath(Box b, double rx, double ry) {
  std::vector<QPointF> out;
  // An inset larger than the corner radius arrives negative and becomes a square corner.
  rx = std::clamp(rx, 0.0, (b.x1 - b.x0) / 2);
  ry = std::clamp(ry, 0.0, (b.y1 - b.y0) / 2);
  const double pi = std::numbers::pi;
  appendArc(out, b.x1 - rx, b.y0 + ry, rx, ry, 0, pi / 2);
  appendArc(out, b.x0 + rx, b.y0 + ry, rx, ry, pi / 2, pi / 2);
  appendArc(out, b.x0 + rx, b.y1 - ry, rx, ry, pi, pi / 2);
  appendArc(out, b.x1 - rx, b.y1 - ry, rx, ry, 3 * pi / 2, pi / 2);
  return out;
}

}  // namespace

std::vector<QPointF> shapePath(const ShapeSpec& spec, Box box, double inset) {
  // The rays of arcs belong to the original box's centre.
  const double ocx = (box.x0 + box.x1) / 2, ocy = (box.y0 + box.y1) / 2;
  const double orx = (box.x1 - box.x0) / 2, ory = (box.y1 - box.y0) / 2;
  Box b{box.x0 + inset, box.y0 + inset, box.x1 - inset, box.y1 - inset};
  if (b.x1 < b.x0 || b.y1 < b.y0) return {};
  const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  const double rx = (b.x1 - b.x0) / 2, ry = (b.y1 - b.y0) / 2;
  std::vector<QPointF> out;
  switch (spec.kind) {
    case Kind::Rectangle:
      out = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
      break;
    case Kind::Ellipse: {
      appendArc(out, cx, cy, rx, ry, 0, kTwoPi);
      // The sample at the full turn repeats the first point.
      out.pop_back();
      break;
    }
    case Kind::RoundRect:
      out = roundRectPath(b, spec.corner.x() / 2 - inset, spec.corner.y() / 2 - inset);
      break;
    case Kind::Arc:
    case Kind::Chord:
    case Kind::Pie: {
      double from = rayAngle(spec.start, ocx, ocy, orx, ory);
      double to = rayAngle(spec.end, ocx, ocy, orx, ory);
      // atan2 can put the end before the start: from 3π/4 to -3π/4 gives -3π/2, which one added
      // turn makes π/2. Equal rays become a full turn.
      double sweep = to - from;
      while (sweep <= 1e-12) sweep += kTwoPi;
      appendArc(out, cx, cy, rx, ry, from, sweep);
      if (spec.kind == Kind::Pie) out.emplace_back(cx, cy);
      break;
    }
  }
  return out;
}

}  // namespace qb::platform::gdi::paths
