#pragma once
// GS1's character sets of AI data: digits, set 82 (the AI encodable
// character set), set 39 and set 64 (base64url, "=" padding at the end).

#include <string_view>

#include "barcode/gs1/gs1_dictionary.h"

namespace qb::barcode {

// Whether the byte belongs to GS1's AI encodable character set 82.
bool isGs1Character(char c);

// Whether every character of the text belongs to the set (set 64: at most
// two "=" of padding at its end).
bool inGs1Charset(Gs1Charset charset, std::string_view text);

// Whether the "=" padding at the end of base64url data is what GS1 allows:
// none, or one or two that make the data whole (a multiple of three
// characters with the padding, as GS1's syntax tests count it).
bool gs1Cset64PaddingFits(std::string_view text);

}  // namespace qb::barcode
