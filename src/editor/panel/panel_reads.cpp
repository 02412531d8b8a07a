#include "editor/panel/panel_reads.h"

#include "editor/panel/panel_names.h"
#include "platform/numbers.h"

namespace qb::editor {

document::LineStyle readLineStyle(const PanelControls& c) {
  document::LineStyle line;
  line.penStyle = selectedItemValue(c, panel::直线笔类型组合框);
  line.width = float(numberOf(c.text(panel::直线边框粗细)));
  line.colour = c.colour(panel::直线颜色);
  line.startArrow = c.checked(panel::直线首箭头) ? 1 : 0;
  line.endArrow = c.checked(panel::直线尾箭头) ? 1 : 0;
  line.arrowSize = platform::truncToInt(numberOf(c.text(panel::直线箭头大小)));
  return line;
}

void readRectangleStyle(const PanelControls& c, document::RectangleStyle& s) {
  readClosedShape(c, kRectangleShape, s);
  s.rounded = c.checked(panel::矩形圆角选择框) ? 1 : 0;
  float corner = s.rounded ? float(numberOf(c.text(panel::矩形圆角角度))) : 0.0f;
  s.cornerWidth = corner;
  s.cornerHeight = corner;
}

document::GradientFill readGradientFill(const PanelControls& c) {
  document::GradientFill fill;
  std::int32_t first = c.colour(panel::渐变矩形颜色1);
  fill.direction = selectedItemValue(c, panel::渐变方向组合框);
  fill.colours = {first, fill.direction == 0 ? first : c.colour(panel::渐变矩形颜色2)};
  return fill;
}

void readCurvePen(const PanelControls& c, document::CurveShape& s) {
  s.penStyle = selectedItemValue(c, panel::曲线笔类型组合框);
  s.width = float(numberOf(c.text(panel::曲线边框粗细)));
  s.colour = c.colour(panel::曲线颜色);
}

}  // namespace qb::editor
