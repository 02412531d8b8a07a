/*
 * Sets a curve object's two corners to its smoothed line's bounds; the control points must already
 * be in the object.
 */
#include "editor/geometry/curve_bounds.h"

#include <optional>

#include "editor/geometry/shape_points.h"

namespace qb::editor {

void setCurveBounds(document::LabelObject& o, int roughness) {
  if (roughness <= 0) return;
  const std::optional<DragBox> box = computeCurveBounds(o.curve().points, roughness);
  if (!box) return;
  o.points[0] = {box->x1, box->y1};
  o.points[1] = {box->x2, box->y2};
}

}  // namespace qb::editor
