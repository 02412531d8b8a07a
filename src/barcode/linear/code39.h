#pragma once
// Code 39 (and LOGMARS) and Code 39 full ASCII.

#include <string>
#include <string_view>

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

// Characters outside the Code 39 set are left out of the symbol.
ElementString encodeCode39(LinearEncoderState& state);
// Each byte 1–127 as its full-ASCII Code 39 text; other bytes are left out.
// With `rawCheckCharacter` set the last byte is the MOD 43 character and is
// encoded as itself.
ElementString encodeCode39FullAscii(LinearEncoderState& state);

// The Code 39 characters a full-ASCII text is encoded with.
std::string code39FullAsciiText(std::string_view text);

}  // namespace qb::barcode
