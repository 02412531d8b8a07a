#pragma once
// Codabar: the data's own first and last characters are the start and stop
// characters; characters outside the Codabar set are left out. Empty data,
// or data without one Codabar character, gives the empty text.

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

ElementString encodeCodabar(LinearEncoderState& state);

}  // namespace qb::barcode
