#include "barcode/qr/qr_packed_penalty.h"

#include <algorithm>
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

// Bits [from, to) set, a word at a time.
Words range(int from, int to) {
  Words out{};
  for (size_t i = 0; i < 3; ++i) {
    const int lo = std::max(from - static_cast<int>(i * 64), 0);
    const int hi = std::min(to - static_cast<int>(i * 64), 64);
    if (lo >= hi) continue;
    const uint64_t upTo = hi == 64 ? ~uint64_t{0} : (uint64_t{1} << hi) - 1;
    out[i] = upTo & ~((uint64_t{1} << lo) - 1);
  }
  return out;
}

// The modules each rule looks at on a line of `side` modules.
struct LineMasks {
  Words fiveStarts;  // first modules of five in a row
  Words cells;       // upper-left modules of 2 x 2 blocks
  Words starts;      // first modules of a finder-like pattern
  explicit LineMasks(int side)
      : fiveStarts(range(0, std::max(side - 4, 0))),
        cells(range(0, side - 1)),
        starts(range(0, std::max(side - 6, 0))) {}
};

// Set bits of a word in a few inline operations: a build for any x86-64
// has no population-count instruction, and std::popcount becomes a call.
int bits(uint64_t v) {
  v -= (v >> 1) & 0x5555555555555555ULL;
  v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
}

int popcount(const Words& w) { return bits(w[0]) + bits(w[1]) + bits(w[2]); }

// Bit i of the result is bit i - 1 of the line (bit 0 clear).
Words shiftedUp(const Words& w) {
  return {w[0] << 1, (w[1] << 1) | (w[0] >> 63), (w[2] << 1) | (w[1] >> 63)};
}

// Runs of five or more modules of one colour: 3 plus the length past five.
// Bit i of `five` is set where modules i to i + 4 are of one colour; a run of
// k modules sets k - 4 such bits in a row, the first of them a start, so the
// run's k - 2 is its bits plus 2 for its start.
int runPenalty(const Words& line, const Words& fiveStarts) {
  const Words self = shiftedDown(line, QrPackedLine::kMargin);
  const Words next = shiftedDown(self, 1);
  Words same{};
  for (size_t i = 0; i < 3; ++i) same[i] = ~(self[i] ^ next[i]);
  const Words same2 = shiftedDown(same, 1), same3 = shiftedDown(same, 2), same4 = shiftedDown(same, 3);
  Words five{};
  for (size_t i = 0; i < 3; ++i) five[i] = same[i] & same2[i] & same3[i] & same4[i] & fiveStarts[i];
  const Words before = shiftedUp(five);
  int score = 0;
  for (size_t i = 0; i < 3; ++i) score += bits(five[i]) + 2 * bits(five[i] & ~before[i]);
  return score;
}

// 2 x 2 squares of one colour between two neighbouring rows.
int blockPenalty(const Words& upper, const Words& lower, const Words& cells) {
  const Words a = shiftedDown(upper, QrPackedLine::kMargin), b = shiftedDown(lower, QrPackedLine::kMargin);
  const Words a1 = shiftedDown(a, 1), b1 = shiftedDown(b, 1);
  Words same{};
  for (size_t i = 0; i < 3; ++i) same[i] = ~(a[i] ^ b[i]) & ~(a1[i] ^ b1[i]) & ~(a[i] ^ a1[i]) & cells[i];
  return 3 * popcount(same);
}

// 1:1:3:1:1 dark-light pattern with light neighbours and four light
// modules on at least one side; outside the symbol is light.
int finderPenalty(const Words& line, int side, const Words& starts) {
  if (side < 7) return 0;
  int count = 0;
  for (size_t i = 0; i < 3; ++i) {
    // Only the words where a pattern can start: one for the smaller symbols.
    if (starts[i] == 0) continue;
    // Bit b of dark(offset): module 64 i + b + offset is dark (the margin
    // reads light).
    const auto dark = [&](int offset) {
      const int k = offset + QrPackedLine::kMargin;
      const uint64_t next = i + 1 < 3 && k > 0 ? line[i + 1] << (64 - k) : 0;
      return (line[i] >> k) | next;
    };
    const uint64_t pattern =
        dark(0) & ~dark(1) & dark(2) & dark(3) & dark(4) & ~dark(5) & dark(6) & ~dark(-1) & ~dark(7);
    const uint64_t before = ~dark(-2) & ~dark(-3) & ~dark(-4);
    const uint64_t after = ~dark(8) & ~dark(9) & ~dark(10);
    count += bits(pattern & (before | after) & starts[i]);
  }
  return 40 * count;
}

}  // namespace

int qrPackedPenalty(const QrPackedSymbol& symbol) {
  const int n = symbol.side;
  const LineMasks masks(n);
  int score = 0, dark = 0;
  for (int line = 0; line < n; ++line) {
    const Words& row = symbol.rows[static_cast<size_t>(line)].words;
    const Words& column = symbol.columns[static_cast<size_t>(line)].words;
    score += runPenalty(row, masks.fiveStarts) + runPenalty(column, masks.fiveStarts);
    score += finderPenalty(row, n, masks.starts) + finderPenalty(column, n, masks.starts);
    if (line + 1 < n)
      score += blockPenalty(row, symbol.rows[static_cast<size_t>(line + 1)].words, masks.cells);
    dark += popcount(row);
  }
  return score + qrProportionPenalty(n * n - dark, n * n);
}

}  // namespace qb::barcode
