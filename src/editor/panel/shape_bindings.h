#pragma once
// The binding tables of the line and shape pages: the pen and fill of each
// shape under its page's names, the line's arrows, the rectangle's corners,
// the curve's roughness and the gradient's direction and colours.
#include <span>

#include "document/shape_styles.h"
#include "editor/panel/value_bindings.h"

namespace qb::editor {

std::span<const Binding<document::LineStyle>> linePageBindings();
std::span<const Binding<document::ShapeStyle>> ellipsePageBindings();
std::span<const Binding<document::ShapeStyle>> diamondPageBindings();
std::span<const Binding<document::PolygonShape>> polygonPageBindings();
// The corner follows the rounding: the row of the check box comes first.
std::span<const Binding<document::RectangleStyle>> rectanglePageBindings();
std::span<const Binding<document::CurveShape>> curvePageBindings();
// The direction first: without a gradient the second colour is the first.
std::span<const Binding<document::GradientFill>> gradientPageBindings();

}  // namespace qb::editor
