// The number readers take any bytes (typed texts, settings, label contents).
// Besides not crashing they must agree with each other and with the writer:
// a finite number written with 17 digits reads back as the same number, and
// where a text has no point or exponent both readers see the same digits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gbk_chars.h"
#include "platform/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qb::platform;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = leadingNumber(text);
  if (std::isfinite(value) && leadingNumber(formatG(value, 17)) != value) __builtin_trap();

  bool plainDigits = toHalfWidth(text).find_first_of(".eE") == std::string::npos;
  if (plainDigits && std::fabs(value) < 1e9 && leadingInteger(text) != truncToInt(value)) __builtin_trap();

  (void)roundHalfAway(value, static_cast<int>(size % 7) - 2);
  return 0;
}
