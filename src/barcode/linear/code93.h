#pragma once
// Code 93 and Code 93 full ASCII, always with their two check characters C and K.

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

// Characters outside the Code 93 set are left out of the symbol and the sums.
ElementString encodeCode93(LinearEncoderState& state);
ElementString encodeCode93FullAscii(LinearEncoderState& state);

}  // namespace qb::barcode
