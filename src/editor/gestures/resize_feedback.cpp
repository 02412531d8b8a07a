#include "editor/gestures/resize_feedback.h"

#include <cmath>

#include "editor/gestures/inverted_outlines.h"
#include "editor/gestures/move_feedback.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

using document::ObjectType;

using platform::truncToInt;

constexpr float kMargin = 1e-7f;

bool lt(float a, float b) { return b - a > kMargin; }
bool gt(float a, float b) { return a - b > kMargin; }
bool le(float a, float b) { return b - a >= -kMargin; }
bool ge(float a, float b) { return a - b >= -kMargin; }

bool cornerHandle(int h) { return h == 1 || h == 3 || h == 5 || h == 7; }

// Halves away from zero, as the rounding of the scale factors does.
float roundTo2(double v) { return float(platform::roundHalfAway(v, 2)); }

// The fixed corner of a polygon or curve resize and whether the mouse may
// scale from it; an edge handle clamps the mouse to the minimum extent.
struct Anchor {
  float ax = 0, ay = 0;
  bool go = true;
};

Anchor anchorFor(int handle, const DragBox& b, float& X, float& Y) {
  switch (handle) {
    case 1:
      return {b.x2, b.y2, lt(X, b.x2) && lt(Y, b.y2)};
    case 3:
      return {b.x1, b.y2, gt(X, b.x1) && lt(Y, b.y2)};
    case 5:
      return {b.x2, b.y1, lt(X, b.x2) && gt(Y, b.y1)};
    case 7:
      return {b.x1, b.y1, gt(X, b.x1) && gt(Y, b.y1)};
    case 2:
      if (gt(Y, b.y2 - kMinimumExtent)) Y = float(truncToInt(b.y2 - kMinimumExtent));
      return {b.x2, b.y2, true};
    case 8:
      if (lt(Y, b.y1 + kMinimumExtent)) Y = float(truncToInt(b.y1 + kMinimumExtent));
      return {b.x1, b.y1, true};
    case 4:
      if (gt(X, b.x2 - kMinimumExtent)) X = float(truncToInt(b.x2 - kMinimumExtent));
      return {b.x2, b.y2, true};
    case 6:
      if (lt(X, b.x1 + kMinimumExtent)) X = float(truncToInt(b.x1 + kMinimumExtent));
      return {b.x1, b.y1, true};
    default:
      return {0, 0, false};
  }
}

// An edge handle moves one side, never closer than the minimum extent.
void moveEdge(int handle, DragBox& b, float X, float Y) {
  switch (handle) {
    case 4:
      b.x1 = le(X, b.x2 - kMinimumExtent) ? X : b.x2 - kMinimumExtent;
      return;
    case 2:
      b.y1 = le(Y, b.y2 - kMinimumExtent) ? Y : b.y2 - kMinimumExtent;
      return;
    case 8:
      b.y2 = ge(Y, b.y1 + kMinimumExtent) ? Y : b.y1 + kMinimumExtent;
      return;
    case 6:
      b.x2 = ge(X, b.x1 + kMinimumExtent) ? X : b.x1 + kMinimumExtent;
      return;
    default:
      return;
  }
}

bool crossed(const DragBox& b) { return b.x2 <= b.x1 || b.y2 <= b.y1; }

// A corner handle; false when the outline must stay as it is (Shift and
// crossed). With Shift the mouse x drives and the height follows the
// proportion `ratio` (width / height).
bool moveCorner(int handle, DragBox& b, float X, float Y, bool shift, float ratio) {
  if (shift) {
    // A box without height has no proportion to keep.
    if (!std::isfinite(ratio) || ratio <= 0) return false;
    if (handle == 1 || handle == 5)
      b.x1 = X;
    else
      b.x2 = X;
    const float h = std::fabs(b.x2 - b.x1) / ratio;
    if (handle == 1 || handle == 3)
      b.y1 = b.y2 - h;
    else
      b.y2 = b.y1 + h;
    return !crossed(b);
  }
  switch (handle) {
    case 1:
      b.x1 = X, b.y1 = Y;
      if (crossed(b)) b.x1 = b.x2 - kMinimumExtent, b.y1 = b.y2 - kMinimumExtent;
      return true;
    case 3:
      b.x2 = X, b.y1 = Y;
      if (crossed(b)) b.x2 = b.x1 + kMinimumExtent, b.y1 = b.y2 - kMinimumExtent;
      return true;
    case 5:
      b.x1 = X, b.y2 = Y;
      if (crossed(b)) b.x1 = b.x2 - kMinimumExtent, b.y2 = b.y1 + kMinimumExtent;
      return true;
    case 7:
      b.x2 = X, b.y2 = Y;
      if (crossed(b)) b.x2 = b.x1 + kMinimumExtent, b.y2 = b.y1 + kMinimumExtent;
      return true;
    default:
      return true;
  }
}

