#pragma once
// The mainland terms that the traditional-Chinese UI replaces, in the order
// in which they are tried (an earlier row wins over a later one that starts
// at the same place). Replacements are still simplified characters: the
// character conversion that follows makes them traditional.
#include <span>

namespace qb::app {

struct TermPair {
  const char* term;         // UTF-8
  const char* replacement;  // UTF-8
};

std::span<const TermPair> termTable();

}  // namespace qb::app
