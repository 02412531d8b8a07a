#pragma once
// The smoothing of a curve's control points into the short segments that
// every device draws: interior points repeated four times, then passes of
// midpoints between neighbours, the end points never moving.

#include <span>
#include <vector>

namespace qb::render {

struct CurvePoint {
  double x = 0;
  double y = 0;
};

// The points of the open polyline to draw for control points `points` at
// roughness r (r > 0; floor(200 / r) passes): none below two points, the
// two points themselves for two.
std::vector<CurvePoint> smoothedCurve(std::span<const CurvePoint> points, double roughness);

}  // namespace qb::render
