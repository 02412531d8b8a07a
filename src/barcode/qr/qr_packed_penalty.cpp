#include "barcode/qr/qr_packed_penalty.h"

#include <algorithm>

#include "barcode/qr/qr_penalty_rules.h"

namespace qb::barcode {
namespace {

// A line with bit i = module i, in as many words as the symbol's side
// needs (one up to version 10, two up to version 26), so that every rule is
// a few whole-word operations with shifts known when compiled. Bits past
// the side are clear: outside the symbol reads light.
template <size_t W>
using Line = std::array<uint64_t, W>;

// Bit i of the result is bit i + K of the line.
template <int K, size_t W>
Line<W> down(const Line<W>& w) {
  static_assert(K > 0 && K < 64);
  Line<W> out;
  for (size_t i = 0; i < W; ++i) out[i] = (w[i] >> K) | (i + 1 < W ? w[i + 1] << (64 - K) : 0);
  return out;
}

// Bit i of the result is bit i - K of the line (the first K bits clear).
template <int K, size_t W>
Line<W> up(const Line<W>& w) {
  static_assert(K > 0 && K < 64);
  Line<W> out;
  for (size_t i = 0; i < W; ++i) out[i] = (w[i] << K) | (i > 0 ? w[i - 1] >> (64 - K) : 0);
  return out;
}

// Bits [from, to) set.
template <size_t W>
Line<W> range(int from, int to) {
  Line<W> out{};
  for (size_t i = 0; i < W; ++i) {
    const int lo = std::max(from - static_cast<int>(i * 64), 0);
    const int hi = std::min(to - static_cast<int>(i * 64), 64);
    if (lo >= hi) continue;
    const uint64_t upTo = hi == 64 ? ~uint64_t{0} : (uint64_t{1} << hi) - 1;
    out[i] = upTo & ~((uint64_t{1} << lo) - 1);
  }
  return out;
}

// The packed line without its margin.
template <size_t W>
Line<W> modules(const QrPackedLine& line) {
  constexpr int k = QrPackedLine::kMargin;
  Line<W> out;
  for (size_t i = 0; i < W; ++i)
    out[i] = (line.words[i] >> k) | (i + 1 < line.words.size() ? line.words[i + 1] << (64 - k) : 0);
  return out;
}

// Set bits of a word: one instruction where the processor has it (the
// penalty below is built twice, and the loader picks the build), a call
// otherwise.
inline int bits(uint64_t v) { return __builtin_popcountll(v); }

template <size_t W>
int popcount(const Line<W>& w) {
  int n = 0;
  for (uint64_t v : w) n += bits(v);
  return n;
}

// The modules each rule looks at on a line of `side` modules.
template <size_t W>
struct LineMasks {
  Line<W> fiveStarts;  // first modules of five in a row
  Line<W> cells;       // upper-left modules of 2 x 2 blocks
  Line<W> starts;      // first modules of a finder-like pattern
  explicit LineMasks(int side)
      : fiveStarts(range<W>(0, std::max(side - 4, 0))),
        cells(range<W>(0, side - 1)),
        starts(range<W>(0, std::max(side - 6, 0))) {}
};

// Runs of five or more modules of one colour: 3 plus the length past five.
// Bit i of `five` is set where modules i to i + 4 are of one colour; a run of
// k modules sets k - 4 such bits in a row, the first of them a start, so the
// run's k - 2 is its bits plus 2 for its start.
template <size_t W>
int runPenalty(const Line<W>& line, const LineMasks<W>& masks) {
  const Line<W> next = down<1>(line);
  Line<W> same;
  for (size_t i = 0; i < W; ++i) same[i] = ~(line[i] ^ next[i]);
  const Line<W> same2 = down<1>(same), same3 = down<2>(same), same4 = down<3>(same);
  Line<W> five;
  for (size_t i = 0; i < W; ++i) five[i] = same[i] & same2[i] & same3[i] & same4[i] & masks.fiveStarts[i];
  const Line<W> before = up<1>(five);
  int score = 0;
  for (size_t i = 0; i < W; ++i) score += bits(five[i]) + 2 * bits(five[i] & ~before[i]);
  return score;
}

// 2 x 2 squares of one colour between two neighbouring rows.
template <size_t W>
int blockPenalty(const Line<W>& a, const Line<W>& b, const LineMasks<W>& masks) {
  const Line<W> a1 = down<1>(a), b1 = down<1>(b);
  int n = 0;
  for (size_t i = 0; i < W; ++i)
    n += bits(~(a[i] ^ b[i]) & ~(a1[i] ^ b1[i]) & ~(a[i] ^ a1[i]) & masks.cells[i]);
  return 3 * n;
}

// 1:1:3:1:1 dark-light pattern with light neighbours and four light
// modules on at least one side; outside the symbol is light.
template <size_t W>
int finderPenalty(const Line<W>& s, const LineMasks<W>& masks) {
  const Line<W> d1 = down<1>(s), d2 = down<2>(s), d3 = down<3>(s), d4 = down<4>(s), d5 = down<5>(s),
                d6 = down<6>(s), d7 = down<7>(s), d8 = down<8>(s), d9 = down<9>(s), d10 = down<10>(s);
  const Line<W> u1 = up<1>(s), u2 = up<2>(s), u3 = up<3>(s), u4 = up<4>(s);
  int count = 0;
  for (size_t i = 0; i < W; ++i) {
    const uint64_t pattern = s[i] & ~d1[i] & d2[i] & d3[i] & d4[i] & ~d5[i] & d6[i] & ~u1[i] & ~d7[i];
    const uint64_t before = ~u2[i] & ~u3[i] & ~u4[i];
    const uint64_t after = ~d8[i] & ~d9[i] & ~d10[i];
    count += bits(pattern & (before | after) & masks.starts[i]);
  }
  return 40 * count;
}

template <size_t W>
int penalty(const QrPackedSymbol& symbol) {
  const int n = symbol.side;
  if (n < 1) return 0;
  const LineMasks<W> masks(n);
  int score = 0, dark = 0;
  Line<W> row = modules<W>(symbol.rows[0]);
  for (size_t line = 0; line < static_cast<size_t>(n); ++line) {
    const Line<W> column = modules<W>(symbol.columns[line]);
    score += runPenalty(row, masks) + runPenalty(column, masks);
    if (n >= 7) score += finderPenalty(row, masks) + finderPenalty(column, masks);
    dark += popcount(row);
    if (line + 1 == static_cast<size_t>(n)) break;
    const Line<W> nextRow = modules<W>(symbol.rows[line + 1]);
    score += blockPenalty(row, nextRow, masks);
    row = nextRow;
  }
  return score + qrProportionPenalty(n * n - dark, n * n);
}

}  // namespace

// Every rule inlined, so that the build for processors with a population
// count uses it throughout. Clang cannot make clones of a flattened
// function; it builds only the instrumented tests, which need no speed, so
// there the function is one plain build.
#if defined(__clang__)
#define QB_PENALTY_BUILDS
#else
#define QB_PENALTY_BUILDS __attribute__((flatten, target_clones("popcnt", "default")))
#endif

QB_PENALTY_BUILDS int qrPackedPenalty(const QrPackedSymbol& symbol) {
  if (symbol.side <= 64) return penalty<1>(symbol);
  if (symbol.side <= 128) return penalty<2>(symbol);
  return penalty<3>(symbol);
}

}  // namespace qb::barcode
