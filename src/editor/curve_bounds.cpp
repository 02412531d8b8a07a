#include "editor/curve_bounds.h"

#include <algorithm>
#include <vector>

#include "render/curve_smoothing.h"

namespace qb::editor {

void setCurveBounds(document::LabelObject& o, int roughness) {
  const auto& points = o.curve.points;
  if (points.size() <= 2 || roughness <= 0) return;
  std::vector<render::CurvePoint> control;
  for (const document::DocPoint& p : points) control.push_back({p.x, p.y});
  std::vector<render::CurvePoint> curve = render::smoothedCurve(control, roughness);
  if (curve.empty()) return;
  auto [minX, maxX] = std::minmax_element(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.y < b.y; });
  o.points[0] = {float(minX->x), float(minY->y)};
  o.points[1] = {float(maxX->x), float(maxY->y)};
}

}  // namespace qb::editor
