/*
 * Prepares a move or resize at the press and redraws the outlines of moving objects as the mouse
 * travels. beginMoveOrResize stores in startList how far the mouse is from each corner and point,
 * in canvas units, and drawMoveFeedback subtracts those distances from the current mouse position.
 * The press must therefore come first, and both must see the same objects in the same order. The
 * document is only read here; the new positions go into feedbackShapes.
 */
#include "editor/gestures/move_feedback.h"

#include <cmath>

#include "editor/gestures/inverted_outlines.h"

namespace qb::editor {
namespace {

using document::ObjectType;

bool locked(const document::LabelDocument& doc, int index) {
  const document::LayerEntry* e = entryAt(doc, index);
  return e && e->locked == 1;
}

// The moving objects: the current object, then the selection's members.
std::vector<int> movingObjects(const document::LabelDocument& doc) {
  // The order matters: startList is filled and read back by position in this list.
  std::vector<int> list;
  if (doc.currentObject != 0) list.push_back(doc.currentObject);
  for (int member : doc.selection) list.push_back(member);
  return list;
}

const PointList* pointsOf(const document::LabelObject& o) {
  if (o.objectType() == ObjectType::Polygon) return &o.polygon().vertices;
  if (o.objectType() == ObjectType::Curve) return &o.curve().points;
  return nullptr;
}

FloatPoint canvasPoint(const ViewTransform& view, FloatPoint p) {
  return {float(documentToCanvasX(view, p.x)), float(documentToCanvasY(view, p.y))};
}

// Which coordinates the Shift rule keeps: true the x (a vertical move).
bool keepsX(render::EditingState& e, float travelX, float travelY) {
  // The move is vertical only when the vertical travel exceeds the horizontal by more than the
  // slack. Exactly at the limit neither branch runs and the axis chosen earlier stays, which is
  // why it is kept in the editing state.
  const float d = std::fabs(travelY) - std::fabs(travelX) - kShiftMoveSlack;
  if (d > 1e-7f)
    e.shiftMoveAxis = 1;
  else if (d < -1e-7f)
    e.shiftMoveAxis = 0;
  return e.shiftMoveAxis == 1;
}

}  // namespace

bool outlinedByOuterBox(const document::LabelObject& o) {
  return o.objectType() == ObjectType::Code2D && o.code2d().textSettings.show != 0 &&
         o.code2d().outerBox.size() >= 2;
}

DragBox objectCanvasBox(const document::LabelObject& o, const ViewTransform& view) {
  if (outlinedByOuterBox(o)) {
    const float z = view.zoom;
    return {o.code2d().outerBox[0].x * z, o.code2d().outerBox[0].y * z, o.code2d().outerBox[1].x * z,
            o.code2d().outerBox[1].y * z};
  }
  const FloatPoint a = canvasPoint(view, o.points[0]), b = canvasPoint(view, o.points[1]);
  return {a.x, a.y, b.x, b.y};
}

void beginMoveOrResize(GestureContext& c, int x, int y) {
  const document::LabelDocument& doc = c.document();
  // One locked object refuses the drag for the whole group, and the start list is left untouched.
  bool refused = locked(doc, doc.currentObject);
  for (int member : doc.selection) refused = refused || locked(doc, member);
  if (refused) {
    c.editing().moveActive = 0;
    return;
  }
  const float px = float(pixelsToCanvasX(x)), py = float(pixelsToCanvasY(y));
  // The press is kept in pixels because the Shift rule compares it with later mouse positions in
  // pixels.
  c.editor.pressX = float(x);
  c.editor.pressY = float(y);
  const ViewTransform view = c.views().view();
  c.editor.startList.clear();
  for (int index : movingObjects(doc)) {
    const document::LayerEntry* entry = entryAt(doc, index);
    FeedbackShape r;
    if (!entry) {
      // A blank record holds the place of a missing entry, so that the records after it still
      // match their objects.
      c.editor.startList.push_back(r);
      continue;
    }
    const document::LabelObject& o = entry->object;
    if (const PointList* points = pointsOf(o)) {
      for (const FloatPoint& p : *points) {
        const FloatPoint cp = canvasPoint(view, p);
        r.points.push_back({px - cp.x, py - cp.y});
      }
      if (o.objectType() == ObjectType::Curve) r.roughness = o.curve().roughness;
    }
    const DragBox b = objectCanvasBox(o, view);
    // Pressing at 110 on an object whose corner is at 100 stores 10; with the mouse at 130 the
    // corner is then drawn at 120.
    r.x1 = px - b.x1;
    r.y1 = py - b.y1;
    r.x2 = px - b.x2;
    r.y2 = py - b.y2;
    c.editor.startList.push_back(std::move(r));
  }
}

void drawMoveFeedback(GestureContext& c, int x, int y, int keyState) {
  // The old outlines must be erased before the loop below lists new ones, since the list is the
  // only record of what to invert back.
  eraseFeedbackShapes(c);
  const float px = float(pixelsToCanvasX(x)), py = float(pixelsToCanvasY(y));
  const ViewTransform view = c.views().view();
  const bool shift = (keyState & render::kShiftHeld) != 0;
  // The stored axis is updated only while Shift is held; without it both coordinates follow the
  // mouse.
  const bool keepX = shift && keepsX(c.editing(), float(x) - c.editor.pressX, float(y) - c.editor.pressY);
  const bool keepY = shift && !keepX;
  const document::LabelDocument& doc = c.document();
  const std::vector<int> moving = movingObjects(doc);
  render::CanvasSurface* canvas = c.views().visibleCanvas();
  if (canvas) setInvertedOutlineStyle(*canvas);
  for (size_t i = 0; i < moving.size() && i < c.editor.startList.size(); ++i) {
    const document::LayerEntry* entry = entryAt(doc, moving[i]);
    if (!entry) continue;
    const document::LabelObject& o = entry->object;
    const FeedbackShape& r = c.editor.startList[i];
    FeedbackShape s;
    s.x1 = px - r.x1;
    s.y1 = py - r.y1;
    s.x2 = px - r.x2;
    s.y2 = py - r.y2;
    // The document still has the position from before the drag, so the locked coordinate returns
    // exactly to where it started.
    const DragBox unmoved = objectCanvasBox(o, view);
    if (keepX) {
      s.x1 = unmoved.x1;
      s.x2 = unmoved.x2;
    } else if (keepY) {
      s.y1 = unmoved.y1;
      s.y2 = unmoved.y2;
    }
    s.kind = document::typeCode(o.objectType());
    if (const PointList* points = pointsOf(o)) {
      // Stops at the shorter list if the object's points and the recorded distances differ in
      // number.
      for (size_t j = 0; j < r.points.size() && j < points->size(); ++j) {
        FloatPoint p{px - r.points[j].x, py - r.points[j].y};
        const FloatPoint home = canvasPoint(view, (*points)[j]);
        if (keepX) p.x = home.x;
        if (keepY) p.y = home.y;
        s.points.push_back(p);
      }
      s.roughness = r.roughness;
    }
    if (canvas) drawFeedbackShape(*canvas, s);
    // The outline is listed even when no canvas is visible, because the end of the drag takes the
    // new geometry from this list.
    c.editor.feedbackShapes.push_back(std::move(s));
  }
  if (canvas) endInvertedOutlines(*canvas);
}

}  // namespace qb::editor
