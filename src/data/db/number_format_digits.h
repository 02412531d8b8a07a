#pragma once
// The number sections of a format code: digit placeholders with their
// decimal point, thousands separators and scaling commas, percent,
// exponent, fractions, the General word, and sections of literals alone.
#include "data/db/number_format_code.h"
#include "data/db/number_format_shown.h"

namespace qb::data::db {

// `value` as the number section shows it; `withSign`: a negative value
// writes its minus sign in front (a section chosen for negative values
// writes its own sign, if any).
ShownText formatNumberSection(double value, const FormatSection& section, bool withSign);

// |value| as General writes it, in pieces (a whole part, a point, decimals).
ShownText generalNumber(double magnitude);

// The fraction sections (# ?/?, ?/?, # ??/16, …): `value`'s magnitude as a
// whole number and a fraction, or as a fraction alone, without a sign.
// Nothing when the section holds no fraction.
std::optional<ShownText> formatFraction(double magnitude, const FormatSection& section, bool& showsNonZero);

}  // namespace qb::data::db
