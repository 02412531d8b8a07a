// Mask choice of the QrEncoder: the mask of least penalty, the lowest number
// winning a tie, with this system's finder-like and proportion rules.
#include <algorithm>

#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_penalty_rules.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

// One module per element of 1:1:3:1:1, both direct neighbours light and four
// light modules on at least one side; outside the symbol counts as light.
template <typename At>
int finderLikePenalty(int side, At dark) {
  const auto light = [&](int i) { return i < 0 || i >= side || !dark(i); };
  static constexpr bool kPattern[7] = {true, false, true, true, true, false, true};
  int score = 0;
  for (int b = 0; b <= side - 7; ++b) {
    bool match = true;
    for (int t = 0; t < 7 && match; ++t) match = dark(b + t) == kPattern[t];
    if (!match || !light(b - 1) || !light(b + 7)) continue;
    const bool before = light(b - 2) && light(b - 3) && light(b - 4);
    const bool after = light(b + 8) && light(b + 9) && light(b + 10);
    if (before || after) score += 40;
  }
  return score;
}

}  // namespace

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
  std::vector<uint8_t> grid(static_cast<size_t>(n * n));
  int light = 0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const bool dark = moduleAt(x, y) & 0x11;
      grid[static_cast<size_t>(y * n + x)] = dark;
      light += !dark;
    }
  int score = qrRunPenalty(grid, n) + qrBlockPenalty(grid, n);
  for (int line = 0; line < n; ++line) {
    score += finderLikePenalty(n, [&](int i) { return grid[static_cast<size_t>(line * n + i)] != 0; });
    score += finderLikePenalty(n, [&](int i) { return grid[static_cast<size_t>(i * n + line)] != 0; });
  }
  return score + qrProportionPenalty(light, n * n);
}

}  // namespace qb::barcode
