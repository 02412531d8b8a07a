#pragma once
// Reads the format information back from a finished QR Code matrix.

#include "barcode/module_matrix.h"

namespace qb::test {

struct QrFormat {
  int level = -1;  // 0 L, 1 M, 2 Q, 3 H; -1 when the word is not a format word
  int mask = -1;
};

// From the copy beside the top-right and bottom-left finders.
QrFormat readQrFormat(const barcode::ModuleMatrix& matrix, int side);

}  // namespace qb::test
