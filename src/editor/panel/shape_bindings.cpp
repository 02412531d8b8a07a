#include "editor/panel/shape_bindings.h"

#include <algorithm>
#include <array>

#include "editor/panel/page_tables.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_names.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

using document::CurveShape;
using document::GradientFill;
using document::LineStyle;
using document::RectangleStyle;
using document::ShapeStyle;

constexpr int kWidthPlaces = 1;  // pen widths and corners show one decimal

// The pen type combo lists the pen styles from 1 on.
template <class S>
double penTypeIndex(const S& s) {
  return s.penStyle - 1;
}
template <class S>
void storePenStyle(S& s, double v) {
  s.penStyle = std::int32_t(v);
}

// The pen and fill of a closed shape's page. The width comes before the
// pen type and the hatch before its colour: a row's control stays usable
// while the rows before it are put in.
template <class S>
std::array<Binding<S>, 6> closedShapeRows(const ShapeNames& n) {
  return {{
      {n.penWidth, "borderWidth", BoundControl::Number, [](const S& s) { return double(s.borderWidth); },
       [](S& s, double v) { s.borderWidth = float(v); }, kRedraw, kWidthPlaces},
      {n.penType, "penStyle", BoundControl::ComboItem, penTypeIndex<S>, storePenStyle<S>},
      {n.penColour, "borderColour", BoundControl::Colour, [](const S& s) { return double(s.borderColour); },
       [](S& s, double v) { s.borderColour = std::int32_t(v); }},
      {n.fill, "fillColour", BoundControl::Colour, [](const S& s) { return double(s.fillColour); },
       [](S& s, double v) { s.fillColour = std::int32_t(v); }},
      {n.hatch, "hatchStyle", BoundControl::ComboItem,
       [](const S& s) { return double(hatchStyleToComboIndex(s.hatchStyle)); },
       [](S& s, double v) { s.hatchStyle = std::int32_t(v); }},
      {n.hatchColour, "hatchColour", BoundControl::Colour, [](const S& s) { return double(s.hatchColour); },
       [](S& s, double v) { s.hatchColour = std::int32_t(v); }},
  }};
}

template <class S, std::size_t N, std::size_t M>
std::array<Binding<S>, N + M> joined(const std::array<Binding<S>, N>& a, const std::array<Binding<S>, M>& b) {
  std::array<Binding<S>, N + M> rows;
  std::copy(a.begin(), a.end(), rows.begin());
  std::copy(b.begin(), b.end(), rows.begin() + N);
  return rows;
}

// The pen of the line and the curve pages, which draw no fill.
template <class S>
std::array<Binding<S>, 3> openPenRows(const ShapeNames& n) {
  return {{
      {n.penWidth, "width", BoundControl::Number, [](const S& s) { return double(s.width); },
       [](S& s, double v) { s.width = float(v); }, kRedraw, kWidthPlaces},
      {n.penType, "penStyle", BoundControl::ComboItem, penTypeIndex<S>, storePenStyle<S>},
      {n.penColour, "colour", BoundControl::Colour, [](const S& s) { return double(s.colour); },
       [](S& s, double v) { s.colour = std::int32_t(v); }},
  }};
}

const auto kLine =
    joined(openPenRows<LineStyle>(kLineShape),
           std::array<Binding<LineStyle>, 3>{{
               {panel::直线首箭头, "startArrow", BoundControl::Check,
                [](const LineStyle& l) { return double(l.startArrow != 0); },
                [](LineStyle& l, double v) { l.startArrow = v != 0 ? 1 : 0; }},
               {panel::直线尾箭头, "endArrow", BoundControl::Check,
                [](const LineStyle& l) { return double(l.endArrow != 0); },
                [](LineStyle& l, double v) { l.endArrow = v != 0 ? 1 : 0; }},
               // A line without a stored size shows the smallest arrow.
               {panel::直线箭头大小, "arrowSize", BoundControl::Number,
                [](const LineStyle& l) { return double(l.arrowSize == 0 ? 1 : l.arrowSize); },
                [](LineStyle& l, double v) { l.arrowSize = platform::truncToInt(v); }, kRedraw, 0, 1},
           }});

const auto kEllipse = closedShapeRows<ShapeStyle>(kEllipseShape);
const auto kDiamond = closedShapeRows<ShapeStyle>(kDiamondShape);
const auto kPolygon = closedShapeRows<document::PolygonShape>(kPolygonShape);

// An unrounded rectangle offers a corner of 3 mm once rounding is checked.
constexpr double kOfferedCorner = 3.0;
const auto kRectangle = joined(
    closedShapeRows<RectangleStyle>(kRectangleShape),
    std::array<Binding<RectangleStyle>, 2>{{
        {panel::矩形圆角选择框, "rounded", BoundControl::Check,
         [](const RectangleStyle& r) { return double(r.rounded == 1); },
         [](RectangleStyle& r, double v) { r.rounded = v != 0 ? 1 : 0; }},
        {panel::矩形圆角角度, "cornerWidth", BoundControl::Number,
         [](const RectangleStyle& r) { return r.rounded == 1 ? double(r.cornerWidth) : kOfferedCorner; },
         [](RectangleStyle& r, double v) {
           const float corner = r.rounded ? float(v) : 0.0f;
           r.cornerWidth = corner;
           r.cornerHeight = corner;
         },
         kRedraw, kWidthPlaces, 1},
    }});

const auto kCurve =
    joined(openPenRows<CurveShape>(kCurveShape),
           std::array<Binding<CurveShape>, 1>{{
               {panel::曲线粗糙值, "roughness", BoundControl::Number,
                [](const CurveShape& s) { return double(s.roughness); },
                [](CurveShape& s, double v) { s.roughness = platform::truncToInt(v); }, kRedraw, 0, 1},
           }});

const std::array<Binding<GradientFill>, 3> kGradient{{
    {panel::渐变方向组合框, "direction", BoundControl::ComboItem,
     [](const GradientFill& g) { return double(g.direction); },
     [](GradientFill& g, double v) { g.direction = std::int32_t(v); }},
    {panel::渐变矩形颜色1, "colours[0]", BoundControl::Colour,
     [](const GradientFill& g) { return g.colours.empty() ? 0.0 : double(g.colours[0]); },
     [](GradientFill& g, double v) {
       const auto first = std::int32_t(v);
       g.colours = {first, g.colours.size() > 1 ? g.colours[1] : first};
     }},
    {panel::渐变矩形颜色2, "colours[1]", BoundControl::Colour,
     [](const GradientFill& g) {
       return g.colours.size() > 1 ? double(g.colours[1]) : g.colours.empty() ? 0.0 : double(g.colours[0]);
     },
     [](GradientFill& g, double v) {
       const std::int32_t first = g.colours.empty() ? 0 : g.colours[0];
       g.colours = {first, g.direction == 0 ? first : std::int32_t(v)};
     }},
}};

}  // namespace

std::span<const Binding<LineStyle>> linePageBindings() { return kLine; }
std::span<const Binding<ShapeStyle>> ellipsePageBindings() { return kEllipse; }
std::span<const Binding<ShapeStyle>> diamondPageBindings() { return kDiamond; }
std::span<const Binding<document::PolygonShape>> polygonPageBindings() { return kPolygon; }
std::span<const Binding<RectangleStyle>> rectanglePageBindings() { return kRectangle; }
std::span<const Binding<CurveShape>> curvePageBindings() { return kCurve; }
std::span<const Binding<GradientFill>> gradientPageBindings() { return kGradient; }

}  // namespace qb::editor
