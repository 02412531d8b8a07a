#include "barcode/linear/telepen_table.h"

namespace qb::barcode {

namespace {

// The Telepen character pattern: the code with an even-parity bit 7, read from
// bit 0 up. A 1 bit is "10"; two 0 bits are "1110"; a 0, n 1 bits and a 0 are
// "111000" for n = 1 and "1000" ("10" × (n − 2)) "1000" for n ≥ 2.
std::string patternOf(int code) {
  int ones = __builtin_popcount(static_cast<unsigned>(code));
  int byte = code | (ones % 2 == 1 ? 0x80 : 0);
  auto bit = [byte](int i) { return (byte >> i) & 1; };
  std::string pattern;
  int i = 0;
  while (i < 8) {
    if (bit(i) == 1) {
      pattern += "10";
      ++i;
    } else if (i + 1 < 8 && bit(i + 1) == 0) {
      pattern += "1110";
      i += 2;
    } else {
      int n = 0;
      while (i + 1 + n < 8 && bit(i + 1 + n) == 1) ++n;
      if (n == 1) {
        pattern += "111000";
      } else {
        pattern += "1000";
        for (int k = 0; k < n - 2; ++k) pattern += "10";
        pattern += "1000";
      }
      i += n + 2;
    }
  }
  return pattern;
}

std::array<std::string, 128> buildPatterns() {
  std::array<std::string, 128> patterns;
  for (int code = 0; code < 128; ++code) patterns[static_cast<size_t>(code)] = patternOf(code);
  return patterns;
}

}  // namespace

const std::array<std::string, 128>& telepenPatterns() {
  static const std::array<std::string, 128> patterns = buildPatterns();
  return patterns;
}

}  // namespace qb::barcode
