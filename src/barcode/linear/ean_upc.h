#pragma once
// EAN-8, EAN-13, UPC-A, UPC-E and the two- and five-digit add-ons (ISO/IEC
// 15420). Characters are taken by position: a non-digit encodes as 0, missing
// characters count as 0 and surplus ones are ignored. The check digit arrives
// with the data and is not verified here.

#include <string>
#include <string_view>

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

ElementString encodeEan8(LinearEncoderState& state);
ElementString encodeEan13(LinearEncoderState& state);
ElementString encodeUpcA(LinearEncoderState& state);
// Seven characters: the six UPC-E digits and the check digit, without the
// number-system digit.
ElementString encodeUpcE(LinearEncoderState& state, int numberSystem);
ElementString encodeAddOn2(LinearEncoderState& state);
ElementString encodeAddOn5(LinearEncoderState& state);

// The text without its last character, followed by the add-on checksum digit
// of what remains.
std::string appendAddOn5CheckDigit(std::string_view text);

}  // namespace qb::barcode
