#pragma once
// Decoding of encoder module matrices with zxing-cpp, for the barcode tests.

#include <vector>

#include "barcode/module_matrix.h"
#include "support/decode.h"

namespace qb::test {

// Rows of dark flags, as renderModules takes them.
std::vector<std::vector<bool>> moduleRows(const barcode::ModuleMatrix& matrix, int width, int height);

// Renders the matrix with a quiet zone of four modules and decodes it.
Decoded decodeModuleMatrix(const barcode::ModuleMatrix& matrix, int width, int height,
                           const DecodeOptions& options = {});

}  // namespace qb::test
