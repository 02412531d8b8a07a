#pragma once
// Unicode code points of JIS X 0208 with their Shift JIS codes, for the
// Kanji mode of the GS1 QR Code encoder.

#include <array>
#include <cstdint>
#include <optional>

namespace qb::barcode {

struct UnicodeShiftJisPair {
  int32_t unicode = 0;
  int32_t shiftJis = 0;
};

// Ascending by code point, one pair per code point.
extern const std::array<UnicodeShiftJisPair, 6880> unicodeToShiftJisTable;

// The Shift JIS code of a code point, or nothing when JIS X 0208 lacks it.
std::optional<int32_t> lookupShiftJis(int32_t codePoint);

}  // namespace qb::barcode
