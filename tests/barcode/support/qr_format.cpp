/*
 * Gathers the 15 format modules into one word and looks it up among the 32 valid words, with no
 * error correction.
 */
#include "support/qr_format.h"

#include "barcode/qr/gs1_qr_tables.h"

namespace qb::test {

QrFormat readQrFormat(const barcode::ModuleMatrix& matrix, int side) {
  int word = 0;
  for (int j = 0; j <= 14; ++j) {
    const bool dark = j <= 7 ? barcode::isDarkModule(matrix, side, side - 1 - j, 8)
                             : barcode::isDarkModule(matrix, side, 8, side - 15 + j);
    word |= static_cast<int>(dark) << j;
  }
  // The table index holds indicator and mask: 13 gives indicator 1, level 0, and mask 5.
  static constexpr int kLevelOfIndicator[4] = {1, 0, 3, 2};  // indicator M 0, L 1, H 2, Q 3
  for (int i = 0; i < 32; ++i)
    if (barcode::gs1QrFormatBits[static_cast<size_t>(i)] == word) return {kLevelOfIndicator[i / 8], i % 8};
  return {};
}

}  // namespace qb::test
