#pragma once
// The element string of a linear symbol: one character per element, left to
// right. "0"–"3" are spaces of 1–4 units, "5"–"8" full-height bars of 1–4
// units, "A"–"D" short bars (two fifths of the bar height) of 1–4 units, and
// the zero-width marks "x" / "y" widen / narrow the element before them by one
// thirteenth of a module.

#include <string>
#include <string_view>

namespace qb::barcode {

using ElementString = std::string;

// A text of width digits ("1"–"4", bar first and alternating) as an element
// string: odd positions become bars, even positions spaces.
ElementString widthsToElementString(std::string_view widths);

}  // namespace qb::barcode
