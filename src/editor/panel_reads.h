#pragma once
// The shape groups of the property panel read into their records: shared by
// the apply of a selected object and the capture of a tool's defaults.
#include <string>

#include "document/shape_styles.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"

namespace qb::editor {

// The pen and fill members of a closed shape, from the page of `prefix`
// (圆形, 菱形, 矩形 or 多边形).
template <typename S>
void readClosedShape(const PanelControls& c, const std::string& prefix, S& s) {
  s.penStyle = selectedItemValue(c, prefix + "笔类型组合框");
  s.borderWidth = float(numberOf(c.text(prefix + "边框粗细")));
  s.borderColour = c.colour(prefix + "边框颜色");
  s.fillColour = c.colour(prefix + "底色选择器");
  s.hatchStyle = selectedItemValue(c, prefix + "底纹组合框");
  s.hatchColour = c.colour(prefix + "底纹颜色选择器");
}

document::LineStyle readLineStyle(const PanelControls& c);
// Members 0-8; the corner is the typed size only with rounding checked.
void readRectangleStyle(const PanelControls& c, document::RectangleStyle& s);
// Without a gradient the second colour is the first one.
document::GradientFill readGradientFill(const PanelControls& c);
// Pen style, width and colour of the curve page.
void readCurvePen(const PanelControls& c, document::CurveShape& s);

}  // namespace qb::editor
