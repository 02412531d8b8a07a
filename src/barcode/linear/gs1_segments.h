#pragma once
// GS1 data of the linear symbologies cut by the layout that
// `setGs1Segments` stored: the encoder form (a GS byte after every field that
// needs a separator, turned into FNC1 by the GS1-128 encoder) or the display
// form (AIs in parentheses unless `hideAiParentheses`).

#include <string>

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

inline constexpr char kGs1GroupSeparator = 29;

// On return `data` holds what the layout did not consume; the result is also
// kept in `segmentedText`.
std::string splitGs1Segments(LinearEncoderState& state, std::string& data, bool forEncoder);

}  // namespace qb::barcode
