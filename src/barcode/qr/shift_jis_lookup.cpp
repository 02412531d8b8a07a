#include <algorithm>

#include "barcode/qr/shift_jis_table.h"

namespace qb::barcode {

std::optional<int32_t> lookupShiftJis(int32_t codePoint) {
  // The table is sorted with unique code points, so a binary search finds
  // the same pair as a scan from the front.
  const auto it =
      std::lower_bound(unicodeToShiftJisTable.begin(), unicodeToShiftJisTable.end(), codePoint,
                       [](const UnicodeShiftJisPair& pair, int32_t value) { return pair.unicode < value; });
  if (it == unicodeToShiftJisTable.end() || it->unicode != codePoint) return std::nullopt;
  return it->shiftJis;
}

}  // namespace qb::barcode
