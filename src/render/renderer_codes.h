#pragma once
// The printer steps of linear barcodes and two-dimensional codes,
// each drawn from the label's computed text of the object.

#include <string>

#include "document/label_object.h"
#include "platform/gdi/device_context.h"
#include "render/renderer_shapes.h"
#include "render/renderer_text.h"

namespace qb::render {

void drawBarcodeStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                     const DeviceBox& box, const std::string& text, int objectIndex);
// Every two-dimensional symbology (QR Code, GS1 QR Code, Data Matrix, GS1
// Data Matrix, Aztec Code, PDF417, MicroPDF417, MaxiCode), in printer units.
// False when the encoder refuses the text and nothing was drawn.
bool drawCode2DStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                    const DeviceBox& box, const std::string& text);

}  // namespace qb::render
