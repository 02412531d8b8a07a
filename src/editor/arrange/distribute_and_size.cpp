// Spreading a selection with equal gaps, and giving its objects the width
// or height of the reference object (the last one selected). Polygons and
// curves scale their points, texts are laid out again for their new box and
// linear barcodes fit their module width or bar height to it.
#include <cmath>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/align_geometry.h"
#include "editor/geometry/shape_points.h"
#include "platform/numbers.h"
#include "render/barcode/barcode_painter.h"

namespace qb::editor {
namespace {

using document::LabelObject;
using document::ObjectType;
using document::typeCode;

constexpr double kTolerance = 1e-7;

double nearEdge(const Extent& e, bool vertical) { return vertical ? e.top : e.left; }
double farEdge(const Extent& e, bool vertical) { return vertical ? e.bottom : e.right; }

int trunc(double v) { return platform::truncToInt(v); }

}  // namespace

int CanvasEditor::distribute(bool vertical) {
  std::vector<std::int32_t>& selection = document_.selection;
  const size_t n = selection.size();
  if (n <= 2 || document_.documentOpen == 0 || !selectionValid(document_)) return 0;
  if (selectionHasLocked(document_)) return 0;
  const OuterBoxOrigin origin{views_->originX(), views_->originY()};
  const auto extentOf = [&](std::int32_t index) { return objectExtent(objectAt(index)->object, origin); };
  std::vector<int> keys;
  int sizeSum = 0;
  for (std::int32_t index : selection) {
    const Extent e = extentOf(index);
    keys.push_back(trunc(nearEdge(e, vertical)));
    sizeSum = trunc(sizeSum + farEdge(e, vertical) - nearEdge(e, vertical));
  }
  // An exchange sort, as the tools have always ordered: equal keys are never
  // exchanged with each other directly.
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (keys[i] > keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(selection[i], selection[j]);
      }
  const Axis axis = vertical ? Axis::Y : Axis::X;
  float gap = 0;
  if (vertical) {
    const int first = trunc(extentOf(selection.front()).top), last = trunc(extentOf(selection.back()).bottom);
    gap = float(double((last - first) - sizeSum) / double(n - 1));
  } else {
    const float first = float(extentOf(selection.front()).left),
                last = float(extentOf(selection.back()).right);
    gap = float((double(last - first) - sizeSum) / double(n - 1));
  }
  for (size_t j = 1; j + 1 < n; ++j) {
    const double previousFar = farEdge(extentOf(selection[j - 1]), vertical);
    const double near = nearEdge(extentOf(selection[j]), vertical);
    double d = 0;
    if (vertical)
      d = trunc(trunc(previousFar + gap) - near);
    else
      d = float(float(previousFar + gap) - near);
    const int index = selection[j];
    moveObjectBy(document_, index, axis, d);
    // The next step reads this object's far edge from its moved outer box.
    LabelObject& o = objectAt(index)->object;
    if (showsCodeText(o))
      for (size_t k = 0; k < 2; ++k)
        (vertical ? o.code2d().outerBox[k].y : o.code2d().outerBox[k].x) += float(d);
  }
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::distributeHorizontally() { return distribute(false); }
int CanvasEditor::distributeVertically() { return distribute(true); }

void CanvasEditor::resizeToReference(int index, bool width, bool height, const LabelObject& reference) {
  document::LayerEntry& entry = *objectAt(index);
  LabelObject& o = entry.object;
  const float w = dragX2 - dragX1, h = dragY2 - dragY1;
  const float x1 = o.points[0].x, y1 = o.points[0].y;
  const DragBox box{x1, y1, width ? x1 + w : o.points[1].x, height ? y1 + h : o.points[1].y};
  if (scalePolygonPoints(document_, index, box) || scaleCurvePoints(document_, index, box)) return;
  if (o.objectType() == ObjectType::Barcode) {
    // A barcode turned otherwise than the reference keeps its size.
    if (o.barcode().rotation != reference.barcode().rotation) return;
    render::BarcodePainter& painter = render::barcodePainter();
    if (height) {
      o.points[1].y = box.y2;
      o.barcode().barHeight = painter.computeBarHeight(o);
    }
    if (width) {
      o.points[1].x = box.x2;
      painter.fitModuleToWidthOfText(w, o, entry.runtimeText, design_.resolution());
    }
    return;
  }
  o.points[1] = {box.x2, box.y2};
  if (o.objectType() == ObjectType::Text) views_->relayoutTextObject(index);
}

int CanvasEditor::makeSame(bool width, bool height) {
  const std::vector<std::int32_t>& selection = document_.selection;
  if (selection.size() < 2 || document_.documentOpen == 0 || !selectionValid(document_)) return 0;
  if (selectionHasLocked(document_)) return 0;
  for (std::int32_t index : selection)
    if (objectAt(index)->object.objectType() == ObjectType::Code2D) return 0;
  const LabelObject reference = objectAt(selection.back())->object;
  const float w = reference.points[1].x - reference.points[0].x;
  const float h = reference.points[1].y - reference.points[0].y;
  // A reference without extent on a changed axis would leave objects of no
  // size (and barcodes without a module width): refused.
  if ((width && std::fabs(w) < kTolerance) || (height && std::fabs(h) < kTolerance)) return 0;
  if (width) dragX1 = reference.points[0].x, dragX2 = reference.points[1].x;
  if (height) dragY1 = reference.points[0].y, dragY2 = reference.points[1].y;
  for (size_t k = 0; k + 1 < selection.size(); ++k) resizeToReference(selection[k], width, height, reference);
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::makeSameWidth() { return makeSame(true, false); }
int CanvasEditor::makeSameHeight() { return makeSame(false, true); }
int CanvasEditor::makeSameSize() { return makeSame(true, true); }

}  // namespace qb::editor
