#include "editor/geometry/hit_tests.h"

#include <cmath>
#include <vector>

#include "editor/geometry/shape_points.h"
#include "platform/gdi/geometry/clip_region.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

using document::ObjectType;
using platform::truncToInt;
namespace gdi = platform::gdi;

constexpr double kTolerance = 1e-7;

bool between(double v, double a, double b) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  return v - lo >= -kTolerance && v - hi <= kTolerance;
}

// The alternate (even-odd) region of the flat integer list, as the
// platform's polygon regions fill it.
bool insideRegion(std::int32_t x, std::int32_t y, const std::vector<std::int32_t>& flat) {
  std::vector<gdi::Point> points;
  for (size_t i = 0; i + 1 < flat.size(); i += 2) points.push_back({flat[i], flat[i + 1]});
  if (points.size() < 3) return false;
  return gdi::ClipRegion::polygon(points).contains(x, y);
}

}  // namespace

std::int32_t hitTestEllipse(std::int32_t x, std::int32_t y, FloatPoint c1, FloatPoint c2) {
  const double rx = (double(c2.x) - c1.x) / 2, ry = (double(c2.y) - c1.y) / 2;
  const double dx = truncToInt(x - (c1.x + rx)), dy = truncToInt(y - (c1.y + ry));
  const double a = truncToInt(rx), b = truncToInt(ry);
  // A half axis that truncates to 0 leaves the ellipse as the segment along
  // the other axis: only points on it are inside.
  if (a == 0 || b == 0) {
    const bool onSegment =
        (a == 0 ? dx == 0 && std::fabs(dy) <= std::fabs(b) : dy == 0 && std::fabs(dx) <= std::fabs(a));
    return onSegment ? kEllipseHitCode : kMissCode;
  }
  const double v = dx * dx / (a * a) + dy * dy / (b * b);
  return v - 1 <= kTolerance ? kEllipseHitCode : kMissCode;
}

std::int32_t hitTestBox(std::int32_t x, std::int32_t y, FloatPoint c1, FloatPoint c2) {
  return between(x, c1.x, c2.x) && between(y, c1.y, c2.y) ? 0 : kMissCode;
}

std::int32_t hitTestDiamond(std::int32_t x, std::int32_t y, FloatPoint c1, FloatPoint c2) {
  const auto v = computeDiamondVertices(c1.x, c1.y, c2.x, c2.y);
  return insideRegion(x, y, std::vector<std::int32_t>(v.begin(), v.end())) ? 0 : kMissCode;
}

std::int32_t hitTestPolygon(std::int32_t x, std::int32_t y, const PointList& vertices) {
  return insideRegion(x, y, pointsToIntArray(vertices)) ? 0 : kMissCode;
}

std::int32_t distanceToSegment(std::int32_t x, std::int32_t y, FloatPoint a, FloatPoint b) {
  const double cross = std::fabs((double(b.x) - a.x) * (y - a.y) + (double(a.y) - b.y) * (x - a.x));
  const double length = std::sqrt((double(a.x) - b.x) * (a.x - b.x) + (double(a.y) - b.y) * (a.y - b.y));
  const double dot = (x - double(a.x)) * (double(b.x) - x) + (y - double(a.y)) * (double(b.y) - y);
  if (dot < -kTolerance) return kMissCode;
  // Both ends on one point: the circle shrinks to that point, at distance 0.
  if (length == 0) return 0;
  return truncToInt(cross / length);
}

std::int32_t hitTestCurve(std::int32_t x, std::int32_t y, const PointList& control, int roughness) {
  if (control.size() <= 2) return kMissCode;
  const PointList line = smoothCurve(control, roughness);
  for (size_t k = 1; k < line.size(); ++k)
    if (distanceToSegment(x, y, line[k - 1], line[k]) < kCurveReach) return 0;
  return kMissCode;
}

std::int32_t objectHitCode(const document::LabelObject& o, IntPoint p, const OuterBoxShift* shift) {
  const FloatPoint c1 = o.points[0], c2 = o.points[1];
  switch (o.objectType()) {
    case ObjectType::Line:
      return distanceToSegment(p.x, p.y, c1, c2);
    case ObjectType::Circle:
      return hitTestEllipse(p.x, p.y, c1, c2);
    case ObjectType::Diamond:
      return hitTestDiamond(p.x, p.y, c1, c2);
    case ObjectType::Curve:
      return hitTestCurve(p.x, p.y, o.curve().points, o.curve().roughness);
    case ObjectType::Polygon:
      return hitTestPolygon(p.x, p.y, o.polygon().vertices);
    case ObjectType::Code2D:
      if (shift && o.code2d().textSettings.show != 0 && o.code2d().outerBox.size() >= 2) {
        const auto& box = o.code2d().outerBox;
        return hitTestBox(p.x, p.y, {box[0].x - shift->x * 100, box[0].y - shift->y * 100},
                          {box[1].x - shift->x * 100, box[1].y - shift->y * 100});
      }
      return hitTestBox(p.x, p.y, c1, c2);
    default:
      return hitTestBox(p.x, p.y, c1, c2);
  }
}

bool isPointInObject(const document::LabelDocument& doc, const ViewTransform& view, std::int32_t x,
                     std::int32_t y, int index) {
  if (index < 1 || index > int(doc.objectList.size())) return false;
  const IntPoint p = pixelToDocumentPoint(view, x, y);
  return objectHitCode(doc.objectList[size_t(index - 1)].object, p, nullptr) < kHitLimit;
}

}  // namespace qb::editor
