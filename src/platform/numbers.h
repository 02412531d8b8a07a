#pragma once
// The run time's number conversions. Every one of them works in the C locale
// (point as decimal separator, no grouping) whatever locale the process runs in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb::platform {

// A floating-point value becomes an integer by truncation toward zero. Values
// outside int32 saturate and NaN gives 0, instead of being undefined.
int32_t truncToIntSaturating(double value);
// Inline for the values of drawing (every module edge of a symbol takes
// one), the rest through the saturating form.
inline int32_t truncToInt(double value) {
  if (value > -2147483648.0 && value < 2147483647.0) return static_cast<int32_t>(value);
  return truncToIntSaturating(value);
}

// Rounds to `decimals` decimals with halves away from zero: zero stays zero;
// otherwise 1e-12 is added to the scaled magnitude before its fraction is
// compared with one half, so that 2.675 (held as 2.67499…) still gives 2.68.
// Negative `decimals` round to tens, hundreds, …
double roundHalfAway(double value, int decimals);

// The number at the start of a text (GBK): full-width digits, signs, point,
// "e" and the ideographic blank count as their ASCII forms; leading blanks are
// skipped, then the longest leading decimal number is taken (sign, digits,
// point, digits, exponent with optional sign). 0 when there is none, so
// "150%" reads 150, "12kg" 12, "1e" 1, "abc" and "" 0.
double leadingNumber(std::string_view text);

// The whole number at the start of a text (GBK), full-width forms counted as
// in leadingNumber: leading blanks, an optional sign, then the digits up to
// the first other character ("3.5" reads 3, "3x" 3). 0 when there are no
// digits; values outside int32 saturate.
int32_t leadingInteger(std::string_view text);

// The number at the start of a text as the C library's strtod reads it in the
// C locale (blanks skipped; decimal, exponent, hexadecimal, "inf" and "nan"
// forms), the rest of the text ignored; 0 when there is none. For the texts of
// libraries and databases, which write numbers in the C locale.
double decimalValue(std::string_view text);

// The whole text as one number read as decimalValue reads it; nothing when the
// text is empty, begins with a blank, holds anything after the number or the
// number is out of the range of a double.
std::optional<double> wholeDecimalValue(std::string_view text);

// The text of `printf("%.<decimals>f", value)` in the C locale.
std::string formatFixed(double value, int decimals);

// The text of `printf("%.<precision>g", value)` in this system's form: the
// exponent, when there is one, has a sign and at least three digits
// (9.876543210988e+013), as the program's stored texts were always written.
std::string formatG(double value, int precision);

}  // namespace qb::platform
