#pragma once
// The system's one character rule: walking a model text from its first byte,
// a byte of value 127 or more starts a two-byte character; any other byte is
// a character by itself. A lone lead byte at the very end counts as no
// character. The model holds GB18030 (text.h), whose characters outside GBK
// take four bytes: a lead byte, a digit, a lead byte, a digit. Such a group
// is one character of four bytes; GBK never puts a digit after a lead byte,
// so every GBK text walks as it always did.

#include <string>
#include <string_view>
#include <vector>

namespace qb::platform {

inline bool isLeadByte(unsigned char byte) { return byte >= 127; }

// The bytes of the character that starts at `at` (at < text.size()): 1, 2 or
// 4. A character may reach past the end of the text (a lone lead byte);
// callers say what that means for them.
inline std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (!isLeadByte(byte(at))) return 1;
  const auto isDigit = [](unsigned char b) { return b >= 0x30 && b <= 0x39; };
  const auto isFourByteLead = [](unsigned char b) { return b >= 0x81 && b <= 0xFE; };
  if (at + 3 < text.size() && isFourByteLead(byte(at)) && isDigit(byte(at + 1)) &&
      isFourByteLead(byte(at + 2)) && isDigit(byte(at + 3)))
    return 4;
  return 2;
}

// characterLength, but no more bytes than the text holds from `at`: a lone
// lead byte at the end is a character of one byte.
inline std::size_t boundedCharacterLength(std::string_view text, std::size_t at) {
  const std::size_t length = characterLength(text, at);
  return length <= text.size() - at ? length : text.size() - at;
}

// The bytes of the character that ends just before `end` (end > 0), walking
// backward: a four-byte character when the four bytes before `end` have its
// form, else two bytes when the last byte is 127 or more (and a byte comes
// before it), else one.
inline std::size_t characterLengthBefore(std::string_view text, std::size_t end) {
  if (end >= 4 && characterLength(text.substr(0, end), end - 4) == 4) return 4;
  return static_cast<unsigned char>(text[end - 1]) >= 127 && end >= 2 ? 2 : 1;
}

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
