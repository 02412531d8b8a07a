#pragma once
// The high-level bit stream of an Aztec symbol (ISO/IEC 24778): the FNC1 and
// ECI prefixes, then every character in the mode chosen for it, with the
// latch, shift and binary-shift codes between them.

#include <string>
#include <string_view>

namespace qb::barcode {

inline constexpr int kAztecNoEci = 3;
// The longest run one Binary Shift announces: 31 + 2047.
inline constexpr int kAztecLongestBinaryRun = 2078;

struct AztecStreamOptions {
  bool gs1 = false;       // leading FNC1; every '[' of the data is FNC1
  int eci = kAztecNoEci;  // 3 (or 0): none; else announced after the FNC1
};

// The bits as '0' and '1' characters, most significant first in every
// field: the shorter of the data by its chosen character modes and (outside
// GS1) the data as binary shifts alone. A binary run longer than one Binary
// Shift holds goes on in the next.
void buildAztecBitStream(std::string_view data, const AztecStreamOptions& options, std::string& bits);

// Appends the low `width` bits of value, most significant first.
void appendBits(int value, int width, std::string& bits);

}  // namespace qb::barcode
