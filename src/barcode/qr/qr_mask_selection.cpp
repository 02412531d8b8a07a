// Mask choice of the QrEncoder: the mask of least penalty, the lowest number
// winning a tie, with this system's finder-like and proportion rules.
#include <algorithm>

#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_packed_penalty.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {

void QrEncoder::buildMatrix() {
  std::fill(modules_.begin(), modules_.end(), uint8_t{0});
  placeFunctionPatterns();
  placeCodewords();
  if (maskPattern_ == -1) {
    maskPattern_ = 0;
    applyMask(0);
    placeFormatInformation(0);
    int best = countPenalty();
    for (int m = 1; m <= 7; ++m) {
      applyMask(m);
      placeFormatInformation(m);
      const int penalty = countPenalty();
      if (penalty < best) {
        best = penalty;
        maskPattern_ = m;
      }
    }
  }
  applyMask(maskPattern_);
  placeFormatInformation(maskPattern_);
  for (int x = 0; x < symbolSize_; ++x)
    for (int y = 0; y < symbolSize_; ++y) setModuleAt(x, y, (moduleAt(x, y) & 0x11) ? 1 : 0);
}

int QrEncoder::countPenalty() const {
  const int n = symbolSize_;
  QrPackedSymbol symbol(n);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (moduleAt(x, y) & 0x11) symbol.setDark(x, y);
  return qrPackedPenalty(symbol);
}

}  // namespace qb::barcode
