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
  // The hatch combo shows the stored brush code by its item value.
  c.setCurrentIndex(panel::底纹组合框, hatchStyleToComboIndex(page.texture));
  c.setEnabled(panel::底纹颜色选择器, page.texture != document::kHatchNone);
  c.setEnabled(panel::标签圆角角度, page.shape == 2);
  c.setText(panel::标签圆角角度, fixedText(page.cornerSize, 1));
  // The outline's radio by the stored shape: 0 rectangle, 1 ellipse, 2 rounded, 3 diamond.
  platform::ControlName shapes[] = {panel::标签矩形单选框, panel::标签圆形单选框, panel::标签圆角矩形单选框,
                                    panel::标签菱形单选框};
  for (int shape = 0; shape < 4; ++shape) c.setChecked(shapes[shape], page.shape == shape);
}

void showLabelPageInPanel(PanelControls& c, const document::LabelPage& page) {
  platform::SuppressControlEvents suppressed;
  c.setVisible(main_window::属性_总底, true);
  c.setEnabled(main_window::属性_总宽框, true);
  c.setEnabled(main_window::属性_总高框, true);
  c.setText(main_window::属性_总宽框, fixedText(page.width, 2));
  c.setText(main_window::属性_总高框, fixedText(page.height, 2));
  fillLabelPageColours(c, page);
}

void fillPicturePage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  const document::PictureSettings& p = o.picture();
  if (p.transparentColour == document::kNoColour) {
    c.setEnabled(panel::图片透明色器, false);
    c.setChecked(panel::图片透明色选择框, false);
  } else {
    c.setChecked(panel::图片透明色选择框, true);
    c.setEnabled(panel::图片透明色器, true);
    c.setColour(panel::图片透明色器, p.transparentColour);
  }
  c.setEnabled(panel::图片更换按钮, true);
  for (platform::ControlName radio : {panel::图片链接单选框, panel::图片嵌入单选框, panel::图片数据库单选框})
    c.setChecked(radio, false);
  c.setEnabled(panel::图片_数据源组合框, false);
  c.setEnabled(panel::图片_字段组合框, false);
  c.setCurrentIndex(panel::图片_数据源组合框, 0);
  c.setCurrentIndex(panel::图片_字段组合框, -1);
  switch (p.sourceKind) {
    case 1:
      c.setText(main_window::图片路径, fromGbk(p.path));
      c.setChecked(panel::图片链接单选框, true);
      c.setEnabled(panel::数据源向导按钮_图片, false);
      break;
    case 2:
      c.setText(main_window::图片路径, QString());
      c.setChecked(panel::图片嵌入单选框, true);
      c.setEnabled(panel::数据源向导按钮_图片, false);
      break;
    case 3:
      c.setEnabled(panel::图片_数据源组合框, true);
      c.setEnabled(panel::图片_字段组合框, true);
      c.setText(main_window::图片路径, QString());
      c.setEnabled(panel::图片更换按钮, false);
      c.setChecked(panel::图片数据库单选框, true);
      fillSourceCombos(editor, panel::图片_数据源组合框, panel::图片_字段组合框, p.sourceName, p.fieldName);
      c.setEnabled(panel::数据源向导按钮_图片, true);
      break;
    default:
      break;
  }
  fillBindings(c, picturePageBindings(), p);
  for (platform::ControlName radio : {panel::颜色效果单选框1, panel::颜色效果单选框2, panel::颜色效果单选框3})
    c.setChecked(radio, false);
  if (p.colourEffect == 0) c.setChecked(panel::颜色效果单选框1, true);
  if (p.colourEffect == 1) c.setChecked(panel::颜色效果单选框2, true);
  if (p.colourEffect == 2) {
    c.setChecked(panel::颜色效果单选框3, true);
    c.setText(panel::二值化编辑框, intText(p.threshold));
  }
}

}  // namespace qb::editor
