#pragma once
// Groups of controls that several pages of the property panel repeat under
// their own names: the pen and fill of the line and shape pages (and the
// label page's fill), and the rotation radios of the text, barcode and code
// pages. The content and serial groups are in content_names.h and
// serial_alphabet.h.
#include <array>

#include "editor/panel/panel_names.h"

namespace qb::editor {

// Empty where a page has no such control.
struct ShapeNames {
  const char* page;  // the part every name of the page begins with ("" the label page)
  platform::ControlName penType;
  platform::ControlName penWidth;
  platform::ControlName penColour;
  platform::ControlName fill;
  platform::ControlName hatch;
  platform::ControlName hatchColour;
};

inline constexpr ShapeNames kLineShape = {
    "直线", panel::直线笔类型组合框, panel::直线边框粗细, panel::直线颜色, {}, {}, {}};
inline constexpr ShapeNames kEllipseShape = {"圆形",
                                             panel::圆形笔类型组合框,
                                             panel::圆形边框粗细,
                                             panel::圆形边框颜色,
                                             panel::圆形底色选择器,
                                             panel::圆形底纹组合框,
                                             panel::圆形底纹颜色选择器};
inline constexpr ShapeNames kRectangleShape = {"矩形",
                                               panel::矩形笔类型组合框,
                                               panel::矩形边框粗细,
                                               panel::矩形边框颜色,
                                               panel::矩形底色选择器,
                                               panel::矩形底纹组合框,
                                               panel::矩形底纹颜色选择器};
inline constexpr ShapeNames kDiamondShape = {"菱形",
                                             panel::菱形笔类型组合框,
                                             panel::菱形边框粗细,
                                             panel::菱形边框颜色,
                                             panel::菱形底色选择器,
                                             panel::菱形底纹组合框,
                                             panel::菱形底纹颜色选择器};
inline constexpr ShapeNames kCurveShape = {
    "曲线", panel::曲线笔类型组合框, panel::曲线边框粗细, panel::曲线颜色, {}, {}, {}};
inline constexpr ShapeNames kPolygonShape = {"多边形",
                                             panel::多边形笔类型组合框,
                                             panel::多边形边框粗细,
                                             panel::多边形边框颜色,
                                             panel::多边形底色选择器,
                                             panel::多边形底纹组合框,
                                             panel::多边形底纹颜色选择器};
inline constexpr ShapeNames kLabelFill = {
    "", {}, {}, {}, panel::底色选择器, panel::底纹组合框, panel::底纹颜色选择器};

// The line and shape pages, in the order their names are told apart.
inline constexpr std::array<const ShapeNames*, 6> kShapePages = {
    &kLineShape, &kEllipseShape, &kDiamondShape, &kPolygonShape, &kCurveShape, &kRectangleShape};

// The line or shape page whose names `control` begins with; nullptr for a
// control of another page.
inline const ShapeNames* shapePageOf(platform::ControlName control) {
  for (const ShapeNames* shape : kShapePages)
    if (control.utf8().starts_with(shape->page)) return shape;
  return nullptr;
}

// The radios 0°, 90°, 180° and 270° of a page.
using RotationNames = std::array<platform::ControlName, 4>;
inline constexpr RotationNames kTextRotation = {panel::高级文字0单选框, panel::高级文字90单选框,
                                                panel::高级文字180单选框, panel::高级文字270单选框};
inline constexpr RotationNames kBarcodeRotation = {panel::条码0单选框, panel::条码90单选框,
                                                   panel::条码180单选框, panel::条码270单选框};
inline constexpr RotationNames kCode2DRotation = {panel::二维_条码0单选框, panel::二维_条码90单选框,
                                                  panel::二维_条码180单选框, panel::二维_条码270单选框};

}  // namespace qb::editor
