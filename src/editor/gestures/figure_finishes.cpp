/*
 * Ends an open polygon or curve by handing its collected points to the object factory and putting
 * the gesture back in pointer mode. Both polygon finishes erase the rubber segments and then share
 * closePolygon, which converts the vertices to document units. The curve finishes go through
 * makeCurve, which converts only to canvas units.
 */
#include "editor/gestures/figure_finishes.h"

#include <cmath>

#include "editor/gestures/drawing_feedback.h"
#include "editor/gestures/inverted_outlines.h"

namespace qb::editor {
namespace {

bool apart(float a, float b) { return std::fabs(a - b) > 1e-7; }

void endDrawing(render::EditingState& e) {
  e.drawingActive = 0;
  e.gestureMode = render::kPointerMode;
}

// Steps 2 on of the polygon finish: the segments are erased already.
bool closePolygon(GestureContext& c, int keyState) {
  PointList& vertices = c.defaults.polygon.vertices;
  // A last vertex that repeats the first adds no edge: A, B, C, A becomes A, B, C, and the closing
  // edge then joins A and C.
  if (vertices.size() > 1 && vertices.back() == vertices.front()) vertices.pop_back();
  drawRubberSegment(c, vertices.front(), vertices.back(), keyState);
  if (const std::optional<DragBox> bounds = polygonBoundsOnCanvas(vertices)) setDragBox(c.editor, *bounds);
  // The conversion is in place, so the closing edge and the canvas bounds above must be taken
  // while the vertices are still pixels.
  screenPointsToDocument(vertices, c.views().view());
  render::EditingState& e = c.editing();
  endDrawing(e);
  e.polygonInProgress = 0;
  c.editor.createObjectFromTool(keyState, document::DocPoint{}, 0);
  // One default point is fewer than kPolygonVertices, so another finish returns false until new
  // vertices are collected.
  vertices = {FloatPoint{}};
  return true;
}

// The factory takes a curve's points in canvas units, as the drag box.
bool makeCurve(GestureContext& c, int keyState) {
  document::CurveShape& curve = c.defaults.curve;
  // Converts in place, so this must run only once for a collected curve.
  curve.points = pixelPointsToCanvasUnits(curve.points);
  c.editor.createObjectFromTool(keyState, document::DocPoint{}, 0);
  return true;
}

}  // namespace

bool finishPolygon(GestureContext& c, int keyState) {
  if (c.defaults.polygon.vertices.size() < kPolygonVertices) return false;
  eraseRubberSegments(c);
  return closePolygon(c, keyState);
}

bool finishPolygonByDoubleClick(GestureContext& c, int x, int y, int keyState) {
  PointList& vertices = c.defaults.polygon.vertices;
  if (vertices.size() < kPolygonVertices) return false;
  eraseRubberSegments(c);
  if (apart(float(x), vertices.back().x) && apart(float(y), vertices.back().y) &&
      c.editing().polygonCloseArmed == 0)
    vertices.pop_back();
  return closePolygon(c, keyState);
}

bool finishCurveByRightRelease(GestureContext& c, int x, int y, int keyState) {
  render::EditingState& e = c.editing();
  e.curveInProgress = 0;
  c.defaults.curve.points.push_back({float(x), float(y)});
  makeCurve(c, keyState);
  endDrawing(e);
  return true;
}

bool finishCurveByDoubleClick(GestureContext& c, int x, int y, int keyState) {
  PointList& points = c.defaults.curve.points;
  if (points.size() < kCurvePoints) return false;
  if (apart(float(x), points.back().x) && apart(float(y), points.back().y)) points.pop_back();
  render::EditingState& e = c.editing();
  endDrawing(e);
  e.curveInProgress = 0;
  makeCurve(c, keyState);
  points = {FloatPoint{}};
  return true;
}

}  // namespace qb::editor
