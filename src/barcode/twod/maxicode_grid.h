#pragma once
// Where the bits of the 144 MaxiCode code words stand in the 33 x 30 module
// grid (ISO/IEC 16023), and the fixed orientation modules.

#include <cstdint>

namespace qb::barcode {

inline constexpr int kMaxiCodeRows = 33;
inline constexpr int kMaxiCodeColumns = 30;

// 1 .. 864 for a data module, 0 for one that carries no code word bit.
int maxiCodeBitNumber(int row, int column);
bool isMaxiCodeOrientationModule(int row, int column);

}  // namespace qb::barcode
