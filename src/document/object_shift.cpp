#include "document/object_shift.h"

#include <vector>

namespace qb::document {
namespace {

void shiftPoints(std::vector<DocPoint>& points, double dx, double dy) {
  for (DocPoint& p : points) p = {float(double(p.x) + dx), float(double(p.y) + dy)};
}

}  // namespace

void shiftObjectPoints(LabelObject& object, double dx, double dy) {
  for (DocPoint& p : object.points) p = {float(double(p.x) + dx), float(double(p.y) + dy)};
  if (object.objectType == typeCode(ObjectType::Curve)) shiftPoints(object.curve.points, dx, dy);
  if (object.objectType == typeCode(ObjectType::Polygon)) shiftPoints(object.polygon.vertices, dx, dy);
}

}  // namespace qb::document
