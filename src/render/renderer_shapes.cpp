#include "render/renderer_shapes.h"

#include <algorithm>
#include <array>

#include "platform/gdi/brush.h"
#include "platform/gdi/color.h"
#include "platform/gdi/pen.h"
#include "render/barcode/output_units.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::ObjectType;

gdi::Rect DeviceBox::normalised() const {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

gdi::Pen penOf(int penType, float widthMm, int colour) {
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
  if (penType == 1) pen.width = toPixelDriverDots(widthMm * 100.0f);
  return pen;
}

gdi::Brush brushOf(int fillColour, int hatchStyle, int hatchColour) {
  (void)hatchStyle;
  (void)hatchColour;
  if (static_cast<gdi::Rgb>(fillColour) == gdi::kNoColor) return gdi::Brush::null();
  return gdi::Brush::solid(static_cast<gdi::Rgb>(fillColour));
}

void drawLineStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box) {
  const auto& style = object.line;
  dc.selectPen(penOf(style.penStyle, style.width, style.colour));
  dc.moveTo({box.x1, box.y1});
  dc.lineTo({box.x2, box.y2});
}

void drawShapeStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box) {
  const gdi::Rect r = box.normalised();
  switch (static_cast<ObjectType>(object.objectType)) {
    case ObjectType::Circle: {
      const auto& s = object.circle;
      dc.selectPen(penOf(s.penStyle, s.borderWidth, s.borderColour));
      dc.selectBrush(brushOf(s.fillColour, s.hatchStyle, s.hatchColour));
      dc.ellipse(r);
      break;
    }
    case ObjectType::Rectangle: {
      const auto& s = object.rectangle;
      dc.selectPen(penOf(s.penStyle, s.borderWidth, s.borderColour));
      dc.selectBrush(brushOf(s.fillColour, s.hatchStyle, s.hatchColour));
      if (s.rounded != 0) {
        dc.roundRect(r,
                     {toPixelDriverDots(s.cornerWidth * 100.0f), toPixelDriverDots(s.cornerHeight * 100.0f)});
      } else {
        dc.rectangle(r);
      }
      break;
    }
    case ObjectType::Diamond: {
      const auto& s = object.diamond;
      dc.selectPen(penOf(s.penStyle, s.borderWidth, s.borderColour));
      dc.selectBrush(brushOf(s.fillColour, s.hatchStyle, s.hatchColour));
      const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      const std::array<gdi::Point, 4> points{{{cx, r.top}, {r.right, cy}, {cx, r.bottom}, {r.left, cy}}};
      dc.polygon(points);
      break;
    }
    default:
      break;
  }
}

}  // namespace qb::render
