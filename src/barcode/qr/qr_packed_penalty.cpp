#include "barcode/qr/qr_packed_penalty.h"

#include <bit>

#include "barcode/qr/qr_penalty_rules.h"

namespace qb::barcode {
namespace {

using Words = std::array<uint64_t, 3>;

// Bit i of the result is bit i + k of the line.
Words shiftedDown(const Words& w, int k) {
  if (k == 0) return w;
  Words out{};
  for (size_t i = 0; i < 3; ++i) {
    uint64_t v = w[i] >> k;
    if (i + 1 < 3) v |= w[i + 1] << (64 - k);
    out[i] = v;
  }
  return out;
}

// Bits [from, to) set.
Words range(int from, int to) {
  Words out{};
  for (int b = from; b < to; ++b) out[static_cast<size_t>(b >> 6)] |= uint64_t{1} << (b & 63);
  return out;
}

int popcount(const Words& w) { return std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]); }

// Runs of five or more modules of one colour: 3 plus the length past five.
int runPenalty(const Words& line, int side) {
  // Bit i of `changes` is set where module i differs from module i - 1.
  const Words prev = shiftedDown(line, QrPackedLine::kMargin - 1);
  const Words self = shiftedDown(line, QrPackedLine::kMargin);
  const Words inside = range(1, side);
  int score = 0, start = 0;
  for (size_t i = 0; i < 3; ++i) {
    uint64_t changes = (prev[i] ^ self[i]) & inside[i];
    while (changes) {
      const int at = static_cast<int>(i * 64) + std::countr_zero(changes);
      changes &= changes - 1;
      if (at - start >= 5) score += at - start - 2;
      start = at;
    }
  }
  if (side - start >= 5) score += side - start - 2;
  return score;
}

// 2 x 2 squares of one colour between two neighbouring rows.
int blockPenalty(const Words& upper, const Words& lower, int side) {
  const Words a = shiftedDown(upper, QrPackedLine::kMargin), b = shiftedDown(lower, QrPackedLine::kMargin);
  const Words a1 = shiftedDown(a, 1), b1 = shiftedDown(b, 1);
  const Words cells = range(0, side - 1);
  Words same{};
  for (size_t i = 0; i < 3; ++i) same[i] = ~(a[i] ^ b[i]) & ~(a1[i] ^ b1[i]) & ~(a[i] ^ a1[i]) & cells[i];
  return 3 * popcount(same);
}

// 1:1:3:1:1 dark-light pattern with light neighbours and four light
// modules on at least one side; outside the symbol is light.
int finderPenalty(const Words& line, int side) {
  if (side < 7) return 0;
  // d[k] bit b: module b + k - 4 is dark (the margin reads light).
  Words d[15];
  for (int k = 0; k < 15; ++k) d[k] = shiftedDown(line, k);
  const Words starts = range(0, side - 6);
  int count = 0;
  for (size_t i = 0; i < 3; ++i) {
    const auto dark = [&](int offset) { return d[offset + 4][i]; };
    const uint64_t pattern = dark(0) & ~dark(1) & dark(2) & dark(3) & dark(4) & ~dark(5) & dark(6) &
                             ~dark(-1) & ~dark(7);
    const uint64_t before = ~dark(-2) & ~dark(-3) & ~dark(-4);
    const uint64_t after = ~dark(8) & ~dark(9) & ~dark(10);
    count += std::popcount(pattern & (before | after) & starts[i]);
  }
  return 40 * count;
}

}  // namespace

int qrPackedPenalty(const QrPackedSymbol& symbol) {
  const int n = symbol.side;
  int score = 0, dark = 0;
  for (int line = 0; line < n; ++line) {
    const Words& row = symbol.rows[static_cast<size_t>(line)].words;
    const Words& column = symbol.columns[static_cast<size_t>(line)].words;
    score += runPenalty(row, n) + runPenalty(column, n);
    score += finderPenalty(row, n) + finderPenalty(column, n);
    if (line + 1 < n) score += blockPenalty(row, symbol.rows[static_cast<size_t>(line + 1)].words, n);
    dark += popcount(row);
  }
  return score + qrProportionPenalty(n * n - dark, n * n);
}

}  // namespace qb::barcode
