#pragma once
// Telepen: full 7-bit ASCII with a double-density numeric mode for a run of
// digits at the start or the end, a modulo-127 check character and the start
// and stop pair that tells where the numeric run lies.

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

// Bytes of 128 and above (each byte of a Chinese character) and NUL are left
// out of the symbol and of the checksum.
ElementString encodeTelepen(LinearEncoderState& state);

}  // namespace qb::barcode
