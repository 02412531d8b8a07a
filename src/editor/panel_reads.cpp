#include "editor/panel_reads.h"

#include "platform/numbers.h"

namespace qb::editor {

document::LineStyle readLineStyle(const PanelControls& c) {
  document::LineStyle line;
  line.penStyle = selectedItemValue(c, "直线笔类型组合框");
  line.width = float(numberOf(c.text("直线边框粗细")));
  line.colour = c.colour("直线颜色");
  line.startArrow = c.checked("直线首箭头") ? 1 : 0;
  line.endArrow = c.checked("直线尾箭头") ? 1 : 0;
  line.arrowSize = platform::truncToInt(numberOf(c.text("直线箭头大小")));
  return line;
}

void readRectangleStyle(const PanelControls& c, document::RectangleStyle& s) {
  readClosedShape(c, "矩形", s);
  s.rounded = c.checked("矩形圆角选择框") ? 1 : 0;
  float corner = s.rounded ? float(numberOf(c.text("矩形圆角角度"))) : 0.0f;
  s.cornerWidth = corner;
  s.cornerHeight = corner;
}

document::GradientFill readGradientFill(const PanelControls& c) {
  document::GradientFill fill;
  std::int32_t first = c.colour("渐变矩形颜色1");
  fill.direction = selectedItemValue(c, "渐变方向组合框");
  fill.colours = {first, fill.direction == 0 ? first : c.colour("渐变矩形颜色2")};
  return fill;
}

void readCurvePen(const PanelControls& c, document::CurveShape& s) {
  s.penStyle = selectedItemValue(c, "曲线笔类型组合框");
  s.width = float(numberOf(c.text("曲线边框粗细")));
  s.colour = c.colour("曲线颜色");
}

}  // namespace qb::editor
