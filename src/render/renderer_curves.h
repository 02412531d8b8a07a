#pragma once
// The printer steps of lines (with their arrow heads) and curves.

#include "document/label_object.h"
#include "platform/gdi/device_context.h"
#include "render/renderer_shapes.h"

namespace qb::render {

// Printer units of an arrow of stored size s: s × 10 design-canvas pixels.
int arrowLengthOnPrinter(int arrowSize);

void drawLineStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                  const DeviceBox& box);
void drawCurveStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object, LabelOrigin origin);

}  // namespace qb::render
