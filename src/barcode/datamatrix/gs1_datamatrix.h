#pragma once
// The way into the GS1 Data Matrix encoder for symbology 111 ("GS1 Data
// Matrix"): an object's data text and options in, a width x rows module
// matrix out.

#include <string>
#include <string_view>

#include "barcode/datamatrix/datamatrix_symbol_encoder.h"
#include "barcode/module_matrix.h"

namespace qb::barcode {

// The bytes the encoder reads: control-symbol names replaced, the element
// string of the layout (or as typed) with '[' as the separator after every
// field a reader finds the end of only by it, then GBK (flag 0) or UTF-8.
std::string prepareGs1DataMatrixBytes(std::string_view data, std::string_view layout, int utf8Flag);

// 1 with matrix, width and rows set; 0 with all three untouched, also for
// an element string a GS1 reader rejects (gs1EncoderText says why).
int encodeGs1DataMatrix(std::string_view data, const DataMatrixSymbolOptions& options,
                        std::string_view layout, ModuleMatrix& matrix, int& width, int& rows);

}  // namespace qb::barcode
