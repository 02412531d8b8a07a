#pragma once
// The number sections of a format code: digit placeholders with their
// decimal point, thousands separators and scaling commas, percent,
// exponent, fractions, the General word, and sections of literals alone.
#include <string>

#include "data/db/number_format_code.h"
#include "data/db/number_format_shown.h"

namespace qb::data::db {

// `value` as the number section shows it; `withSign`: a negative value
// writes its minus sign in front (a section chosen for negative values
// writes its own sign, if any).
ShownText formatNumberSection(double value, const FormatSection& section, bool withSign);

// The significant digits a spreadsheet holds of a number.
inline constexpr int kSignificantDigits = 15;

// `magnitude` (0 or more) to 15 significant digits: the digits, and where
// the decimal point stands among them (0.0123 is "123000000000000" with
// the point at -1; 1234.5 "123450000000000" at 4).
struct Significant15 {
  std::string digits;
  int pointAt = 0;
};
Significant15 significant15(double magnitude);

// |value| as General writes it, in pieces (a whole part, a point, decimals).
ShownText generalNumber(double magnitude);

// The fraction sections (# ?/?, ?/?, # ??/16, …): `value`'s magnitude as a
// whole number and a fraction, or as a fraction alone, without a sign.
// Nothing when the section holds no fraction.
std::optional<ShownText> formatFraction(double magnitude, const FormatSection& section, bool& showsNonZero);

}  // namespace qb::data::db
