/*
 * Moves an object's corner points, plus the curve or polygon points that share their coordinates,
 * by one offset.
 */
#include "document/object_shift.h"

#include <span>

namespace qb::document {
namespace {

void shiftPoints(std::span<DocPoint> points, double dx, double dy) {
  // Each result is rounded to float, so shifting back may not restore the exact value.
  for (DocPoint& p : points) p = {float(double(p.x) + dx), float(double(p.y) + dy)};
}

}  // namespace

void shiftObjectPoints(LabelObject& object, double dx, double dy) {
  shiftPoints(object.points, dx, dy);
  if (object.objectType() == ObjectType::Curve) shiftPoints(object.curve().points, dx, dy);
  if (object.objectType() == ObjectType::Polygon) shiftPoints(object.polygon().vertices, dx, dy);
}

}  // namespace qb::document
