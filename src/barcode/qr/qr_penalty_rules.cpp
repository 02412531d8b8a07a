/*
 * Scores one masked grid by three pattern rules and a proportion rule, each a separate function
 * without shared state, so a caller adds up the ones it wants. The run and finder-like rules read
 * every row and column through an index callback, which lets one line scanner serve both
 * directions.
 */
#include "barcode/qr/qr_penalty_rules.h"

#include <cstdlib>

namespace qb::barcode {
namespace {

template <typename At>
int linePenalty(int side, At at) {
  int score = 0;
  int b = 0;
  // A run that starts in the last four modules cannot reach five, so the scan may stop there.
  // Seven equal modules score 3 + 2 = 5.
  while (b <= side - 5) {
    int k = 1;
    while (b + k < side && at(b + k) == at(b)) ++k;
    if (k >= 5) score += 3 + (k - 5);
    b += k;
  }
  return score;
}

template <typename At>
int finderLikeLinePenalty(int side, At dark) {
  const auto light = [&](int i) { return i < 0 || i >= side || !dark(i); };
  static constexpr bool kPattern[7] = {true, false, true, true, true, false, true};
  int score = 0;
  for (int b = 0; b <= side - 7; ++b) {
    bool match = true;
    for (int t = 0; t < 7 && match; ++t) match = dark(b + t) == kPattern[t];
    if (!match || !light(b - 1) || !light(b + 7)) continue;
    const bool before = light(b - 2) && light(b - 3) && light(b - 4);
    const bool after = light(b + 8) && light(b + 9) && light(b + 10);
    // A pattern with four light modules on both sides still adds 40 once.
    if (before || after) score += 40;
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

int qrFinderLikePenalty(const std::vector<uint8_t>& grid, int side) {
  int score = 0;
  for (int line = 0; line < side; ++line) {
    score +=
        finderLikeLinePenalty(side, [&](int i) { return grid[static_cast<size_t>(line * side + i)] != 0; });
    score +=
        finderLikeLinePenalty(side, [&](int i) { return grid[static_cast<size_t>(i * side + line)] != 0; });
  }
  return score;
}

int qrProportionPenalty(int count, int total) {
  // Both divisions truncate: 199 of 441 gives 45 and scores 10, while the other 242 give 54 and
  // score 0. The total must not be zero.
  const int k = 100 * count / total;
  return 10 * (std::abs(50 - k) / 5);
}

}  // namespace qb::barcode
