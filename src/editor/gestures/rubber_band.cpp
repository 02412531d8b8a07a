#include "editor/gestures/rubber_band.h"

#include <algorithm>

#include "editor/gestures/inverted_outlines.h"
#include "editor/selection/selection_commands.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

using platform::truncToInt;
namespace gdi = platform::gdi;

// Dotted pen, inverting, hollow: drawing the same outline twice takes it away.
void setBandStyle(render::CanvasSurface& canvas) { setInvertedOutlineStyle(canvas); }

void outline(render::CanvasSurface& canvas, FloatPoint a, FloatPoint b) {
  const int x1 = truncToInt(a.x), y1 = truncToInt(a.y), x2 = truncToInt(b.x), y2 = truncToInt(b.y);
  canvas.dc().rectangle({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

bool inside(float v, float lo, float hi) { return lo <= v && v <= hi; }

}  // namespace

void drawRubberBand(SelectionContext& c, RubberBand& band, FloatPoint start, FloatPoint current) {
  band.dragBox = {float(pixelsToCanvasX(truncToInt(start.x))), float(pixelsToCanvasY(truncToInt(start.y))),
                  float(pixelsToCanvasX(truncToInt(current.x))),
                  float(pixelsToCanvasY(truncToInt(current.y)))};
  render::CanvasSurface* canvas = c.views.visibleCanvas();
  if (canvas) {
    setBandStyle(*canvas);
    outline(*canvas, band.drawnStart, band.drawnEnd);
    outline(*canvas, {band.dragBox.x1, band.dragBox.y1}, {band.dragBox.x2, band.dragBox.y2});
    endInvertedOutlines(*canvas);
  }
  band.drawnStart = {band.dragBox.x1, band.dragBox.y1};
  band.drawnEnd = {band.dragBox.x2, band.dragBox.y2};
}

void eraseRubberBand(SelectionContext& c, RubberBand& band) {
  if (render::CanvasSurface* canvas = c.views.visibleCanvas()) {
    setBandStyle(*canvas);
    outline(*canvas, band.drawnStart, band.drawnEnd);
    // Whatever draws next expects the canvas's ordinary mode.
    endInvertedOutlines(*canvas);
  }
  band.drawnStart = band.drawnEnd = {};
}

int selectInRubberBand(SelectionContext& c, RubberBand& band) {
  document::LabelDocument& doc = c.document;
  eraseRubberBand(c, band);
  DragBox& b = band.dragBox;
  if (b.x1 > b.x2) std::swap(b.x1, b.x2);
  if (b.y1 > b.y2) std::swap(b.y1, b.y2);
  const ViewTransform view = c.views.view();
  const double offsetX = double(view.offsetX) * 100.0, offsetY = double(view.offsetY) * 100.0;
  for (int i = int(doc.objectList.size()); i >= 1; --i) {
    const document::LayerEntry& entry = doc.objectList[size_t(i - 1)];
    if (entry.locked == 1) continue;
    bool enclosed = true;
    for (const FloatPoint& p : entry.object.points) {
      const float cx = float((p.x + offsetX) * view.zoom), cy = float((p.y + offsetY) * view.zoom);
      enclosed = enclosed && inside(cx, b.x1, b.x2) && inside(cy, b.y1, b.y2);
    }
    if (!enclosed) continue;
    doc.selection.push_back(i);
    c.views.drawSelectionMarks(i);
  }
  if (doc.selection.size() == 1) {
    collapseSingleSelection(c);
    return 1;
  }
  return int(doc.selection.size());
}

}  // namespace qb::editor
