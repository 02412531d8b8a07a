#pragma once
// The way into the GS1 QR Code encoder for symbology 110 ("GS1 QR Code").

#include <string>
#include <string_view>

#include "barcode/module_matrix.h"
#include "barcode/qr/gs1_qr_symbol.h"
#include "barcode/symbol_record.h"

namespace qb::barcode {

// Encodes an object's data text (control-symbol names still in it) laid out
// by its Gs1SegmentLayout. On success side and matrix are written; on failure
// neither is, and the result carries the encoder's message. An element
// string a GS1 reader rejects makes no symbol (gs1EncoderText says why).
SymbolResult encodeGs1QrCode(std::string_view data, const Gs1QrRequest& request,
                             std::string_view segmentLayout, int& side, ModuleMatrix& matrix);

// The bytes encodeGs1QrCode hands to runQrSymbolEncoder: control symbols
// replaced, the element string formed ("[" after every field a reader finds
// the end of only by it), UTF-8 without its terminator when asked.
std::string prepareGs1QrBytes(std::string_view data, int utf8Flag, std::string_view segmentLayout);

}  // namespace qb::barcode
