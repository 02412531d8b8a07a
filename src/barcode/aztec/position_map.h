#pragma once
// Position maps of the largest compact (27 x 27) and full-range (151 x 151)
// Aztec symbols: for every module whether it is fixed light or dark, a bit of
// the placement sequence or a bit of the mode message. A smaller symbol is
// the square of its side cut from the map at its offset.

#include <vector>

namespace qb::barcode {

inline constexpr int kAztecCompactMapSide = 27;
inline constexpr int kAztecFullRangeMapSide = 151;

inline constexpr int kAztecMapLight = 0;
inline constexpr int kAztecMapDark = 1;
inline constexpr int kAztecMapFirstData = 2;              // 2 + b: placement bit b
inline constexpr int kAztecMapCompactModeMessage = 2000;  // + i: mode message bit i
inline constexpr int kAztecMapFullModeMessage = 20000;

// Row-major, side x side.
const std::vector<int>& aztecCompactMap();
const std::vector<int>& aztecFullRangeMap();

// The physical full-range coordinate of a logical one that counts only the
// rows or columns off the reference grid.
int skipReferenceGridLines(int value);

}  // namespace qb::barcode
