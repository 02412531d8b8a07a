/*
 * Draws and erases outlines by inverting the pixels under them, so erasing means drawing the same
 * outline again and emptying feedbackShapes. Frames and the polygon's segment go through
 * replaceOutline, which swaps the listed outlines for one new one, while drawFeedbackShape and
 * eraseFeedbackShapes work by each outline's kind. An outline must be erased in the form it was
 * drawn in, or both forms stay on the screen. Without a visible canvas nothing is drawn, but the
 * list is still updated.
 */
#include "editor/gestures/inverted_outlines.h"

#include <algorithm>

#include "editor/geometry/shape_points.h"
#include "editor/gestures/drawing_feedback.h"
#include "platform/gdi/objects/brush.h"
#include "platform/numbers.h"
#include "render/renderer_shapes.h"

namespace qb::editor {
namespace {

using document::ObjectType;
using platform::truncToInt;
namespace gdi = platform::gdi;

constexpr int kDottedPen = 3;

gdi::Point at(float x, float y) { return {truncToInt(x), truncToInt(y)}; }

// The corners are ordered after truncation, so a drag in any direction gives a proper rectangle:
// (50, 20) to (10, 80) becomes 10, 20, 50, 80.
void frame(gdi::DeviceContext& dc, const FeedbackShape& s) {
  const int x1 = truncToInt(s.x1), y1 = truncToInt(s.y1), x2 = truncToInt(s.x2), y2 = truncToInt(s.y2);
  dc.rectangle({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void segment(gdi::DeviceContext& dc, const FeedbackShape& s) {
  dc.moveTo(at(s.x1, s.y1));
  dc.lineTo(at(s.x2, s.y2));
}

// What each frame does besides drawing itself.
struct FrameRule {
  bool clearsSelection;
  bool readout;
  int readoutType;  // 0: the gesture's tool
};

FrameRule ruleOf(Frame f) {
  switch (f) {
    case Frame::Picture:
      return {true, true, 7};
    case Frame::Text:
      return {true, true, 0};
    case Frame::Barcode:
      return {false, true, 0};
    case Frame::DataSource:
    case Frame::Zoom:
      return {true, false, 0};
    case Frame::AreaCentre:
      return {false, false, 0};
  }
  return {false, false, 0};
}

// Erases the listed outlines in one form, draws the new one and lists it.
void replaceOutline(GestureContext& c, FeedbackShape shape, bool asFrames, bool readout, int readoutType) {
  // The drag box and the list take the new corners even when no canvas is visible; only the
  // drawing depends on one.
  setDragBox(c.editor, {shape.x1, shape.y1, shape.x2, shape.y2});
  render::CanvasSurface* canvas = c.views().visibleCanvas();
  if (canvas) {
    setInvertedOutlineStyle(*canvas);
    for (const FeedbackShape& old : c.editor.feedbackShapes)
      asFrames ? frame(canvas->dc(), old) : segment(canvas->dc(), old);
  }
  c.editor.feedbackShapes.clear();
  // A frame with its own readout type overrides the gesture's tool; 0 falls back to the tool.
  if (readout) c.views().showDrawnSize(readoutType != 0 ? readoutType : c.editing().gestureTool);
  if (canvas) {
    asFrames ? frame(canvas->dc(), shape) : segment(canvas->dc(), shape);
    endInvertedOutlines(*canvas);
  }
  c.editor.feedbackShapes.push_back(std::move(shape));
}

void eraseAs(GestureContext& c, bool asFrames) {
  if (render::CanvasSurface* canvas = c.views().visibleCanvas()) {
    // The style the last outline left may have been replaced by a redraw.
    setInvertedOutlineStyle(*canvas);
    for (const FeedbackShape& old : c.editor.feedbackShapes)
      asFrames ? frame(canvas->dc(), old) : segment(canvas->dc(), old);
    endInvertedOutlines(*canvas);
  }
  c.editor.feedbackShapes.clear();
}

// Fills in the corners alone, in canvas units. Kind and points keep their defaults, which is
// enough because frame and segment read nothing but the corners.
FeedbackShape shapeFrom(FloatPoint start, FloatPoint current) {
  const FloatPoint a = pixelToCanvas(start), b = pixelToCanvas(current);
  FeedbackShape s;
  s.x1 = a.x;
  s.y1 = a.y;
  s.x2 = b.x;
  s.y2 = b.y;
  return s;
}

}  // namespace

void setInvertedOutlineStyle(render::CanvasSurface& canvas) {
  canvas.useCanvasUnits();
  gdi::DeviceContext& dc = canvas.dc();
  dc.selectPen(render::penOf(dc.outputResolution(), kDottedPen, 0.0f, 0));
  // Not inverts what is on the canvas whatever the pen's colour. The null brush keeps the interior
  // untouched, and the transparent background leaves the gaps between the dots alone, so a second
  // pass restores exactly the same pixels.
  dc.setRop2(gdi::Rop2::Not);
  dc.selectBrush(gdi::Brush::null());
  dc.setBkMode(gdi::BkMode::Transparent);
}

void endInvertedOutlines(render::CanvasSurface& canvas) { canvas.dc().setRop2(gdi::Rop2::CopyPen); }

void drawFeedbackShape(render::CanvasSurface& canvas, const FeedbackShape& s) {
  gdi::DeviceContext& dc = canvas.dc();
  switch (document::objectTypeOf(s.kind)) {
    case ObjectType::Line:
      return segment(dc, s);
    case ObjectType::Circle: {
      const int x1 = truncToInt(s.x1), y1 = truncToInt(s.y1), x2 = truncToInt(s.x2), y2 = truncToInt(s.y2);
      dc.ellipse({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
      return;
    }
    case ObjectType::Diamond: {
      // The eight values are x and y in turn, two for each of the four corners.
      const auto v = computeDiamondVertices(s.x1, s.y1, s.x2, s.y2);
      const gdi::Point points[4] = {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}};
      dc.polygon(points);
      return;
    }
    case ObjectType::Curve:
      return drawSmoothCurve(dc, s.points, s.roughness);
    case ObjectType::Polygon: {
      const std::vector<std::int32_t> ints = pointsToIntArray(s.points);
      std::vector<gdi::Point> points;
      // The flat list is read in pairs: 10, 20, 30, 40 gives the points (10, 20) and (30, 40).
      for (size_t i = 0; i + 1 < ints.size(); i += 2) points.push_back({ints[i], ints[i + 1]});
      if (!points.empty()) dc.polygon(points);
      return;
    }
    default:
      return frame(dc, s);
  }
}

void eraseFeedbackShapes(GestureContext& c) {
  if (render::CanvasSurface* canvas = c.views().visibleCanvas()) {
    // The style is selected again because other drawing on the canvas may have changed the pen or
    // the mode since the outlines were drawn.
    setInvertedOutlineStyle(*canvas);
    for (const FeedbackShape& s : c.editor.feedbackShapes) drawFeedbackShape(*canvas, s);
    endInvertedOutlines(*canvas);
  }
  c.editor.feedbackShapes.clear();
}

void drawFrameFeedback(GestureContext& c, Frame f, FloatPoint start, FloatPoint current, int keyState) {
  const FrameRule rule = ruleOf(f);
  if (rule.clearsSelection) {
    c.document().currentObject = 0;
    c.document().selection.clear();
  }
  FeedbackShape shape = shapeFrom(start, current);
  // The square rule moves the second corner, so only x2 and y2 are copied back and the frame stays
  // anchored at the start point.
  if (keyState & render::kShiftHeld) {
    DragBox b{shape.x1, shape.y1, shape.x2, shape.y2};
    applySquareRule(b);
    shape.x2 = b.x2;
    shape.y2 = b.y2;
  }
  replaceOutline(c, std::move(shape), true, rule.readout, rule.readoutType);
}

void drawPolygonFeedback(GestureContext& c, FloatPoint start, FloatPoint current, int /*keyState*/) {
  c.document().currentObject = 0;
  c.document().selection.clear();
  replaceOutline(c, shapeFrom(start, current), false, true, 0);
}

void eraseRubberSegments(GestureContext& c) { eraseAs(c, false); }
void eraseRubberFrames(GestureContext& c) { eraseAs(c, true); }

void cancelPointLists(GestureContext& c) {
  // After a full redraw the outlines are no longer on the screen, and inverting them once more
  // would make them appear instead of vanish.
  c.editor.feedbackShapes.clear();
  c.defaults.polygon.vertices = {FloatPoint{}};
  c.defaults.curve.points = {FloatPoint{}};
}

}  // namespace qb::editor
