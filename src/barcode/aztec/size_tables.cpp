/*
 * Answers size questions from fixed tables and a little arithmetic on them. The codeword width
 * depends on the layers alone, while totals, offsets and limits also depend on whether the symbol
 * is compact. The side follows from the map offset, so symbol and position map stay in step.
 */
#include "barcode/aztec/size_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace qb::barcode {
namespace {

constexpr std::array<int, kAztecCompactLayers> kCompactTotals{17, 40, 51, 76};
// The total drops from 240 to 230 at layer 9 and from 1020 to 920 at layer 23 because the
// codewords become wider there.
constexpr std::array<int, kAztecFullRangeLayers> kFullRangeTotals{
    21,  48,  60,  88,  120, 156,  196, 240, 230,  272,  316,  364,  416,  470,  528,  588,
    652, 720, 790, 864, 940, 1020, 920, 992, 1066, 1144, 1224, 1306, 1392, 1480, 1570, 1664};

constexpr std::array<int, kAztecCompactLayers> kCompactOffsets{6, 4, 2, 0};
// A layer moves the offset by 2, or by 3 where the symbol also takes in a reference grid line, as
// from 60 to 57.
constexpr std::array<int, kAztecFullRangeLayers> kFullRangeOffsets{66, 64, 62, 60, 57, 55, 53, 51, 49, 47, 45,
                                                                   42, 40, 38, 36, 34, 32, 30, 28, 25, 23, 21,
                                                                   19, 17, 15, 13, 10, 8,  6,  4,  2,  0};

// Compact capacities by layers (rows) and level 10, 23, 36, 50 % (columns).
constexpr std::array<std::array<int, 4>, kAztecCompactLayers> kCompactCapacities{{
    {78, 66, 48, 36},
    {198, 168, 138, 102},
    {336, 288, 232, 176},
    {520, 440, 360, 280},
}};

// Layers count from 1, so the default AztecSize with 0 layers has no entry.
size_t layerIndex(AztecSize size) { return static_cast<size_t>(size.layers - 1); }

size_t levelIndex(int percent) {
  switch (percent) {
    case 10:
      return 0;
    case 36:
      return 2;
    case 50:
      return 3;
    default:
      return 1;
  }
}

}  // namespace

int aztecCodewordSize(int layers) {
  if (layers <= 2) return 6;
  if (layers <= 8) return 8;
  if (layers <= 22) return 10;
  return 12;
}

int aztecTotalCodewords(AztecSize size) {
  return size.compact ? kCompactTotals[layerIndex(size)] : kFullRangeTotals[layerIndex(size)];
}

int aztecMapOffset(AztecSize size) {
  return size.compact ? kCompactOffsets[layerIndex(size)] : kFullRangeOffsets[layerIndex(size)];
}

int aztecSide(AztecSize size) { return (size.compact ? 27 : 151) - 2 * aztecMapOffset(size); }

// The mode message limit takes effect only for 4 compact layers, where 76 - 3 = 73 is cut to 64.
int aztecMaxDataCodewords(AztecSize size) {
  return std::min(aztecTotalCodewords(size) - 3, size.compact ? 64 : 2048);
}

int aztecDataCapacity(AztecSize size, int percent) {
  // 4 compact layers at 10 % would need 65 data codewords, one more than
  // the compact mode message can count.
  if (size.compact)
    return std::min(kCompactCapacities[layerIndex(size)][levelIndex(percent)],
                    aztecCodewordSize(size.layers) * aztecMaxDataCodewords(size));
  const int total = aztecTotalCodewords(size);
  // The percentage is rounded down to whole codewords. One layer at 23 % gives 21 - 4 - 3 = 14
  // codewords of 6 bits, or 84 bits.
  return aztecCodewordSize(size.layers) * (total - total * percent / 100 - 3);
}

}  // namespace qb::barcode
