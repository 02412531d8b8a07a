#pragma once
// The special data processing that rewrites an object's text each time it is
// shown, printed, encoded or exported (number formats, substrings, letter
// case, Chinese numerals and amounts, spaces, dates, replacement).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/data_processing_rule.h"

namespace qb::text {

// The longest text a rule may make when the caller names no bound of its
// own: the default of the settings' bound on one data value (1024 KB).
inline constexpr std::size_t kDefaultContentLimit = std::size_t{1024} * 1024;

// The text rewritten by the rule; unchanged for mode 0, empty for a mode
// outside 0..16. Nothing when a rule's result would be longer than `limit`
// bytes: a rule from a label file may ask for any count of decimals or any
// replacement, so the length is checked as the result grows, before it is
// held.
std::optional<std::string> processText(std::string_view text, const DataProcessingRule& rule,
                                       std::size_t limit);

// processText within kDefaultContentLimit; a result past it is empty (the
// views show nothing for it, the print run refuses it by processText).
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
