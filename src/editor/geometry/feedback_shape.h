#pragma once
// One temporary outline of a gesture, drawn in the inverting mode straight
// onto the visible canvas: a frame, a segment, or the outline of an object
// being moved or resized. The same record holds, per moved object, its
// corners and points as offsets from the press position.
#include <cstdint>

#include "editor/geometry/canvas_coordinates.h"

namespace qb::editor {

struct FeedbackShape {
  // Canvas units, in gesture order (not normalised): a frame's or box's
  // corners, a segment's or line's ends.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The ObjectType of an object outline; 0 for frames and segments.
  std::int32_t kind = 0;
  // A polygon's vertices or a curve's control points (canvas units).
  PointList points;
  std::int32_t roughness = 0;
};

}  // namespace qb::editor
