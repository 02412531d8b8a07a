#pragma once
// GS1 data of the linear symbologies cut by the object's segment layout: the
// encoder form (a GS byte after every field that needs a separator, turned
// into FNC1 by the GS1-128 encoder) or the display form (AIs in parentheses
// unless the object hides them).

#include <string>

namespace qb::barcode {

inline constexpr char kGs1GroupSeparator = 29;

// On return `data` holds what the layout did not consume.
std::string splitGs1Segments(std::string& data, const std::string& layout, bool forEncoder,
                             bool hideAiParentheses = false);

}  // namespace qb::barcode
