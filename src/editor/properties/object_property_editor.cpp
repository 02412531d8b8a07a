// The shape groups of the panel applied to the current object.
#include "editor/properties/object_property_editor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/curve_bounds.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/shape_bindings.h"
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
    editor_.fillPropertyPanel(document::typeCode(entry.object.objectType()));
    return nullptr;
  }
  return &entry;
}

void ObjectPropertyEditor::finishApply() {
  document::DocumentViews& views = editor_.documentViews();
  views.documentChanged();
  views.documentEdited();
  views.focusCanvas();
}

// The page's table stored into a copy of the object's record, which then
// takes the copy's place.
template <document::ObjectType Kind>
void ObjectPropertyEditor::applyTable(std::span<const Binding<document::RecordOf<Kind>>> rows) {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::RecordOf<Kind> record = std::as_const(entry->object).record<Kind>();
  storeBindings(editor_.controls(), rows, record);
  entry->object.record<Kind>() = record;
  finishApply();
}

void ObjectPropertyEditor::applyLinePanel() { applyTable<document::ObjectType::Line>(linePageBindings()); }

void ObjectPropertyEditor::applyEllipsePanel() {
  applyTable<document::ObjectType::Circle>(ellipsePageBindings());
}

void ObjectPropertyEditor::applyDiamondPanel() {
  applyTable<document::ObjectType::Diamond>(diamondPageBindings());
}

void ObjectPropertyEditor::applyPolygonPanel() {
  applyTable<document::ObjectType::Polygon>(polygonPageBindings());
}

// A new roughness gives the curve the bounds of its points drawn that way.
void ObjectPropertyEditor::applyCurvePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  const PanelControls& c = editor_.controls();
  document::CurveShape curve = entry->object.curve();
  storeBindings(c, curvePageBindings(), curve);
  double typed = numberOf(c.text(panel::曲线粗糙值));
  if (std::fabs(typed - entry->object.curve().roughness) > 1e-7)
    setCurveBounds(entry->object, platform::truncToInt(typed));
  else
    curve.roughness = entry->object.curve().roughness;
  entry->object.curve() = curve;
  finishApply();
}

void ObjectPropertyEditor::applyRectanglePanel() {
  applyTable<document::ObjectType::Rectangle>(rectanglePageBindings());
}

void ObjectPropertyEditor::applyGradientRectanglePanel() {
  applyTable<document::ObjectType::FilledRectangle>(gradientPageBindings());
}

void ObjectPropertyEditor::turnBoxAboutCentre(float& x1, float& y1, float& x2, float& y2) {
  float a = ((y2 - y1) - (x2 - x1)) / 2;
  x1 -= a;
  y1 += a;
  x2 += a;
  y2 -= a;
}

}  // namespace qb::editor
