#pragma once
// Code 11: digits and "-"; any other byte is encoded as the digit 0.

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

ElementString encodeCode11(LinearEncoderState& state);

}  // namespace qb::barcode
