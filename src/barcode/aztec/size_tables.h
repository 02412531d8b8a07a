#pragma once
// The Aztec symbol sizes of ISO/IEC 24778: compact symbols of 1 to 4 layers
// and full-range symbols of 1 to 32 layers.

namespace qb::barcode {

inline constexpr int kAztecCompactLayers = 4;
inline constexpr int kAztecFullRangeLayers = 32;

struct AztecSize {
  bool compact = false;
  int layers = 0;
};

// Bits per codeword: 6, 8, 10 or 12.
int aztecCodewordSize(int layers);
// Codewords of the symbol, data and check together.
int aztecTotalCodewords(AztecSize size);
// Where the symbol's top-left module lies in its position map.
int aztecMapOffset(AztecSize size);
int aztecSide(AztecSize size);
// The most data codewords a size holds: three check codewords at least, and
// no more than the mode message can count (64 compact, 2048 full-range).
int aztecMaxDataCodewords(AztecSize size);
// Bits of stuffed and padded data that the automatic size choice allows
// at an error-correction percentage of 10, 23, 36 or 50.
int aztecDataCapacity(AztecSize size, int percent);

}  // namespace qb::barcode
