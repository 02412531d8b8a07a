/*
 * Turns the outlines left in feedbackShapes into document geometry when a drag ends.
 * applyMoveOrResize sends a lone outline with a valid current object to applySingle; otherwise
 * applySelection pairs the selection's members with the outlines by position. Both get each box
 * from newGeometry, and on a copy drop they leave the dragged objects alone and ask the views for
 * duplicates. Only the single path adapts an object's content to its new size, through
 * followResize.
 */
#include "editor/gestures/move_apply.h"

#include <cmath>

#include "barcode/symbology_table.h"
#include "document/document_views.h"
#include "editor/canvas/editor_views.h"
#include "editor/factory/object_factory_steps.h"
#include "editor/geometry/curve_bounds.h"
#include "editor/geometry/shape_points.h"
#include "editor/gestures/move_feedback.h"
#include "editor/properties/object_property_editor.h"
#include "platform/numbers.h"
#include "render/barcode/barcode_painter.h"

namespace qb::editor {
namespace {

using document::ObjectType;

bool finite(const DragBox& b) {
  return std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
}

bool finitePoints(const PointList& points) {
  for (const FloatPoint& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// Rounded as the scale factors are, so that float noise is no change.
float rounded(double v) { return float(platform::roundHalfAway(v, 2)); }

bool alongX(int rotation) { return rotation == 0 || rotation == 180; }

// A linear barcode's two extents changed: (length, bars).
struct ExtentChange {
  bool length = false, bars = false;
};

// Compares widths and heights, not positions, so a plain move counts as no change. It must run
// before the new box is stored in the object's points, which still hold the old extents here.
ExtentChange barcodeExtentChange(const document::LabelObject& o, const DragBox& b) {
  const bool changedX = std::fabs(rounded(o.points[1].x - o.points[0].x) - rounded(b.x2 - b.x1)) > 1e-7;
  const bool changedY = std::fabs(rounded(o.points[1].y - o.points[0].y) - rounded(b.y2 - b.y1)) > 1e-7;
  // At 0 or 180 degrees the length runs along x; otherwise the axes trade places, so at 90 degrees
  // a changed width means changed bars.
  return alongX(o.barcode().rotation) ? ExtentChange{changedX, changedY} : ExtentChange{changedY, changedX};
}

// The new geometry of one object from its outline, into `box`; false when
// nothing usable came out (no finite box).
bool newGeometry(GestureContext& c, const FeedbackShape& s, int index, bool copying, DragBox& box) {
  document::LabelDocument& doc = c.document();
  // Object indexes start at 1: index 1 is objectList[0], while 0 or an index past the end finds no
  // entry.
  document::LayerEntry* entry =
      index >= 1 && index <= int(doc.objectList.size()) ? &doc.objectList[size_t(index - 1)] : nullptr;
  if (!entry) return false;
  document::LabelObject& o = entry->object;
  const ViewTransform view = c.views().view();
  if (o.objectType() == ObjectType::Polygon || o.objectType() == ObjectType::Curve) {
    PointList points = s.points;
    canvasPointsToDocument(points, view);
    // The check comes before anything is stored, so a NaN or infinite coordinate leaves the
    // object's own points as they were.
    if (points.empty() || !finitePoints(points)) return false;
    std::optional<DragBox> bounds;
    if (o.objectType() == ObjectType::Polygon) {
      bounds = pointBounds(points);
      // On a copy drop the original keeps its vertices, but the box is still worked out because
      // the duplicate is placed from it.
      if (!copying) o.polygon().vertices = points;
    } else {
      bounds = computeCurveBounds(points, s.roughness);
      // When no curve bounds come out, the box around the curve's points stands in.
      if (!bounds) bounds = pointBounds(points);
      if (!copying) o.curve().points = points;
    }
    if (!bounds || !finite(*bounds)) return false;
    box = *bounds;
    return true;
  }
  const std::optional<DragBox> b = dragBoxToDocument(c, s, o);
  if (!b) return false;
  box = *b;
  return true;
}

// What a resize changes besides the box.
void followResize(GestureContext& c, int index, const DragBox& box, const ExtentChange& change) {
  document::LabelDocument& doc = c.document();
  document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
  CanvasEditor& editor = c.editor;
  switch (o.objectType()) {
    case ObjectType::Barcode: {
      render::BarcodePainter& painter = render::barcodePainter();
      // A bar height of zero counts as not set and is computed even if only the length changed.
      if (change.bars || std::fabs(o.barcode().barHeight) <= 1e-7)
        o.barcode().barHeight = painter.computeBarHeight(o);
      if (change.length) {
        painter.encodeObject(doc, index);
        // For an ITF code that shows bearer bars the height is computed again after encoding, even
        // when the bars' own extent did not change.
        if (barcode::isItfFamily(o.barcode().symbology) && o.barcode().bearerBars.show != 0)
          o.barcode().barHeight = painter.computeBarHeight(o);
      }
      return;
    }
    case ObjectType::Text:
      if (editor.attached()) editor.views().relayoutTextObject(index);
      return;
    case ObjectType::Paragraph: {
      if (!editor.attached()) return;
      ObjectPropertyEditor paragraphs(editor);
      paragraphs.placeTextEditor(box.x1, box.y1, box.x2, box.y2, true);
      // If the text editor is not visible after being placed, the text is loaded into it and
      // committed at once.
      if (!c.views().textEditorVisible()) {
        paragraphs.loadTextEditor();
        paragraphs.commitTextEditor();
      }
      return;
    }
    case ObjectType::Code2D: {
      document::Code2DSettings& s = o.code2d();
      // The object already holds its new box at this point. The fitted symbol, which may be
      // absent, is then passed on to size the box.
      const std::optional<render::EncodedSymbol> symbol = fitCode2DModule(o, s, editor.design().resolution());
      sizeCode2DBox(editor, o, s, symbol);
      return;
    }
    default:
      return;
  }
}

void applySingle(GestureContext& c) {
  document::LabelDocument& doc = c.document();
  render::EditingState& e = c.editing();
  const int index = doc.currentObject;
  const bool copying = e.duplicateDrop != 0;
  DragBox box;
  if (!newGeometry(c, c.editor.feedbackShapes.front(), index, copying, box)) return;
  setDragBox(c.editor, box);
  if (copying) {
    // The duplicate's box is cut to whole units, toward zero: 12.7 becomes 12.
    const DragBox whole{float(platform::truncToInt(box.x1)), float(platform::truncToInt(box.y1)),
                        float(platform::truncToInt(box.x2)), float(platform::truncToInt(box.y2))};
    if (c.views().duplicateSelectedObject(whole) != 0) {
      c.documentViews().dataSourcesChanged();
      c.documentViews().documentEdited();
      c.documentViews().positionChanged();
    }
    return;
  }
  document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
  // A data source keeps its box when dragged by a handle.
  if (o.objectType() == ObjectType::DataSource && e.moveActive == 0) return;
  const ExtentChange change =
      o.objectType() == ObjectType::Barcode ? barcodeExtentChange(o, box) : ExtentChange{};
  o.points = {FloatPoint{box.x1, box.y1}, FloatPoint{box.x2, box.y2}};
  // This comes after the points are stored, because the bar height, the encoding and the module
  // fit are worked out from the object itself.
  if (e.resizeActive != 0) followResize(c, index, box, change);
}

void applySelection(GestureContext& c) {
  document::LabelDocument& doc = c.document();
  CanvasEditor& editor = c.editor;
  const bool copying = c.editing().duplicateDrop != 0;
  editor.duplicateOffsetX = editor.duplicateOffsetY = 0;
  // The two lists may differ in length, and only positions present in both are applied.
  const size_t members = std::min(doc.selection.size(), editor.feedbackShapes.size());
  for (size_t i = 0; i < members; ++i) {
    const int index = doc.selection[i];
    DragBox box;
    // A member without usable geometry is passed over, and the others are still applied.
    if (!newGeometry(c, editor.feedbackShapes[i], index, copying, box)) continue;
    setDragBox(editor, box);
    document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
    if (!copying) {
      o.points = {FloatPoint{box.x1, box.y1}, FloatPoint{box.x2, box.y2}};
      continue;
    }
    const bool last = i + 1 == doc.selection.size();
    // A copied selection has one common offset. It comes from the first polygon with a nonzero
    // offset or, failing that, from the last member. With the outline at x 120.6 and the object
    // still at 100, the offset is 20.
    if (editor.duplicateOffsetX == 0 && editor.duplicateOffsetY == 0 &&
        (o.objectType() == ObjectType::Polygon || last)) {
      editor.duplicateOffsetX = platform::truncToInt(box.x1 - o.points[0].x);
      editor.duplicateOffsetY = platform::truncToInt(box.y1 - o.points[0].y);
    }
  }
  // The offsets must be set by now, since the whole selection is duplicated in a single call after
  // the loop.
  if (copying && c.views().duplicateSelection() != 0) {
    c.documentViews().dataSourcesChanged();
    c.documentViews().documentEdited();
  }
}

}  // namespace

std::optional<DragBox> dragBoxToDocument(GestureContext& c, const FeedbackShape& s,
                                         const document::LabelObject& o) {
  const ViewTransform view = c.views().view();
  float x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
  // A line swaps whole ends so that its slope survives: (50, 80) to (10, 20) is turned round,
  // while (50, 20) to (10, 80) stays as it is. Other objects have x and y sorted separately, which
  // would flip such a line.
  if (o.objectType() == ObjectType::Line) {
    // The upper end first, the left end of a level line.
    if (y2 < y1 || (y2 == y1 && x2 < x1)) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
  } else {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
  }
  DragBox b{float(canvasToDocumentX(view, x1)), float(canvasToDocumentY(view, y1)),
            float(canvasToDocumentX(view, x2)), float(canvasToDocumentY(view, y2))};
  if (outlinedByOuterBox(o)) {
    // The code keeps its place inside the box around it and its text.
    const DragBox outer = objectCanvasBox(o, view);
    const double z = view.safeZoom();
    const double ox1 = std::min(outer.x1, outer.x2), oy1 = std::min(outer.y1, outer.y2);
    const double ox2 = std::max(outer.x1, outer.x2), oy2 = std::max(outer.y1, outer.y2);
    // Each corner of the code moves by the distance between the outline and the outer box, divided
    // by the zoom. At zoom 2, an outline 10 canvas units to the right moves the code by 5 document
    // units.
    b = {float(o.points[0].x + (x1 - ox1) / z), float(o.points[0].y + (y1 - oy1) / z),
         float(o.points[1].x + (x2 - ox2) / z), float(o.points[1].y + (y2 - oy2) / z)};
  }
  if (!finite(b)) return std::nullopt;
  return b;
}

void applyMoveOrResize(GestureContext& c) {
  document::LabelDocument& doc = c.document();
  CanvasEditor& editor = c.editor;
  if (doc.currentObject != 0 && editor.feedbackShapes.size() == 1 && entryAt(doc, doc.currentObject))
    applySingle(c);
  else if (!doc.selection.empty() && !editor.feedbackShapes.empty())
    applySelection(c);
  // The lists are emptied whichever path ran, so a second call without a new drag applies nothing,
  // though documentChanged is still sent.
  editor.startList.clear();
  editor.feedbackShapes.clear();
  c.documentViews().documentChanged();
}

void applyResize(GestureContext& c) { applyMoveOrResize(c); }

}  // namespace qb::editor
