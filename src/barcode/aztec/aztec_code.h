#pragma once
// The way into the Aztec Code encoder for symbology 106 ("Aztec Code"): an
// object's data text and options in, a square module matrix out.

#include <string>
#include <string_view>

#include "barcode/aztec/aztec_symbol_encoder.h"
#include "barcode/module_matrix.h"

namespace qb::barcode {

// Start-up: builds the position maps once, so that the first symbol does
// not wait for them. The character and size tables are constant.
void buildAztecTables();

// The bytes the encoder reads: control-symbol names replaced, then the GBK
// bytes as they are (flag 0) or their UTF-8 form. GS1 data is encoded as
// typed, with '[' as the separator.
std::string prepareAztecBytes(std::string_view data, int utf8Flag);

// 1 with side and matrix set; 0 with both untouched.
int encodeAztec(std::string_view data, const AztecSymbolOptions& options, int& modulesPerSide,
                ModuleMatrix& matrix);

}  // namespace qb::barcode
