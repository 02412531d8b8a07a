#include "barcode/qr/qr_penalty_rules.h"

#include <cstdlib>

namespace qb::barcode {
namespace {

template <typename At>
int linePenalty(int side, At at) {
  int score = 0;
  int b = 0;
  while (b <= side - 5) {
    int k = 1;
    while (b + k < side && at(b + k) == at(b)) ++k;
    if (k >= 5) score += 3 + (k - 5);
    b += k;
  }
  return score;
}

}  // namespace

int qrRunPenalty(const std::vector<uint8_t>& grid, int side) {
  const auto cell = [&](int row, int column) { return grid[static_cast<size_t>(row * side + column)]; };
  int score = 0;
  for (int line = 0; line < side; ++line) {
    score += linePenalty(side, [&](int i) { return cell(line, i); });
    score += linePenalty(side, [&](int i) { return cell(i, line); });
  }
  return score;
}

int qrBlockPenalty(const std::vector<uint8_t>& grid, int side) {
  const auto cell = [&](int row, int column) { return grid[static_cast<size_t>(row * side + column)]; };
  int score = 0;
  for (int r = 0; r + 1 < side; ++r)
    for (int c = 0; c + 1 < side; ++c) {
      const uint8_t v = cell(r, c);
      if (cell(r, c + 1) == v && cell(r + 1, c) == v && cell(r + 1, c + 1) == v) score += 3;
    }
  return score;
}

int qrProportionPenalty(int count, int total) {
  const int k = 100 * count / total;
  return 10 * (std::abs(50 - k) / 5);
}

}  // namespace qb::barcode
