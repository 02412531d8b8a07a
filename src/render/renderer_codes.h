#pragma once
// The printer steps of linear barcodes and two-dimensional codes,
// each drawn from the label's computed text of the object.

#include <string>

#include "document/label_object.h"
#include "platform/gdi/device/device_context.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/renderer_shapes.h"
#include "render/renderer_text.h"

namespace qb::render {

void drawBarcodeStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                     const DeviceBox& box, const std::string& text);
// Where a two-dimensional code's caption is placed: against the measured
// symbol (the label body) or against the object's stored box (the header
// graphic).
enum class CaptionBox { Measured, Stored };

// Every two-dimensional symbology (QR Code, GS1 QR Code, Data Matrix, GS1
// Data Matrix, Aztec Code, PDF417, MicroPDF417, MaxiCode), in printer units,
// then its caption (every code but MaxiCode, also when the encoder refused
// the text). False when the encoder refused the text and no symbol was drawn.
// `encoded`, when given, is the symbol of `text` the print job's check made.
bool drawCode2DStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                    const DeviceBox& box, const std::string& text, CaptionBox captionBox,
                    const EncodedSymbol* encoded = nullptr);

}  // namespace qb::render
