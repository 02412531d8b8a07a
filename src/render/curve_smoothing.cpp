/*
 * Turns control points into a dense polyline by repeated midpoint averaging, which rounds the
 * corners.
 */
#include "render/curve_smoothing.h"

#include <cmath>

namespace qb::render {

std::vector<CurvePoint> smoothedCurve(std::span<const CurvePoint> points, double roughness) {
  if (points.size() < 2) return {};
  if (points.size() == 2) return {points.begin(), points.end()};
  std::vector<CurvePoint> list;
  for (size_t i = 0; i < points.size(); ++i) {
    const bool interior = i > 0 && i + 1 < points.size();
    // The repeats hold the curve close to each interior point, since midpoints between equal
    // copies do not move.
    list.insert(list.end(), interior ? 4 : 1, points[i]);
  }
  // Each pass adds one point: three control points start as 6, and roughness 30 gives 6 passes, so
  // 12 result.
  const int passes = static_cast<int>(std::floor(200 / roughness));
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<CurvePoint> next;
    next.reserve(list.size() + 1);
    next.push_back(list.front());
    for (size_t i = 0; i + 1 < list.size(); ++i)
      next.push_back({(list[i].x + list[i + 1].x) / 2, (list[i].y + list[i + 1].y) / 2});
    next.push_back(list.back());
    list = std::move(next);
  }
  return list;
}

}  // namespace qb::render
