#pragma once
// The C40 and Text character sets of ISO/IEC 16022 for the bytes 0 to 127:
// the set that holds each byte (0 basic, 1 to 3 the shift sets) and its value
// there. Bytes above 127 go through the upper shift first.

#include <cstdint>

namespace qb::barcode {

struct DmSetValue {
  uint8_t set = 0;  // 0 basic set, 1 Shift 1, 2 Shift 2, 3 Shift 3
  uint8_t value = 0;
};

// Shift 2 values with no character of their own.
inline constexpr uint8_t kDmShift2Fnc1 = 27;
inline constexpr uint8_t kDmShift2UpperShift = 30;

// `byte` below 128.
DmSetValue c40SetValue(uint8_t byte);
DmSetValue textSetValue(uint8_t byte);

}  // namespace qb::barcode
