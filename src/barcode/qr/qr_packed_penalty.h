#pragma once
// The QrEncoder's mask penalty evaluated over rows and columns packed as
// bits, so that a symbol's eight trial masks cost a few word operations per
// line instead of a comparison per module. Scores equal the module-by-module
// rules exactly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb::barcode {

// One row or column of at most 177 modules, bit i = module i dark, with
// four light modules of margin on each side (bit 0 is four modules before
// the line).
struct QrPackedLine {
  static constexpr int kMargin = 4;
  std::array<uint64_t, 3> words{};
  void setDark(int i) {
    const int b = i + kMargin;
    words[static_cast<size_t>(b >> 6)] |= uint64_t{1} << (b & 63);
  }
};

// A symbol's dark modules as packed rows and columns.
struct QrPackedSymbol {
  int side = 0;
  std::vector<QrPackedLine> rows, columns;
  explicit QrPackedSymbol(int n) : side(n), rows(static_cast<size_t>(n)), columns(static_cast<size_t>(n)) {}
  void setDark(int x, int y) {
    rows[static_cast<size_t>(y)].setDark(x);
    columns[static_cast<size_t>(x)].setDark(y);
  }
};

// The QrEncoder's whole score: runs, 2 x 2 blocks, finder-like patterns
// (40 each) and the proportion of light modules.
int qrPackedPenalty(const QrPackedSymbol& symbol);

}  // namespace qb::barcode
