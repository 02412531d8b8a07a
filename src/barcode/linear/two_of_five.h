#pragma once
// Interleaved 2 of 5 (with ITF-14 and SCC-14), Industrial 2 of 5 and Matrix
// 2 of 5. Every byte that is not a digit is encoded as the digit 0.

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

// Pairs of digits, bars from the first and spaces from the second; an odd last
// byte is left out (the data preparation makes the length even first).
ElementString encodeInterleaved2of5(LinearEncoderState& state);
ElementString encodeIndustrial2of5(LinearEncoderState& state);
ElementString encodeMatrix2of5(LinearEncoderState& state);

}  // namespace qb::barcode
