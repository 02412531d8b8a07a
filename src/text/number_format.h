#pragma once
// Decimal texts of numbers with a fixed count of decimals, rounded or cut
// off, with optional thousands separators.

#include <string>

namespace qb::text {

// Rounds half up on the magnitude to `places` (negative: tens, hundreds ...)
// and writes the value with at most 13 significant digits, the decimals
// filled with zeros; `thousands` groups the integer digits with ",".
std::string formatNumber(double value, int places, bool thousands);

// The number cut off (toward zero) after `decimals` places. `inputLength`
// is the byte length of the text the number was read from: rounding to that
// many places never touches a digit of the input.
std::string cutNumber(double value, int decimals, bool thousands, int inputLength);

// Rounds a non-negative value to a whole number, halves up, with the 1e-12
// nudge that the number texts use.
double roundUpHalf(double magnitude);

}  // namespace qb::text
