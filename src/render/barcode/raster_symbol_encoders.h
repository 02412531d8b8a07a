#pragma once
// The encoders behind encodeCode2D, by the form of their symbol, and the
// request the MaxiCode encoder reads (which the MaxiCode window checks too).

#include <optional>
#include <string>

#include "barcode/twod/maxicode_module.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::render {

// PDF417, MicroPDF417, Data Matrix and MaxiCode: run rows.
std::optional<EncodedSymbol> encodeRunRowSymbol(const document::Code2DSettings& c, const std::string& data);
// QR Code, GS1 QR Code, Aztec and GS1 Data Matrix: module matrices.
std::optional<EncodedSymbol> encodeMatrixSymbol(const document::Code2DSettings& c, const std::string& data);

// The request of a MaxiCode with `data`: the object's option record with
// the text drawn split into it as the panel splits the data. A carrier
// message of lines, as the panel and the MaxiCode window write it, gives its
// fields and messages; a text of one line (a field's value, a serial) is the
// secondary message under the record's mode, postal code, country and class.
barcode::MaxiCodeRequest maxiCodeRequest(document::MaxiCodeOptions o, const std::string& data);

}  // namespace qb::render
