#pragma once
// The way into the Aztec Code encoder for symbology 106 ("Aztec Code"): an
// object's data text and options in, a square module matrix out.

#include <string>
#include <string_view>

#include "barcode/aztec/aztec_symbol_encoder.h"
#include "barcode/gs1/element_check.h"
#include "barcode/module_matrix.h"

namespace qb::barcode {

// Start-up: builds the position maps once, so that the first symbol does
// not wait for them. The character and size tables are constant.
void buildAztecTables();

// The bytes the encoder reads: control-symbol names replaced, then the GBK
// bytes as they are (flag 0) or their UTF-8 form.
std::string prepareAztecBytes(std::string_view data, int utf8Flag);

// GS1 data (the GS1 flag on): control-symbol names replaced, the element
// string as typed, "<FNC1>" or '[' ending a field of variable length,
// checked element by element.
Gs1EncoderText aztecGs1Text(std::string_view data);

// 1 with side and matrix set; 0 with both untouched (also for GS1 data
// whose element string is at fault).
int encodeAztec(std::string_view data, const AztecSymbolOptions& options, int& modulesPerSide,
                ModuleMatrix& matrix);

}  // namespace qb::barcode
