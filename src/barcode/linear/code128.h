#pragma once
// Code 128 and GS1-128 (ISO/IEC 15417): the fixed-set symbologies, the
// automatic ones with their code-set choices, and the multi-element GS1-128
// whose variable-length fields end with FNC1.

#include <string_view>

#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

// Codes 15, 16, 17, 30, 31, 32 (35 arrives as 32, 44 as 17), read from
// `state.symbology`. Bytes a set lacks become spaces, pairs that are not two
// digits "00". Code 128 C pads odd data with a leading "0"; GS1-128 C keeps
// the data and encodes its last digit after a switch to code set B, so the
// last element string keeps its value.
ElementString encodeCode128FixedSet(LinearEncoderState& state);
// Codes 33 and 45.
ElementString encodeCode128Auto(LinearEncoderState& state);
// Codes 34, 37, 38, 40: FNC1 right after the start character.
ElementString encodeGs1128Auto(LinearEncoderState& state);
// Code 43: the data cut by the GS1 layout, FNC1 after each field that needs a separator.
ElementString encodeGs1128Multi(LinearEncoderState& state);

// The symbol value (0–99) of a pair of digits, or -1.
int code128PairValue(std::string_view pair);
// The symbol value of a byte in code set A or B, or -1 when the set lacks it.
int code128CharValue(char byte, bool setA);

}  // namespace qb::barcode
