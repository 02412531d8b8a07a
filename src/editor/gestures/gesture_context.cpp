/*
 * Copies the drag box out of and into the editor's four corner fields, and converts pixel points
 * to canvas units.
 */
#include "editor/gestures/gesture_context.h"

#include "platform/numbers.h"

namespace qb::editor {

DragBox dragBoxOf(const CanvasEditor& e) { return {e.dragX1, e.dragY1, e.dragX2, e.dragY2}; }

void setDragBox(CanvasEditor& e, const DragBox& b) {
  e.dragX1 = b.x1;
  e.dragY1 = b.y1;
  e.dragX2 = b.x2;
  e.dragY2 = b.y2;
}

// A pixel x of 10.9 is converted as 10.
FloatPoint pixelToCanvas(FloatPoint p) {
  return {float(pixelsToCanvasX(platform::truncToInt(p.x))),
          float(pixelsToCanvasY(platform::truncToInt(p.y)))};
}

}  // namespace qb::editor
