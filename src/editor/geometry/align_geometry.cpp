/*
 * Measures objects for alignment and shifts them without parting a shape's points from its
 * corners. Selection indices count from 1, so lookups check the range and then subtract 1. Extents
 * come from the stored corners, or from a captioned code's outer box brought back to label units,
 * and are merged over the selection. Moves find their entry through layerAt and offer it to the
 * polygon and curve helpers before writing the corners.
 */
#include "editor/geometry/align_geometry.h"

#include <algorithm>

#include "editor/geometry/shape_points.h"

namespace qb::editor {

using document::ObjectType;
using document::typeCode;

bool showsCodeText(const document::LabelObject& object) {
  return object.objectType() == ObjectType::Code2D && object.code2d().textSettings.show != 0 &&
         object.code2d().outerBox.size() >= 2;
}

Extent objectExtent(const document::LabelObject& object, const OuterBoxOrigin& origin) {
  if (showsCodeText(object)) {
    const auto& box = object.code2d().outerBox;
    // The stored box includes the origin shift, given in mm: a left of 3500 with an origin of 5 mm
    // is 3000 on the label.
    return {box[0].x - origin.x * 100, box[0].y - origin.y * 100, box[1].x - origin.x * 100,
            box[1].y - origin.y * 100};
  }
  const auto& p = object.points;
  return {p[0].x, p[0].y, p[1].x, p[1].y};
}

std::optional<Extent> selectionExtent(const document::LabelDocument& doc, const OuterBoxOrigin& origin) {
  std::optional<Extent> all;
  for (std::int32_t index : doc.selection) {
    if (index < 1 || index > int(doc.objectList.size())) return std::nullopt;
    const Extent e = objectExtent(doc.objectList[size_t(index - 1)].object, origin);
    if (!all) {
      // The first extent seeds the result; starting from zeros would pull left and top to the page
      // corner.
      all = e;
      continue;
    }
    all->left = std::min(all->left, e.left);
    all->top = std::min(all->top, e.top);
    all->right = std::max(all->right, e.right);
    all->bottom = std::max(all->bottom, e.bottom);
  }
  return all;
}

void moveObjectBy(document::LabelDocument& doc, int index, double dx, double dy) {
  document::LayerEntry* entry = layerAt(doc, index);
  if (!entry) return;
  const auto& p = entry->object.points;
  const DragBox moved{float(p[0].x + dx), float(p[0].y + dy), float(p[1].x + dx), float(p[1].y + dy)};
  // A true from either helper ends the move, so the corner write below must stay after both.
  if (movePolygonPoints(doc, index, moved) || moveCurvePoints(doc, index, moved)) return;
  entry->object.points = {document::DocPoint{moved.x1, moved.y1}, document::DocPoint{moved.x2, moved.y2}};
}

void moveObjectBy(document::LabelDocument& doc, int index, Axis axis, double d) {
  if (axis == Axis::X)
    moveObjectBy(doc, index, d, 0.0);
  else
    moveObjectBy(doc, index, 0.0, d);
}

bool selectionValid(const document::LabelDocument& doc) {
  for (std::int32_t index : doc.selection)
    if (index < 1 || index > int(doc.objectList.size())) return false;
  // Sorting a copy keeps the selection's own order. Repeats become neighbours: {3, 1, 3} sorts to
  // {1, 3, 3} and fails, while an empty selection passes.
  std::vector<std::int32_t> sorted = doc.selection;
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

bool selectionHasLocked(const document::LabelDocument& doc) {
  // Stale indices are skipped here, not reported; selectionValid is the check for those.
  for (std::int32_t index : doc.selection)
    if (index >= 1 && index <= int(doc.objectList.size()) && doc.objectList[size_t(index - 1)].locked == 1)
      return true;
  return false;
}

document::LayerEntry* layerAt(document::LabelDocument& doc, int index) {
  if (index < 1 || index > int(doc.objectList.size())) return nullptr;
  // This points into the list itself, so do not hold it across adding or removing entries.
  return &doc.objectList[size_t(index - 1)];
}

}  // namespace qb::editor
