#pragma once
// GS1's character sets of AI data: digits, set 82 (the AI encodable
// character set), set 39 and set 64 (base64url, "=" padding at the end).

#include <string_view>

#include "barcode/gs1/gs1_dictionary.h"

namespace qb::barcode {

// Whether the byte belongs to GS1's AI encodable character set 82.
bool isGs1Character(char c);

// Whether every character of the text belongs to the set.
bool inGs1Charset(Gs1Charset charset, std::string_view text);

}  // namespace qb::barcode
