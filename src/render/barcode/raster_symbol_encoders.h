#pragma once
// The encoders behind encodeCode2D, by the form of their symbol.

#include <optional>
#include <string>

#include "render/barcode/raster_surface_symbols.h"

namespace qb::render {

// PDF417, MicroPDF417, Data Matrix and MaxiCode: run rows.
std::optional<EncodedSymbol> encodeRunRowSymbol(const document::Code2DSettings& c, const std::string& data);
// QR Code, GS1 QR Code, Aztec and GS1 Data Matrix: module matrices.
std::optional<EncodedSymbol> encodeMatrixSymbol(const document::Code2DSettings& c, const std::string& data);

}  // namespace qb::render
