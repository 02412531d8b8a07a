#pragma once
// The system's one character rule: walking a GBK text from its first byte, a
// byte of value 127 or more starts a two-byte character; any other byte is a
// character by itself. A lone lead byte at the very end counts as no character.

#include <string>
#include <string_view>
#include <vector>

namespace qb::platform {

inline bool isLeadByte(unsigned char byte) { return byte >= 127; }

// Number of characters of a GBK text.
int countCharacters(std::string_view text);

// The n characters from 1-based character position `start` (n <= 0: to the
// end), two-byte characters kept whole; empty when start lies past the end.
std::string midCharacters(std::string_view text, int start, int n);

// The characters of a GBK text in order, each one or two bytes of `text`
// (views into it): the same as midCharacters(text, i, 1) for i = 1 to
// countCharacters(text), in one pass.
std::vector<std::string_view> splitCharacters(std::string_view text);

// The text with GBK full-width forms made half-width: the full-width ASCII row
// (0xA3 0xA1 … 0xA3 0xFE) becomes the ASCII characters 0x21 … 0x7E and the
// ideographic blank (0xA1 0xA1) a blank. The full-width yen sign and macron,
// which stand in that row for "$" and "~", are kept. Other bytes are unchanged.
std::string toHalfWidth(std::string_view text);

// The text with its ASCII letters a-z made capitals, whatever the process
// locale; two-byte characters are kept whole, so that no trail byte changes.
std::string toUpperAscii(std::string_view text);

// The same for small letters: A-Z made a-z, whatever the process locale.
std::string toLowerAscii(std::string_view text);

}  // namespace qb::platform
