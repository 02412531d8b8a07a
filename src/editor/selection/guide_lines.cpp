#include "editor/selection/guide_lines.h"

#include <algorithm>
#include <cmath>

#include "document/document_views.h"
#include "platform/numbers.h"
#include "render/renderer_shapes.h"

namespace qb::editor {
namespace {

using platform::truncToInt;
namespace gdi = platform::gdi;

bool blocked(const SelectionContext& c) {
  return c.editing.curveInProgress != 0 || c.editing.polygonInProgress != 0 || c.views.textEditorVisible() ||
         c.document.documentOpen == 0;
}

}  // namespace

const document::LayerEntry* entryAt(const document::LabelDocument& doc, int index) {
  if (index < 1 || index > int(doc.objectList.size())) return nullptr;
  return &doc.objectList[size_t(index - 1)];
}

int findGuideLineAt(const document::LabelDocument& doc, const ViewTransform& view, std::int32_t x,
                    std::int32_t y) {
  const FloatPoint p = pixelToDocument(view, x, y);
  for (size_t i = 0; i < doc.guideLines.size(); ++i) {
    const document::GuideLine& g = doc.guideLines[i];
    const double d = g.orientation == 1 ? p.x : p.y;
    if (std::fabs(d - g.position) - kGuideReach < -1e-7) return int(i + 1);
  }
  return 0;
}

bool applyGuideMove(SelectionContext& c, std::int32_t x, std::int32_t y) {
  const int index = c.editing.selectedGuide;
  if (index < 1 || index > int(c.document.guideLines.size())) return false;
  const FloatPoint p = pixelToDocument(c.views.view(), x, y);
  document::GuideLine& g = c.document.guideLines[size_t(index - 1)];
  g.position = g.orientation == 0 ? p.y : p.x;
  c.documentViews.documentChanged();
  return true;
}

void beginGuideDrag(SelectionContext& c, bool vertical) {
  render::EditingState& e = c.editing;
  if (e.drawingActive != 0 || blocked(c)) {
    if (c.views.textEditorVisible()) e.refocusEditorOnRelease = 1;
  } else {
    e.savedGestureMode = e.gestureMode;
    e.savedGestureTool = e.gestureTool;
    e.drawingActive = 1;
    e.gestureMode = render::kDrawingMode;
    e.gestureTool = render::kGuideTool;
    e.guideDragStarting = 1;
    e.selectedGuide = 0;
  }
  e.draggedGuide.orientation = vertical ? 1 : 0;
}

void cancelGuideDrag(SelectionContext& c) {
  if (blocked(c)) return;
  render::EditingState& e = c.editing;
  e.drawingActive = 0;
  e.gestureMode = e.savedGestureMode;
  e.gestureTool = e.savedGestureTool;
  e.guideDragStarting = 0;
}

void drawGuideFeedback(SelectionContext& c, FloatPoint mouse, DragBox& box) {
  const float x2 = float(pixelsToCanvasX(truncToInt(mouse.x)));
  const float y2 = float(pixelsToCanvasY(truncToInt(mouse.y)));
  render::CanvasSurface* work = c.views.workCanvas();
  render::CanvasSurface* backing = c.views.backingCanvas();
  if (!work || !backing) return;
  work->copyFrom(*backing);
  work->useCanvasUnits();
  gdi::DeviceContext& dc = work->dc();
  dc.selectPen(
      render::penOf(dc.outputResolution(), c.views.guidePenStyle(), 0.0f, int(kGuideFeedbackColour)));
  dc.setBkMode(gdi::BkMode::Transparent);
  if (c.editing.draggedGuide.orientation == 0)
    box = {0, y2, float(work->drawableWidth()), y2};
  else
    box = {x2, 0, x2, float(work->drawableHeight())};
  dc.moveTo({truncToInt(box.x1), truncToInt(box.y1)});
  dc.lineTo({truncToInt(box.x2), truncToInt(box.y2)});
  c.views.presentWorkCanvas();
}

void createGuideFromDragBox(SelectionContext& c, const DragBox& box) {
  const ViewTransform view = c.views.view();
  document::GuideLine guide = c.editing.draggedGuide;
  // The drag box's corners in order, in document units.
  const double x = canvasToDocumentX(view, std::max(box.x1, box.x2));
  const double y = canvasToDocumentY(view, std::max(box.y1, box.y2));
  guide.position = float(guide.orientation == 1 ? x : y);
  c.document.guideLines.push_back(guide);
  c.editing.selectedGuide = int(c.document.guideLines.size());
  c.editing.draggedGuide = guide;
}

}  // namespace qb::editor
