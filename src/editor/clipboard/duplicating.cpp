// Duplicating without the clipboard: the current object, or every object of
// a multi-selection, copied on top of the drawing order a fixed offset away
// (3.13 mm right and down unless a drop set another) or, for one object, at
// the corners of an outline dropped with the right button.
#include <algorithm>
#include <utility>

#include "document/document_views.h"
#include "document/object_shift.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/factory/object_factory_steps.h"
#include "editor/geometry/align_geometry.h"
#include "editor/geometry/shape_points.h"
#include "editor/tools/tool_defaults.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

using document::LabelObject;
using document::ObjectType;
using document::typeCode;

constexpr std::int32_t kDefaultOffset = 313;
constexpr int kResizeDrop = 2;

// A copy dropped at a resized outline is measured again for its new box,
// as drawing a barcode or a two-dimensional code of that box measures it.
void measureForDroppedBox(CanvasEditor& editor, LabelObject& o) {
  ToolDefaults defaults;
  defaults.barcode = std::as_const(o).barcode();
  defaults.code2d = std::as_const(o).code2d();
  FactoryStep step{editor, defaults, o};
  if (o.objectType() == ObjectType::Barcode) makeBarcodeObject(step);
  if (o.objectType() == ObjectType::Code2D) makeCode2DObject(step);
}

}  // namespace

void CanvasEditor::resetDuplicateOffset() { duplicateOffsetX = duplicateOffsetY = 0; }

int CanvasEditor::duplicateSelectedObject(std::optional<std::array<std::int32_t, 4>> dropped,
                                          const std::vector<document::DocPoint>* droppedPoints) {
  if (document_.currentObject == 0) return 0;
  const document::LayerEntry* source = objectAt(document_.currentObject);
  if (!source || editedInPlace(*source) || source->locked == 1) return 0;
  document::LayerEntry copy = *source;
  LabelObject& o = copy.object;
  const bool resized = dropped && editing().duplicateDrop == kResizeDrop;
  if (dropped) {
    const auto& [x1, y1, x2, y2] = *dropped;
    duplicateOffsetX = platform::truncToInt(double(x1) - o.points[0].x);
    duplicateOffsetY = platform::truncToInt(double(y1) - o.points[0].y);
    o.points = {document::DocPoint{float(x1), float(y1)}, document::DocPoint{float(x2), float(y2)}};
  } else {
    if (duplicateOffsetX == 0 && duplicateOffsetY == 0) duplicateOffsetX = duplicateOffsetY = kDefaultOffset;
    for (document::DocPoint& p : o.points)
      p = {float(double(p.x) + duplicateOffsetX), float(double(p.y) + duplicateOffsetY)};
  }
  // A resize drop gives a polygon or curve the dragged outline's points.
  std::vector<document::DocPoint>* points = o.objectType() == ObjectType::Curve     ? &o.curve().points
                                            : o.objectType() == ObjectType::Polygon ? &o.polygon().vertices
                                                                                    : nullptr;
  // Without the dragged outline's points a resized copy scales its points
  // from the source's box, as the resize itself would have.
  const bool scaled = points && resized && !droppedPoints;
  if (points && resized && droppedPoints) {
    *points = *droppedPoints;
  } else if (scaled) {
    o.points = source->object.points;
  } else if (points) {
    for (document::DocPoint& p : *points)
      p = {float(double(p.x) + duplicateOffsetX), float(double(p.y) + duplicateOffsetY)};
  }
  copy.name = uniqueObjectName(document_, o.objectType(), std::string());
  document_.objectList.push_back(std::move(copy));
  document_.currentObject = std::int32_t(document_.objectList.size());
  if (scaled) {
    const auto& [x1, y1, x2, y2] = *dropped;
    const DragBox box{float(x1), float(y1), float(x2), float(y2)};
    if (!scalePolygonPoints(document_, document_.currentObject, box))
      scaleCurvePoints(document_, document_.currentObject, box);
  }
  if (resized) {
    LabelObject& appended = document_.objectList.back().object;
    if (appended.objectType() == ObjectType::Text)
      views_->relayoutTextObject(document_.currentObject);
    else
      measureForDroppedBox(*this, appended);
  }
  documentViews_->objectListChanged();
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::duplicateSelection() {
  std::vector<std::int32_t>& selection = document_.selection;
  if (!selectionValid(document_)) return 0;
  std::sort(selection.begin(), selection.end());
  if (duplicateOffsetX == 0 && duplicateOffsetY == 0) duplicateOffsetX = duplicateOffsetY = kDefaultOffset;
  std::vector<std::int32_t> copies;
  // The lowest in the drawing order first, so the copies keep their order.
  for (std::int32_t index : selection) {
    document::LayerEntry copy = *objectAt(index);
    document::shiftObjectPoints(copy.object, duplicateOffsetX, duplicateOffsetY);
    copy.name = uniqueObjectName(document_, copy.object.objectType(), copy.name);
    document_.objectList.push_back(std::move(copy));
    copies.push_back(std::int32_t(document_.objectList.size()));
  }
  selection = copies;
  document_.currentObject = 0;
  documentViews_->objectListChanged();
  documentViews_->documentChanged();
  return 1;
}

}  // namespace qb::editor
