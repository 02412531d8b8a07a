#pragma once
// The printer steps of lines (with their arrow heads) and curves.

#include "document/label_object.h"
#include "platform/gdi/device/device_context.h"
#include "render/renderer_shapes.h"

namespace qb::render {

// 0.01 mm of an arrow of stored size s: s × 10 design-canvas pixels.
double arrowLengthHundredths(int arrowSize);
// Printer units of an arrow of stored size s.
int arrowLengthOnPrinter(const platform::gdi::OutputResolution& r, int arrowSize);
// The heads the line's style asks for at its two ends, `length` device units
// long, filled in the pen colour of the line.
void drawLineArrowHeads(platform::gdi::DeviceContext& dc, const document::LineStyle& style,
                        const DeviceBox& box, int length);

void drawLineStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                  const DeviceBox& box);
void drawCurveStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object, LabelOrigin origin);

}  // namespace qb::render
