#pragma once
// MSI Plessey and POSTNET, both digit-only: any other byte is encoded as 0.

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

ElementString encodeMsi(LinearEncoderState& state);
// The frame bars around the digits; no correction digit is added.
ElementString encodePostnet(LinearEncoderState& state);

}  // namespace qb::barcode
