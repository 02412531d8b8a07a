// Page branches of the drawing objects: pen, fill and hatch of the shapes,
// the line's arrows, the rectangle's corners, the gradient and the picture.
#include "document/colours.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/label_page_bindings.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/picture_bindings.h"
#include "editor/panel/shape_bindings.h"
#include "editor/properties/panel_fill.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

using document::ObjectType;

// A page's rules that follow from what it shows: the width is typed only
// for a solid pen, the hatch colour chosen only with a hatch.
void enablePenAndHatch(PanelControls& c, const ShapeNames& n) {
  c.setEnabled(n.penWidth, c.currentIndex(n.penType) == 0);
  if (!n.hatch.empty()) c.setEnabled(n.hatchColour, c.currentIndex(n.hatch) != 0);
}

template <class S>
void fillShape(PanelControls& c, const ShapeNames& n, std::span<const Binding<S>> rows, const S& s) {
  fillBindings(c, rows, s);
  enablePenAndHatch(c, n);
}

void fillRectangle(PanelControls& c, const document::RectangleStyle& r) {
  fillShape(c, kRectangleShape, rectanglePageBindings(), r);
  c.setEnabled(panel::矩形圆角角度, r.rounded == 1);
}

// Without a gradient the second colour is neither shown nor chosen.
void fillGradient(PanelControls& c, const document::GradientFill& g) {
  fillBindings(c, gradientPageBindings().first(g.direction == 0 ? 2 : 3), g);
  c.setEnabled(panel::渐变矩形颜色2, g.direction != 0);
}

}  // namespace

void fillShapePage(PanelControls& c, const document::LabelObject& o) {
  switch (o.objectType()) {
    case ObjectType::Line:
      fillShape(c, kLineShape, linePageBindings(), o.line());
      break;
    case ObjectType::Circle:
      fillShape(c, kEllipseShape, ellipsePageBindings(), o.circle());
      break;
    case ObjectType::Rectangle:
      fillRectangle(c, o.rectangle());
      break;
    case ObjectType::FilledRectangle:
      fillGradient(c, o.gradient());
      break;
    case ObjectType::Diamond:
      fillShape(c, kDiamondShape, diamondPageBindings(), o.diamond());
      break;
    case ObjectType::Curve:
      fillShape(c, kCurveShape, curvePageBindings(), o.curve());
      break;
    case ObjectType::Polygon:
      fillShape(c, kPolygonShape, polygonPageBindings(), o.polygon());
      break;
    default:
      break;
  }
}

void fillLabelPageColours(PanelControls& c, const document::LabelPage& page) {
  fillBindings(c, labelPageBindings(), page);
  c.setEnabled(labelTextureColourBinding().control, page.texture != document::kHatchNone);
  c.setEnabled(labelCornerBinding().control, page.shape == kRoundedOutline);
}

void showLabelPageInPanel(PanelControls& c, const document::LabelPage& page) {
  platform::SuppressControlEvents suppressed;
  c.setVisible(main_window::属性_总底, true);
  c.setEnabled(main_window::属性_总宽框, true);
  c.setEnabled(main_window::属性_总高框, true);
  fillBindings(c, labelSizeBindings(), page);
  fillLabelPageColours(c, page);
}

// The source's controls follow the source: a field is chosen in the
// source combos, which only it offers.
void fillPicturePage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  const document::PictureSettings& p = o.picture();
  const bool field = document::PictureSourceKind(p.sourceKind) == document::PictureSourceKind::SourceField;
  c.setEnabled(panel::图片更换按钮, !field);
  c.setEnabled(panel::图片_数据源组合框, field);
  c.setEnabled(panel::图片_字段组合框, field);
  c.setCurrentIndex(panel::图片_数据源组合框, 0);
  c.setCurrentIndex(panel::图片_字段组合框, -1);
  if (field)
    fillSourceCombos(editor, panel::图片_数据源组合框, panel::图片_字段组合框, p.sourceName, p.fieldName);
  // A source kind the file does not know leaves the wizard as it was.
  if (pictureSourceBinding().read(p) >= 0) c.setEnabled(panel::数据源向导按钮_图片, field);
  std::span<const PictureBinding> rows = picturePageBindings();
  const bool blackAndWhite = p.colourEffect == int(document::PictureColourEffect::BlackAndWhite);
  fillBindings(c, blackAndWhite ? rows : rows.first(rows.size() - 1), p);
}

}  // namespace qb::editor
