#pragma once
// The Data Matrix encoder module: libdmtx encodes, the module chooses the
// options and turns the finished symbol into run rows. Plain function
// interface (encode into a raw run text handed back to the caller) and the
// designer's wrapper.

#include <string>

#include "barcode/data_matrix_auto_size.h"
#include "barcode/twod/encoder_modules.h"
#include "barcode/twod/module_run_rows.h"

namespace qb::barcode {

// Size index 0..29 (the sizes of dataMatrixSizeName), kDataMatrixAutoRectangle,
// anything else the smallest square.
inline constexpr int kDataMatrixModuleSizeCount = 30;

// "10x10" .. "16x48" (rows x columns) for the size indexes 0..29.
const char* dataMatrixSizeName(int size);

// Schemes: 0 ASCII, 1 C40, 2 Text, 3 X12, 4 EDIFACT, 5 Base 256; others ASCII.
ModuleRawText enDataMatrixCode(const char* text, int size, int scheme);

// With `utf8` set the GBK data is passed as UTF-8. 1 with `out` replaced, or 0
// with nothing changed.
int encodeDataMatrix(const std::string& data, int size, int scheme, int utf8, ModuleRunRows& out);

}  // namespace qb::barcode
