// The label page, the line, shape and curve pages, and the picture page.
#include "editor/panel/page_table_builder.h"
#include "editor/panel/panel_name_groups.h"

namespace qb::editor {
namespace {

using K = ControlKind;

void addPen(PageWriter& w, const ShapeNames& n) {
  w.combo(n.penType, "线型", penTypeItems());
  w.add(K::Spin, n.penWidth, "粗细(mm)", 70);
  w.add(K::Colour, n.penColour, "颜色");
}

void addFill(PageWriter& w, const ShapeNames& n) {
  w.add(K::Colour, n.fill, "底色");
  w.combo(n.hatch, "底纹", hatchItems());
  w.add(K::Colour, n.hatchColour, "底纹颜色");
}

}  // namespace

PageTable labelPagePage() {
  PageWriter w("页面");
  addFill(w, kLabelFill);
  // The label's outline: a picture beside each radio is a larger click target.
  w.add(K::Frame, panel::外形框1).rows = 3;
  w.into(panel::外形框1);
  w.radioGroup(1);
  w.add(K::Picture, panel::图片框4, "矩形", 20);
  w.next(K::Radio, panel::标签矩形单选框, "   矩形", 80);
  w.next(K::Picture, panel::图片框5, "圆形", 20);
  w.next(K::Radio, panel::标签圆形单选框, "   圆形", 80);
  w.add(K::Picture, panel::图片框6, "圆角矩形", 20);
  w.next(K::Radio, panel::标签圆角矩形单选框, "   圆角矩形", 80);
  w.next(K::Picture, panel::图片框8, "菱形", 20);
  w.next(K::Radio, panel::标签菱形单选框, "   菱形", 80);
  w.radioGroup(0);
  w.add(K::Caption, panel::标签圆角, "圆角大小:");
  w.next(K::Spin, panel::标签圆角角度, "", 70);
  w.intoPage();
  return w.take();
}

// Pages of ObjectType 1 (line), 2 (circle), 3 (rectangle), 4 (filled
// rectangle), 5 (diamond), 12 (curve) and 13 (polygon).
PageTable lineAndShapePage(int type) {
  switch (type) {
    case 1: {
      PageWriter w("直线");
      addPen(w, kLineShape);
      w.add(K::Check, panel::直线首箭头, "首箭头");
      w.next(K::Check, panel::直线尾箭头, "尾箭头");
      w.add(K::Edit, panel::直线箭头大小, "箭头大小", 60);
      return w.take();
    }
    case 2: {
      PageWriter w("圆");
      addPen(w, kEllipseShape);
      addFill(w, kEllipseShape);
      return w.take();
    }
    case 3: {
      PageWriter w("矩形");
      addPen(w, kRectangleShape);
      addFill(w, kRectangleShape);
      w.add(K::Check, panel::矩形圆角选择框, "圆角");
      w.next(K::Spin, panel::矩形圆角角度, "", 70);
      return w.take();
    }
    case 4: {
      PageWriter w("渐变矩形");
      w.add(K::Colour, panel::渐变矩形颜色1, "颜色1");
      w.add(K::Colour, panel::渐变矩形颜色2, "颜色2");
      w.combo(panel::渐变方向组合框, "渐变方向", gradientDirectionItems());
      return w.take();
    }
    case 5: {
      PageWriter w("菱形");
      addPen(w, kDiamondShape);
      addFill(w, kDiamondShape);
      return w.take();
    }
    case 12: {
      PageWriter w("曲线");
      addPen(w, kCurveShape);
      w.add(K::Spin, panel::曲线粗糙值, "粗糙度", 70);
      return w.take();
    }
    default: {
      PageWriter w("多边形");
      addPen(w, kPolygonShape);
      addFill(w, kPolygonShape);
      return w.take();
    }
  }
}

PageTable picturePage() {
  PageWriter w("图片");
  w.radioGroup(1);
  w.add(K::Radio, panel::图片嵌入单选框, "嵌入方式");
  w.next(K::Radio, panel::图片链接单选框, "链接方式");
  w.add(K::Radio, panel::图片数据库单选框, "数据库方式:");
  w.radioGroup(0);
  w.combo(panel::图片_数据源组合框, "数据源名:", {});
  w.combo(panel::图片_字段组合框, "连接字段:", {});
  w.add(K::Button, panel::图片更换按钮, "更换图片", 90);
  w.next(K::Button, panel::数据源向导按钮_图片, "图片目录到数据源", 120);
  w.add(K::Toolbar, panel::图片工具条, "水平镜像|垂直镜像|顺时针90度旋转|逆时针90度旋转").rows = 4;
  w.add(K::Check, panel::图片透明色选择框, "透明色:");
  w.next(K::Colour, panel::图片透明色器, "");
  w.add(K::Check, panel::图片锁定比例选择框, "锁定长宽比");
  w.add(K::Button, panel::图片恢复实际尺寸按钮, "恢复实际尺寸", 110);
  w.radioGroup(2);
  w.add(K::Radio, panel::颜色效果单选框1, "无", 50);
  w.next(K::Radio, panel::颜色效果单选框2, "灰度化", 70);
  w.add(K::Radio, panel::颜色效果单选框3, "二值化:", 80);
  w.radioGroup(0);
  w.next(K::Spin, panel::二值化编辑框, "", 60);
  return w.take();
}

}  // namespace qb::editor
