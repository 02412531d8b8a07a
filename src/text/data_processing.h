#pragma once
// The special data processing that rewrites an object's text each time it is
// shown, printed, encoded or exported (number formats, substrings, letter
// case, Chinese numerals and amounts, spaces, dates, replacement).

#include <string>
#include <string_view>

#include "text/data_processing_rule.h"

namespace qb::text {

// The text rewritten by the rule; unchanged for mode 0, empty for a mode
// outside 0..16.
std::string applyDataProcessingRule(std::string_view text, const DataProcessingRule& rule);

// True when any byte is 0x80 or more (the text holds a two-byte character).
bool hasDoubleByteCharacter(std::string_view text);

// The characters from 1-based character position `start`, at most `count`
// of them (count <= 0: to the end). A start of 0 or less counts an empty
// character first, so a positive count then yields one character fewer.
std::string substringByCharacters(std::string_view text, int start, int count);

// The last `count` characters, walking back from the last byte (a byte of
// 127 or more pairs with the byte before it); count <= 0: the whole text.
std::string rightCharactersOfText(std::string_view text, int count);

}  // namespace qb::text