void moveLine(int handle, DragBox& b, float X, float Y, bool shift, int grabbedFirstEnd) {
  if (shift && (handle == 2 || handle == 4 || handle == 6 || handle == 8)) return moveEdge(handle, b, X, Y);
  if (grabbedFirstEnd == 1)
    b.x1 = X, b.y1 = Y;
  else
    b.x2 = X, b.y2 = Y;
}

}  // namespace

void computeScaleFactors(float x, float y, float ax, float ay, float w, float h, float& sx, float& sy) {
  // A box without extent on an axis has nothing to scale on it.
  sx = std::fabs(w) > kMargin ? roundTo2(std::fabs(ax - x) / w) : 1.0f;
  sy = std::fabs(h) > kMargin ? roundTo2(std::fabs(ay - y) / h) : 1.0f;
}

void drawResizeFeedback(GestureContext& c, int handle, int x, int y, int keyState) {
  document::LabelDocument& doc = c.document();
  const document::LayerEntry* entry = entryAt(doc, doc.currentObject);
  if (!entry) return;
  if (entry->locked == 1) {
    c.editing().resizeActive = 0;
    return;
  }
  const document::LabelObject& o = entry->object;
  const ViewTransform view = c.views().view();
  const bool shift = (keyState & render::kShiftHeld) != 0;
  float X = float(pixelsToCanvasX(x)), Y = float(pixelsToCanvasY(y));
  DragBox b = objectCanvasBox(o, view);
  const float ratio = float(std::fabs(b.x2 - b.x1) / std::fabs(b.y2 - b.y1));
  const bool pointsShape = o.objectType() == ObjectType::Polygon || o.objectType() == ObjectType::Curve;
  Anchor anchor;
  float sx = 1, sy = 1;
  if (pointsShape) {
    anchor = anchorFor(handle, b, X, Y);
    if (!anchor.go) return;
    if (cornerHandle(handle) && shift && std::isfinite(ratio))
      X = float(truncToInt((Y - anchor.ay) * ratio + anchor.ax));
    computeScaleFactors(X, Y, anchor.ax, anchor.ay, b.x2 - b.x1, b.y2 - b.y1, sx, sy);
    if (handle == 2 || handle == 8) sx = 1;
    if (handle == 4 || handle == 6) sy = 1;
    X = float(pixelsToCanvasX(x));
    Y = float(pixelsToCanvasY(y));
  }
  if (o.objectType() == ObjectType::Line)
    moveLine(handle, b, X, Y, shift, c.editing().grabbedLineEnd);
  else if (cornerHandle(handle)) {
    if (!moveCorner(handle, b, X, Y, shift, ratio)) return;
  } else
    moveEdge(handle, b, X, Y);

  eraseFeedbackShapes(c);
  FeedbackShape s;
  s.x1 = b.x1;
  s.y1 = b.y1;
  s.x2 = b.x2;
  s.y2 = b.y2;
  s.kind = document::typeCode(o.objectType());
  setDragBox(c.editor, b);
  c.views().showDrawnSize(s.kind);
  if (pointsShape) {
    const PointList& points = o.objectType() == ObjectType::Polygon ? o.polygon().vertices : o.curve().points;
    for (const FloatPoint& p : points) {
      const float cx = float(documentToCanvasX(view, p.x)), cy = float(documentToCanvasY(view, p.y));
      s.points.push_back({sx * (cx - anchor.ax) + anchor.ax, sy * (cy - anchor.ay) + anchor.ay});
    }
    if (o.objectType() == ObjectType::Curve) s.roughness = o.curve().roughness;
  }
  if (render::CanvasSurface* canvas = c.views().visibleCanvas()) {
    setInvertedOutlineStyle(*canvas);
    drawFeedbackShape(*canvas, s);
    endInvertedOutlines(*canvas);
  }
  c.editor.feedbackShapes.push_back(std::move(s));
}

}  // namespace qb::editor
