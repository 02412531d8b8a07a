#pragma once
// Full-width forms of GBK turned into their ASCII counterparts, as the rule
// and date readers need before they look at digits and separators.

#include <string>
#include <string_view>

#include "platform/gbk_chars.h"

namespace qb::text {

// The full-width ASCII block (A3 A1 .. A3 FE) becomes bytes 0x21 .. 0x7E and
// the ideographic space (A1 A1) one ASCII space; every other character is
// copied unchanged, two-byte characters kept whole.
std::string toHalfWidth(std::string_view gbk);

// True when the character at `pos` is a space: ASCII 0x20 or the ideographic
// space A1 A1. `width` receives the byte width of that character.
bool isSpaceAt(std::string_view gbk, size_t pos, size_t* width);

// The text without the spaces (ASCII or ideographic) at its start and its
// end; nothing else counts as a space.
std::string trimSpaces(std::string_view gbk);
// The text without the spaces at its end.
std::string trimTrailingSpaces(std::string_view gbk);
// The text without any space.
std::string removeAllSpaces(std::string_view gbk);

// The width of the character starting at `pos` when a byte of 0x80 or more
// starts a character of two bytes, or of four (GB18030's form of what GBK
// cannot hold); the last byte of a text stands alone.
inline size_t characterWidthAt(std::string_view gbk, size_t pos) {
  if (static_cast<unsigned char>(gbk[pos]) < 0x80 || pos + 1 >= gbk.size()) return 1;
  return platform::characterLength(gbk, pos);
}

}  // namespace qb::text
