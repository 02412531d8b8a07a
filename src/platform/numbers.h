#pragma once
// The run time's number conversions, in the C locale whatever the user's locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace qb::platform {

// A floating-point value becomes an integer by truncation toward zero.
// Values outside int32 saturate instead of being undefined.
int32_t truncToInt(double value);

// Rounds to `decimals` decimals with halves away from zero; the value is
// nudged by 1e-12 before its fraction is compared with one half.
double roundHalfAway(double value, int decimals);

// The number at the start of a text, like the C library's atof: leading
// blanks, an optional sign, digits (full-width digits too), a point and an
// exponent. 0 when the text does not begin with a number.
double leadingNumber(std::string_view text);

// `printf("%.<precision>g")` in the C locale.
std::string formatG(double value, int precision);

// The same text with an exponent of at least three digits (1e+013), the form
// that the number texts of label contents show.
std::string formatGThreeDigitExponent(double value, int precision);

}  // namespace qb::platform
