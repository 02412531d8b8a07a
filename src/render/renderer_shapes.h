#pragma once
// The printer steps of lines, rectangles, ellipses and diamonds.

#include "document/label_object.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/geometry.h"

namespace qb::render {

// The object's box in printer units, corners in stored order.
struct DeviceBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  platform::gdi::Rect normalised() const;
};

// The device pen of a stored pen type (0 none, 1 solid, 2 dash, 3 dot,
// 4 dash-dot, 5 dash-dot-dot, 6 inside frame) and width in mm.
platform::gdi::Pen penOf(int penType, float widthMm, int colour);
// The device brush of a fill colour and hatch code (0xFF000000: none).
platform::gdi::Brush brushOf(int fillColour, int hatchStyle, int hatchColour);

void drawLineStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                  const DeviceBox& box);
void drawShapeStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                   const DeviceBox& box);

}  // namespace qb::render
