#include "editor/gestures/drawing_feedback.h"

#include <algorithm>
#include <cmath>

#include "editor/geometry/shape_points.h"
#include "editor/gestures/inverted_outlines.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/rop.h"
#include "platform/numbers.h"
#include "render/canvas/editing_state.h"
#include "render/directional_gradient.h"
#include "render/renderer_shapes.h"

namespace qb::editor {
namespace {

using platform::truncToInt;
namespace gdi = platform::gdi;

constexpr int kSolidPen = 1;

// C1: the marks vanish with the next copy of the work canvas.
void forgetSelection(GestureContext& c) {
  c.document().currentObject = 0;
  c.document().selection.clear();
}

// C2: the gesture's corners in canvas units.
DragBox boxFrom(FloatPoint start, FloatPoint current) {
  const FloatPoint a = pixelToCanvas(start), b = pixelToCanvas(current);
  return {a.x, a.y, b.x, b.y};
}

DragBox ordered(DragBox b) {
  if (b.x2 < b.x1) std::swap(b.x1, b.x2);
  if (b.y2 < b.y1) std::swap(b.y1, b.y2);
  return b;
}

gdi::Rect rectOf(const DragBox& b) {
  const DragBox o = ordered(b);
  return {truncToInt(o.x1), truncToInt(o.y1), truncToInt(o.x2), truncToInt(o.y2)};
}

// The tool's style as the press captured it from its panel page.
void applyToolStyle(gdi::DeviceContext& dc, const render::CanvasDrawStyle& s) {
  gdi::Pen pen = render::penOf(dc.outputResolution(), s.penStyle, 0.0f, int(s.penColor));
  if (s.penStyle == kSolidPen) pen.width = s.penWidth;
  dc.selectPen(pen);
  if (s.brushStyle == 0) {
    dc.selectBrush(gdi::Brush::null());
    dc.setBkMode(gdi::BkMode::Transparent);
  } else {
    const bool hatch = s.brushStyle != 1;
    dc.selectBrush(
        render::brushOf({int(hatch ? s.textBackColor : s.brushColor), s.brushStyle, int(s.brushColor)}));
    const bool gapsPainted = hatch && s.textBackColor != gdi::kNoColor;
    dc.setBkMode(gapsPainted ? gdi::BkMode::Opaque : gdi::BkMode::Transparent);
    if (gapsPainted) dc.setBkColor(s.textBackColor);
  }
  dc.setRop2(gdi::isValidRop2(s.drawMode + 1) ? gdi::Rop2(s.drawMode + 1) : gdi::Rop2::CopyPen);
}

// The work canvas in canvas units with the tool's style, or null.
render::CanvasSurface* toolCanvas(GestureContext& c) {
  render::CanvasSurface* work = c.views().workCanvas();
  if (!work) return nullptr;
  work->useCanvasUnits();
  applyToolStyle(work->dc(), c.defaults.feedbackStyle);
  return work;
}

// C3: the whole backing canvas onto the work canvas.
void restoreAll(GestureContext& c) {
  render::CanvasSurface* work = c.views().workCanvas();
  render::CanvasSurface* backing = c.views().backingCanvas();
  if (work && backing) work->copyFrom(*backing);
}

// C4: the previous box grown by the margin, from the backing canvas.
void restoreAroundPrevious(GestureContext& c) {
  render::CanvasSurface* work = c.views().workCanvas();
  render::CanvasSurface* backing = c.views().backingCanvas();
  if (!work || !backing) return;
  const DragBox& pb = c.editor.previousBox;
  const int left = truncToInt(pb.x1 - kRestoreMargin), top = truncToInt(pb.y1 - kRestoreMargin);
  const int width = truncToInt(std::fabs(pb.x2 - pb.x1) + 2 * kRestoreMargin);
  const int height = truncToInt(std::fabs(pb.y2 - pb.y1) + 2 * kRestoreMargin);
  work->useCanvasUnits();
  backing->useCanvasUnits();
  work->dc().bitBlt({left, top}, {width, height}, &backing->dc(), {left, top}, gdi::rop3::kSrcCopy);
}

// C6 to C8 of the box tools, with the show step C5 where the tool has it.
void finishBox(GestureContext& c, DragBox box, bool showBeforeOrdering) {
  if (showBeforeOrdering) c.views().presentWorkCanvas();
  box = ordered(box);
  setDragBox(c.editor, box);
  c.views().showDrawnSize(c.editing().gestureTool);
  if (!showBeforeOrdering) c.views().presentWorkCanvas();
  c.editor.previousBox = box;
}

// The rounded corner of the rectangle page at the current zoom, or 0.
int roundedCorner(GestureContext& c) {
  if (!c.editor.attached()) return 0;
  PanelControls& controls = c.editor.controls();
  if (!controls.checked(panel::矩形圆角选择框)) return 0;
  const float zoom = c.document().zoomFactor;
  return truncToInt(float(numberOf(controls.text(panel::矩形圆角角度)) * zoom * 100.0));
}

}  // namespace

void applyAxisLock(DragBox& b) {
  const float d = std::fabs(b.y2 - b.y1) - std::fabs(b.x2 - b.x1);
  if (d < kShiftSlack)
    b.y2 = b.y1;
  else if (d > kShiftSlack)
    b.x2 = b.x1;
}

void applySquareRule(DragBox& b) {
  const float dx = b.x2 - b.x1, dy = b.y2 - b.y1;
  if (std::fabs(dy) + dx < kShiftSlack)
    b.y2 = b.y1 + dx;
  else if (dy - dx < kShiftSlack)
    b.x2 = b.x1 + std::fabs(dy);
  else if (dy - dx > kShiftSlack)
    b.y2 = b.y1 + std::fabs(dx);
}

void drawLineFeedback(GestureContext& c, FloatPoint start, FloatPoint current, int keyState) {
  forgetSelection(c);
  DragBox box = boxFrom(start, current);
  restoreAll(c);
  if (keyState & render::kShiftHeld) applyAxisLock(box);
  setDragBox(c.editor, box);
  if (render::CanvasSurface* work = toolCanvas(c)) {
    work->dc().moveTo({truncToInt(box.x1), truncToInt(box.y1)});
    work->dc().lineTo({truncToInt(box.x2), truncToInt(box.y2)});
  }
  c.views().showDrawnSize(c.editing().gestureTool);
  c.views().presentWorkCanvas();
}

void drawCurveFeedback(GestureContext& c, FloatPoint start, FloatPoint current, int keyState) {
  forgetSelection(c);
  DragBox box = boxFrom(start, current);
  restoreAll(c);
  // Shift locks the readout's box, never the curve, which follows the mouse.
  if (keyState & render::kShiftHeld) applyAxisLock(box);
  setDragBox(c.editor, box);
  PointList pixels = c.defaults.curve.points;
  pixels.push_back(current);
  if (render::CanvasSurface* work = toolCanvas(c))
    drawSmoothCurve(work->dc(), pixelPointsToCanvasUnits(pixels), c.defaults.curve.roughness);
  c.views().showDrawnSize(c.editing().gestureTool);
  c.views().presentWorkCanvas();
}

void drawRubberSegment(GestureContext& c, FloatPoint from, FloatPoint to, int /*keyState*/) {
  const DragBox box = boxFrom(from, to);
  setDragBox(c.editor, box);
  if (render::CanvasSurface* work = toolCanvas(c)) {
    work->dc().moveTo({truncToInt(box.x1), truncToInt(box.y1)});
    work->dc().lineTo({truncToInt(box.x2), truncToInt(box.y2)});
  }
  c.views().presentWorkCanvas();
}

void drawRectangleFeedback(GestureContext& c, FloatPoint start, FloatPoint current, int keyState) {
  forgetSelection(c);
  DragBox box = boxFrom(start, current);
  restoreAroundPrevious(c);
  if (keyState & render::kShiftHeld) applySquareRule(box);
  if (render::CanvasSurface* work = toolCanvas(c)) {
    const int corner = roundedCorner(c);
    if (corner != 0)
      work->dc().roundRect(rectOf(box), {corner, corner});
    else
      work->dc().rectangle(rectOf(box));
  }
  finishBox(c, box, false);
}

void drawFilledRectangleFeedback(GestureContext& c, FloatPoint start, FloatPoint current, int keyState) {
  forgetSelection(c);
  DragBox box = boxFrom(start, current);
  if (keyState & render::kShiftHeld) applySquareRule(box);
  restoreAroundPrevious(c);
  if (render::CanvasSurface* work = c.views().workCanvas()) {
    work->useCanvasUnits();
    const document::GradientFill& g = c.defaults.gradient;
    const gdi::Rgb first = gdi::Rgb(g.colours.empty() ? 0 : g.colours[0]);
    const gdi::Rgb second = g.colours.size() > 1 ? gdi::Rgb(g.colours[1]) : first;
    const gdi::Rect r = rectOf(box);
    render::fillDirectionalGradient(work->dc(), r.left, r.top, r.right - r.left, r.bottom - r.top,
                                    std::clamp(g.direction, 1, 8), first, second);
  }
  finishBox(c, box, true);
}

void drawEllipseFeedback(GestureContext& c, FloatPoint start, FloatPoint current, int keyState) {
  forgetSelection(c);
  DragBox box = boxFrom(start, current);
  if (keyState & render::kShiftHeld) applySquareRule(box);
  restoreAroundPrevious(c);
  if (render::CanvasSurface* work = toolCanvas(c)) work->dc().ellipse(rectOf(box));
  finishBox(c, box, false);
}

void drawDiamondFeedback(GestureContext& c, FloatPoint start, FloatPoint current, int keyState) {
  forgetSelection(c);
  DragBox box = boxFrom(start, current);
  restoreAroundPrevious(c);
  if (keyState & render::kShiftHeld) applySquareRule(box);
  if (render::CanvasSurface* work = toolCanvas(c)) {
    const auto v = computeDiamondVertices(box.x1, box.y1, box.x2, box.y2);
    const gdi::Point points[4] = {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}};
    work->dc().polygon(points);
  }
  finishBox(c, box, false);
}

void drawToolFeedback(GestureContext& c, int tool, FloatPoint start, FloatPoint current, int keyState) {
  switch (tool) {
    case render::drawTool(document::ObjectType::Line):
      return drawLineFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Circle):
      return drawEllipseFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Rectangle):
    case render::drawTool(document::ObjectType::Table):
      return drawRectangleFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::FilledRectangle):
      return drawFilledRectangleFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Diamond):
      return drawDiamondFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Paragraph):
    case render::drawTool(document::ObjectType::Text):
      return drawTextFrameFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Picture):
      return drawPictureFrameFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Barcode):
    case render::drawTool(document::ObjectType::Code2D):
      return drawBarcodeFrameFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::DataSource):
      return drawDataSourceFrameFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Curve):
      return drawCurveFeedback(c, start, current, keyState);
    case render::drawTool(document::ObjectType::Polygon):
      return drawPolygonFeedback(c, start, current, keyState);
    default:
      return;
  }
}

}  // namespace qb::editor
