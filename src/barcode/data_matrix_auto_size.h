#pragma once
// The two automatic size values of a Data Matrix object, shared by the
// libdmtx module and the GS1 Data Matrix encoder (their fixed sizes are
// numbered differently).

namespace qb::barcode {

inline constexpr int kDataMatrixAutoSquare = -1;     // the smallest square that holds the data
inline constexpr int kDataMatrixAutoRectangle = -2;  // the smallest rectangle that holds the data

}  // namespace qb::barcode
