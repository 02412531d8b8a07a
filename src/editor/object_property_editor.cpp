// The shape groups of the panel applied to the current object.
#include "editor/object_property_editor.h"

#include <algorithm>
#include <cmath>

#include "editor/canvas_editor.h"
#include "editor/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "render/curve_smoothing.h"

namespace qb::editor {
namespace {

// The pen and fill members of a closed shape, read from the page of `prefix`.
template <typename S>
void readClosedShape(const PanelControls& c, const std::string& prefix, S& s) {
  s.penStyle = selectedItemValue(c, prefix + "笔类型组合框");
  s.borderWidth = float(numberOf(c.text(prefix + "边框粗细")));
  s.borderColour = c.colour(prefix + "边框颜色");
  s.fillColour = c.colour(prefix + "底色选择器");
  s.hatchStyle = selectedItemValue(c, prefix + "底纹组合框");
  s.hatchColour = c.colour(prefix + "底纹颜色选择器");
}

// computeCurveBounds: the bounding box of the smoothed curve.
void setCurveBounds(document::LabelObject& o, int roughness) {
  const auto& points = o.curve.points;
  if (points.size() <= 2 || roughness <= 0) return;
  std::vector<render::CurvePoint> control;
  for (const document::DocPoint& p : points) control.push_back({p.x, p.y});
  std::vector<render::CurvePoint> curve = render::smoothedCurve(control, roughness);
  if (curve.empty()) return;
  auto [minX, maxX] = std::minmax_element(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.y < b.y; });
  o.points[0] = {float(minX->x), float(minY->y)};
  o.points[1] = {float(maxX->x), float(maxY->y)};
}

}  // namespace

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
  const PanelControls& c = editor_.controls();
  document::LineStyle line = entry->object.line;
  line.penStyle = selectedItemValue(c, "直线笔类型组合框");
  line.width = float(numberOf(c.text("直线边框粗细")));
  line.colour = c.colour("直线颜色");
  line.startArrow = c.checked("直线首箭头") ? 1 : 0;
  line.endArrow = c.checked("直线尾箭头") ? 1 : 0;
  line.arrowSize = platform::truncToInt(numberOf(c.text("直线箭头大小")));
  entry->object.line = line;
  finishApply();
}

void ObjectPropertyEditor::applyEllipsePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::ShapeStyle style = entry->object.circle;
  readClosedShape(editor_.controls(), "圆形", style);
  entry->object.circle = style;
  finishApply();
}

void ObjectPropertyEditor::applyDiamondPanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::ShapeStyle style = entry->object.diamond;
  readClosedShape(editor_.controls(), "菱形", style);
  entry->object.diamond = style;
  finishApply();
}

void ObjectPropertyEditor::applyPolygonPanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  document::PolygonShape shape = entry->object.polygon;
  readClosedShape(editor_.controls(), "多边形", shape);
  entry->object.polygon = shape;
  finishApply();
}

void ObjectPropertyEditor::applyCurvePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  const PanelControls& c = editor_.controls();
  document::CurveShape curve = entry->object.curve;
  curve.penStyle = selectedItemValue(c, "曲线笔类型组合框");
  curve.width = float(numberOf(c.text("曲线边框粗细")));
  curve.colour = c.colour("曲线颜色");
  double typed = numberOf(c.text("曲线粗糙值"));
  if (std::fabs(typed - entry->object.curve.roughness) > 1e-7) {
    setCurveBounds(entry->object, platform::truncToInt(typed));
    curve.roughness = platform::leadingInteger(toGbk(c.text("曲线粗糙值")));
  }
  entry->object.curve = curve;
  finishApply();
}

void ObjectPropertyEditor::applyRectanglePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  const PanelControls& c = editor_.controls();
  document::RectangleStyle style = entry->object.rectangle;
  readClosedShape(c, "矩形", style);
  style.rounded = c.checked("矩形圆角选择框") ? 1 : 0;
  float corner = style.rounded ? float(numberOf(c.text("矩形圆角角度"))) : 0.0f;
  style.cornerWidth = corner;
  style.cornerHeight = corner;
  entry->object.rectangle = style;
  finishApply();
}

void ObjectPropertyEditor::applyGradientRectanglePanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  const PanelControls& c = editor_.controls();
  document::GradientFill fill = entry->object.gradient;
  std::int32_t first = c.colour("渐变矩形颜色1");
  fill.direction = selectedItemValue(c, "渐变方向组合框");
  // Without a gradient the second colour is the first one.
  fill.colours = {first, fill.direction == 0 ? first : c.colour("渐变矩形颜色2")};
  entry->object.gradient = fill;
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
