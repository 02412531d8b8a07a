#pragma once
// Whether a point lies on an object, decided in one space (document units
// for the mouse) by one test per kind of shape. Every test answers a code:
// below kHitLimit is a hit, kMissCode never is.
#include <cstdint>

#include "document/label_document.h"
#include "editor/geometry/canvas_coordinates.h"

namespace qb::editor {

inline constexpr std::int32_t kMissCode = 0xFFFF;
inline constexpr std::int32_t kHitLimit = 100;
inline constexpr std::int32_t kEllipseHitCode = 2;
// A point nearer than this to a curve's smoothed polyline is on the curve.
inline constexpr std::int32_t kCurveReach = 150;

std::int32_t hitTestEllipse(std::int32_t x, std::int32_t y, FloatPoint corner1, FloatPoint corner2);
std::int32_t hitTestBox(std::int32_t x, std::int32_t y, FloatPoint corner1, FloatPoint corner2);
std::int32_t hitTestDiamond(std::int32_t x, std::int32_t y, FloatPoint corner1, FloatPoint corner2);
std::int32_t hitTestPolygon(std::int32_t x, std::int32_t y, const PointList& vertices);
// The distance from the point to the line through A and B, measured only
// inside the circle that has AB as its diameter (kMissCode elsewhere).
std::int32_t distanceToSegment(std::int32_t x, std::int32_t y, FloatPoint a, FloatPoint b);
std::int32_t hitTestCurve(std::int32_t x, std::int32_t y, const PointList& control, int roughness = 4);

// The test of the object's type at the document point. A two-dimensional
// code with its text shown is tested against its outer box when
// `outerBoxShift` is given: the stored box (canvas units over the zoom)
// moved by minus 100 times that offset (mm).
struct OuterBoxShift {
  float x = 0, y = 0;
};
std::int32_t objectHitCode(const document::LabelObject& object, IntPoint point,
                           const OuterBoxShift* outerBoxShift);

// Whether the mouse position (pixels) lies on object `index` (from 1),
// whatever its flags; false for an index outside the list.
bool isPointInObject(const document::LabelDocument& doc, const ViewTransform& view, std::int32_t x,
                     std::int32_t y, int index);

}  // namespace qb::editor
