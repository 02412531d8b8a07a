#include "render/renderer_shapes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/color.h"
#include "platform/gdi/objects/pen.h"
#include "render/barcode/output_units.h"
#include "render/directional_gradient.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::ObjectType;

namespace {

// Brush codes 2-7 name the six line hatches in their own order; the
// patterns from code 8 on follow the hatches in the platform's table.
int hatchIndexOf(int brushCode) {
  switch (brushCode) {
    case 2:
      return gdi::kHatchBackwardDiagonal;
    case 3:
      return gdi::kHatchCross;
    case 4:
      return gdi::kHatchDiagonalCross;
    case 5:
      return gdi::kHatchForwardDiagonal;
    case 6:
      return gdi::kHatchHorizontal;
    case 7:
      return gdi::kHatchVertical;
    default:
      // A code from a label file may be any number, the lowest among
      // them: below the patterns it names no hatch, and nothing is
      // subtracted from it that could overflow.
      return brushCode >= 8 ? brushCode - 2 : -1;
  }
}

template <typename Style>
ShapeFill fillOf(const Style& s) {
  return {s.fillColour, s.hatchStyle, s.hatchColour};
}

void drawGradientBox(gdi::DeviceContext& dc, const document::GradientFill& g, const DeviceBox& box) {
  const gdi::Rgb first = static_cast<gdi::Rgb>(g.colours.empty() ? 0 : g.colours[0]);
  const gdi::Rgb second = g.colours.size() > 1 ? static_cast<gdi::Rgb>(g.colours[1]) : first;
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0});
  dc.setBkMode(gdi::BkMode::Transparent);
  if (first == second) {
    dc.fillRect(box.normalised(), gdi::Brush::solid(first));
    return;
  }
  dc.selectBrush(gdi::Brush::solid(0xFFFFFF));
  // The box from its first corner: a second corner left of or above it
  // leaves no area to shade.
  const int width = box.x2 - box.x1, height = box.y2 - box.y1;
  if (width <= 0 || height <= 0) return;
  fillDirectionalGradient(dc, box.x1, box.y1, width, height, std::clamp(g.direction, 1, 8), first, second);
}

}  // namespace

gdi::Rect DeviceBox::normalised() const {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

gdi::Point LabelOrigin::map(const gdi::OutputResolution& r, const document::DocPoint& p) const {
  return {toPixelDriverDots(r, p.x + x) + dx, toPixelDriverDots(r, p.y + y) + dy};
}

gdi::Pen penOf(const gdi::OutputResolution& r, int penType, float widthMm, int colour) {
  gdi::Pen pen;
  pen.color = static_cast<gdi::Rgb>(colour);
  switch (penType) {
    case 0:
      pen.style = gdi::PenStyle::Null;
      break;
    case 2:
      pen.style = gdi::PenStyle::Dash;
      break;
    case 3:
      pen.style = gdi::PenStyle::Dot;
      break;
    case 4:
      pen.style = gdi::PenStyle::DashDot;
      break;
    case 5:
      pen.style = gdi::PenStyle::DashDotDot;
      break;
    case 6:
      pen.style = gdi::PenStyle::InsideFrame;
      break;
    default:
      pen.style = gdi::PenStyle::Solid;
      break;
  }
  // Patterned pens are one device unit wide whatever width is stored.
  if (penType == 1) pen.width = toPixelDriverDots(r, widthMm * 100.0f);
  return pen;
}

gdi::Brush brushOf(const ShapeFill& fill) {
  if (fill.brushCode == 1) {
    if (static_cast<gdi::Rgb>(fill.fillColour) == gdi::kNoColor) return gdi::Brush::null();
    return gdi::Brush::solid(static_cast<gdi::Rgb>(fill.fillColour));
  }
  const int index = hatchIndexOf(fill.brushCode);
  if (fill.brushCode < 2 || !gdi::isValidHatch(index)) return gdi::Brush::null();
  return gdi::Brush::hatched(index, static_cast<gdi::Rgb>(fill.hatchColour));
}

void applyShapeStyle(gdi::DeviceContext& dc, int penType, float widthMm, int borderColour,
                     const ShapeFill& fill) {
  dc.selectPen(penOf(dc.outputResolution(), penType, widthMm, borderColour));
  dc.selectBrush(brushOf(fill));
  const bool gapsPainted = fill.brushCode != 1 && static_cast<gdi::Rgb>(fill.fillColour) != gdi::kNoColor;
  dc.setBkMode(gapsPainted ? gdi::BkMode::Opaque : gdi::BkMode::Transparent);
  if (gapsPainted) dc.setBkColor(static_cast<gdi::Rgb>(fill.fillColour));
}

void drawShapeStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box) {
  const gdi::Rect r = box.normalised();
  switch (object.objectType()) {
    case ObjectType::Circle: {
      const auto& s = object.circle();
      applyShapeStyle(dc, s.penStyle, s.borderWidth, s.borderColour, fillOf(s));
      dc.ellipse(r);
      break;
    }
    case ObjectType::Rectangle: {
      const auto& s = object.rectangle();
      applyShapeStyle(dc, s.penStyle, s.borderWidth, s.borderColour, fillOf(s));
      if (s.rounded != 0) {
        const int corner = toPixelDriverDots(dc.outputResolution(), s.cornerWidth * 100.0f);
        dc.roundRect(r, {corner, corner});
      } else {
        dc.rectangle(r);
      }
      break;
    }
    case ObjectType::FilledRectangle:
      drawGradientBox(dc, object.gradient(), box);
      break;
    case ObjectType::Diamond: {
      const auto& s = object.diamond();
      applyShapeStyle(dc, s.penStyle, s.borderWidth, s.borderColour, fillOf(s));
      const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      const std::array<gdi::Point, 4> points{{{cx, r.top}, {r.right, cy}, {cx, r.bottom}, {r.left, cy}}};
      dc.polygon(points);
      break;
    }
    default:
      break;
  }
}

void drawPolygonStep(gdi::DeviceContext& dc, const document::LabelObject& object, LabelOrigin origin) {
  const auto& s = object.polygon();
  applyShapeStyle(dc, s.penStyle, s.borderWidth, s.borderColour, fillOf(s));
  // A vertex on the device pixel of the one before it changes nothing the
  // device shows: a polygon of millions of vertices costs what its outline
  // covers on the device, not what the file holds.
  std::vector<gdi::Point> points;
  gdi::Point lastOnDevice{};
  for (const document::DocPoint& p : s.vertices) {
    const gdi::Point point = origin.map(dc.outputResolution(), p);
    const gdi::Point onDevice = dc.lpToDp(point);
    if (!points.empty() && onDevice == lastOnDevice) continue;
    points.push_back(point);
    lastOnDevice = onDevice;
  }
  // One that shrank to a pixel still draws it, as it did whole.
  if (points.size() == 1 && s.vertices.size() >= 2) points.push_back(points.front());
  if (points.size() >= 2) dc.polygon(points);
}

}  // namespace qb::render
