#pragma once
// Property records of the line, circle, rectangle, filled rectangle, diamond,
// polygon and curve objects. Widths and corner sizes are millimetres; points
// are 0.01 mm; colours Windows RGB.

#include <cstdint>
#include <vector>

#include "document/colours.h"
#include "document/doc_point.h"

namespace qb::document {

// Pen style codes of the shape records and the drawing surfaces.
enum class PenStyle : std::int32_t {
  None = 0,
  Solid = 1,
  Dash = 2,
  Dot = 3,
  DashDot = 4,
  DashDotDot = 5,
  InsideFrame = 6,
};

// Brush style code 1 means "no hatch": the shape is filled with its fill colour.
inline constexpr std::int32_t kHatchNone = 1;

// Gradient directions of the filled rectangle.
enum class GradientDirection : std::int32_t {
  None = 0,
  TopToBottom = 1,
  LeftToRight = 2,
  TopLeftToBottomRight = 3,
  TopRightToBottomLeft = 4,
  BottomToTop = 5,
  RightToLeft = 6,
  BottomRightToTopLeft = 7,
  BottomLeftToTopRight = 8,
};

struct LineStyle {
  std::int32_t penStyle = 0;
  float width = 0.0f;
  std::int32_t colour = 0;
  std::int32_t startArrow = 0;
  std::int32_t endArrow = 0;
  std::int32_t arrowSize = 0;

  bool operator==(const LineStyle&) const = default;
};

// The circle and the diamond each own one of these.
struct ShapeStyle {
  std::int32_t penStyle = 0;
  float borderWidth = 0.0f;
  std::int32_t borderColour = 0;
  std::int32_t fillColour = 0;
  std::int32_t hatchStyle = 0;
  std::int32_t hatchColour = 0;

  bool operator==(const ShapeStyle&) const = default;
};

struct RectangleStyle {
  std::int32_t penStyle = 0;
  float borderWidth = 0.0f;
  std::int32_t borderColour = 0;
  std::int32_t fillColour = 0;
  std::int32_t hatchStyle = 0;
  std::int32_t hatchColour = 0;
  std::int32_t rounded = 0;
  float cornerWidth = 0.0f;
  float cornerHeight = 0.0f;

  bool operator==(const RectangleStyle&) const = default;
};

struct GradientFill {
  // Always two colours: start and end (end equals start for direction 0).
  std::vector<std::int32_t> colours = {0, 0};
  std::int32_t direction = 0;

  bool operator==(const GradientFill&) const = default;
};

struct PolygonShape {
  // A fresh record holds one point (0, 0), which means "no point yet".
  std::vector<DocPoint> vertices = {DocPoint{}};
  std::int32_t penStyle = 0;
  float borderWidth = 0.0f;
  std::int32_t borderColour = 0;
  std::int32_t fillColour = 0;
  std::int32_t hatchStyle = 0;
  std::int32_t hatchColour = 0;

  bool operator==(const PolygonShape&) const = default;
};

struct CurveShape {
  std::int32_t penStyle = 0;
  float width = 0.0f;
  std::int32_t colour = 0;
  // A fresh record holds one point (0, 0), which means "no point yet".
  std::vector<DocPoint> points = {DocPoint{}};
  std::int32_t roughness = 0;

  bool operator==(const CurveShape&) const = default;
};

}  // namespace qb::document
