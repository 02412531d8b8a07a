// The shape groups of the panel applied to the current object.
#include "editor/properties/object_property_editor.h"

#include <algorithm>
#include <cmath>

#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/curve_bounds.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_reads.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"

namespace qb::editor {
document::LayerEntry* ObjectPropertyEditor::editableEntry() {
  document::LabelDocument& doc = editor_.document();
  int n = doc.currentObject;
  if (!editor_.attached() || n < 1 || n > int(doc.objectList.size())) return nullptr;
  document::LayerEntry& entry = doc.objectList[size_t(n - 1)];
  if (entry.hidden == 1) return nullptr;
  if (entry.locked == 1) {
    // A locked object keeps its values, and the panel shows them again.
    editor_.fillPropertyPanel(entry.object.objectType);
    return nullptr;
  }
  return &entry;
}

void ObjectPropertyEditor::finishApply() {
  EditorViews& views = editor_.views();
  views.redrawCanvas();
  views.takeSnapshot();
  views.focusCanvas();
}

void ObjectPropertyEditor::applyLinePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  entry->object.line = readLineStyle(editor_.controls());
  finishApply();
}

void ObjectPropertyEditor::applyEllipsePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::ShapeStyle style = entry->object.circle;
  readClosedShape(editor_.controls(), kEllipseShape, style);
  entry->object.circle = style;
  finishApply();
}

void ObjectPropertyEditor::applyDiamondPanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::ShapeStyle style = entry->object.diamond;
  readClosedShape(editor_.controls(), kDiamondShape, style);
  entry->object.diamond = style;
  finishApply();
}

void ObjectPropertyEditor::applyPolygonPanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::PolygonShape shape = entry->object.polygon;
  readClosedShape(editor_.controls(), kPolygonShape, shape);
  entry->object.polygon = shape;
  finishApply();
}

void ObjectPropertyEditor::applyCurvePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  const PanelControls& c = editor_.controls();
  document::CurveShape curve = entry->object.curve;
  readCurvePen(c, curve);
  double typed = numberOf(c.text(panel::曲线粗糙值));
  if (std::fabs(typed - entry->object.curve->roughness) > 1e-7) {
    setCurveBounds(entry->object, platform::truncToInt(typed));
    curve.roughness = platform::leadingInteger(toGbk(c.text(panel::曲线粗糙值)));
  }
  entry->object.curve = curve;
  finishApply();
}

void ObjectPropertyEditor::applyRectanglePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::RectangleStyle style = entry->object.rectangle;
  readRectangleStyle(editor_.controls(), style);
  entry->object.rectangle = style;
  finishApply();
}

void ObjectPropertyEditor::applyGradientRectanglePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  entry->object.gradient = readGradientFill(editor_.controls());
  finishApply();
}

void ObjectPropertyEditor::turnBoxAboutCentre(float& x1, float& y1, float& x2, float& y2) {
  float a = ((y2 - y1) - (x2 - x1)) / 2;
  x1 -= a;
  y1 += a;
  x2 += a;
  y2 -= a;
}

ObjectPropertyEditor& objectPropertyEditor() {
  static ObjectPropertyEditor instance(canvasEditor());
  return instance;
}

}  // namespace qb::editor
