#include "editor/geometry/shape_points.h"

#include "platform/numbers.h"
#include "render/canvas/label_page_drawing.h"
#include "render/curve_smoothing.h"

namespace qb::editor {
namespace {

using document::ObjectType;
using platform::truncToInt;

constexpr int kMostPasses = 200;

document::LabelObject* objectOfType(document::LabelDocument& doc, int index, ObjectType type) {
  if (index < 1 || index > int(doc.objectList.size())) return nullptr;
  document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
  return o.objectType() == type ? &o : nullptr;
}

// Zero extent gives no factor: the points keep their offsets on that axis.
float scaleFactor(float newExtent, float oldExtent) {
  return oldExtent == 0.0f ? 1.0f : float(double(newExtent) / double(oldExtent));
}

void scalePoints(document::LabelObject& o, PointList& points, const DragBox& box) {
  const float x1 = o.points[0].x, y1 = o.points[0].y;
  const float sx = scaleFactor(box.x2 - box.x1, o.points[1].x - x1);
  const float sy = scaleFactor(box.y2 - box.y1, o.points[1].y - y1);
  for (FloatPoint& p : points) p = {float(x1 + double(sx) * (p.x - x1)), float(y1 + double(sy) * (p.y - y1))};
  o.points = {FloatPoint{box.x1, box.y1}, FloatPoint{box.x2, box.y2}};
}

void movePoints(document::LabelObject& o, PointList& points, const DragBox& box) {
  const float dx = box.x1 - o.points[0].x, dy = box.y1 - o.points[0].y;
  for (FloatPoint& p : points) p = {p.x + dx, p.y + dy};
  o.points = {FloatPoint{box.x1, box.y1}, FloatPoint{box.x2, box.y2}};
}

}  // namespace

int smoothingPasses(int roughness) {
  if (roughness < 1) return 0;
  return kMostPasses / roughness;
}

PointList smoothCurve(const PointList& control, int roughness) {
  if (control.size() < 3) return {};
  std::vector<render::CurvePoint> in;
  in.reserve(control.size());
  for (const FloatPoint& p : control) in.push_back({p.x, p.y});
  // A roughness that gives no pass is handed on as one beyond the last pass.
  const double r = smoothingPasses(roughness) == 0 ? kMostPasses + 1 : roughness;
  PointList out;
  for (const render::CurvePoint& p : render::smoothedCurve(in, r)) out.push_back({float(p.x), float(p.y)});
  return out;
}

std::optional<DragBox> computeCurveBounds(const PointList& control, int roughness) {
  if (control.size() < 3) return std::nullopt;
  return pointBounds(smoothCurve(control, roughness));
}

void drawSmoothCurve(platform::gdi::DeviceContext& dc, const PointList& control, int roughness) {
  const PointList line = control.size() == 2 ? control : smoothCurve(control, roughness);
  for (size_t k = 1; k < line.size(); ++k) {
    dc.moveTo({truncToInt(line[k - 1].x), truncToInt(line[k - 1].y)});
    dc.lineTo({truncToInt(line[k].x), truncToInt(line[k].y)});
  }
}

std::array<std::int32_t, 8> computeDiamondVertices(float x1, float y1, float x2, float y2) {
  const auto v = render::computeDiamondVertices(x1, y1, x2, y2);
  return {v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, v[3].x, v[3].y};
}

bool scalePolygonPoints(document::LabelDocument& doc, int index, const DragBox& box) {
  document::LabelObject* o = objectOfType(doc, index, ObjectType::Polygon);
  if (!o) return false;
  scalePoints(*o, o->polygon().vertices, box);
  return true;
}

bool scaleCurvePoints(document::LabelDocument& doc, int index, const DragBox& box) {
  document::LabelObject* o = objectOfType(doc, index, ObjectType::Curve);
  if (!o) return false;
  scalePoints(*o, o->curve().points, box);
  return true;
}

bool movePolygonPoints(document::LabelDocument& doc, int index, const DragBox& box) {
  document::LabelObject* o = objectOfType(doc, index, ObjectType::Polygon);
  if (!o) return false;
  movePoints(*o, o->polygon().vertices, box);
  return true;
}

bool moveCurvePoints(document::LabelDocument& doc, int index, const DragBox& box) {
  document::LabelObject* o = objectOfType(doc, index, ObjectType::Curve);
  if (!o) return false;
  movePoints(*o, o->curve().points, box);
  return true;
}

void shiftObject(document::LabelDocument& doc, int index, float dx, float dy) {
  document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
  const DragBox box{o.points[0].x + dx, o.points[0].y + dy, o.points[1].x + dx, o.points[1].y + dy};
  if (o.objectType() == ObjectType::Polygon) {
    movePolygonPoints(doc, index, box);
  } else if (o.objectType() == ObjectType::Curve) {
    moveCurvePoints(doc, index, box);
  } else {
    o.points = {FloatPoint{box.x1, box.y1}, FloatPoint{box.x2, box.y2}};
  }
}

void storePolygonPointsFromScreen(document::LabelDocument& doc, PointList& points, int index,
                                  const ViewTransform& view) {
  canvasPointsToDocument(points, view);
  if (index == 0) return;
  if (document::LabelObject* o = objectOfType(doc, index, ObjectType::Polygon))
    o->polygon().vertices = points;
}

}  // namespace qb::editor
