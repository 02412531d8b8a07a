#pragma once
// The printer steps of the closed shapes: ellipses, rectangles, gradient
// boxes, diamonds and polygons.

#include "document/label_object.h"
#include "platform/gdi/device/device_context.h"
#include "platform/gdi/geometry/geometry.h"

namespace qb::render {

// The object's box in printer units, corners in stored order.
struct DeviceBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  platform::gdi::Rect normalised() const;
};

// The device pen of a stored pen type (0 none, 1 solid, 2 dash, 3 dot,
// 4 dash-dot, 5 dash-dot-dot, 6 inside frame) and width in mm.
// The width is converted to the printer units of `r`.
platform::gdi::Pen penOf(const platform::gdi::OutputResolution& r, int penType, float widthMm, int colour);

// A shape's fill: a fill colour (0xFF000000 none), a brush code (0 no
// brush, 1 plain fill, 2-7 the line hatches, 8-55 the 8 x 8 patterns) and
// the colour of a hatch's lines.
struct ShapeFill {
  int fillColour = 0;
  int brushCode = 1;
  int hatchColour = 0;
};

// The device brush of a fill; the gaps of a hatch take the fill colour.
platform::gdi::Brush brushOf(const ShapeFill& fill);
// Selects the shape's pen and brush, and the background a hatch's gaps are
// painted in (none when the fill colour is none).
void applyShapeStyle(platform::gdi::DeviceContext& dc, int penType, float widthMm, int borderColour,
                     const ShapeFill& fill);

// Ellipses, rectangles, gradient boxes and diamonds in their box.
void drawShapeStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                   const DeviceBox& box);
// Where an object's points go on the page: the label's top-left corner
// (0.01 mm) is added before the conversion to printer units, a header's
// offset (printer units) after it.
struct LabelOrigin {
  float x = 0.0f, y = 0.0f;
  int dx = 0, dy = 0;
  // A point of the object in the printer units of `r`.
  platform::gdi::Point map(const platform::gdi::OutputResolution& r, const document::DocPoint& p) const;
};

// A polygon through its vertices.
void drawPolygonStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                     LabelOrigin origin);

}  // namespace qb::render
