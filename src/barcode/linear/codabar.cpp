#include "barcode/linear/codabar.h"

#include <string_view>

#include "barcode/linear/pattern_tables.h"

namespace qb::barcode {

namespace {

// Appends the pattern of a Codabar character, and the gap after it when asked.
void appendCharacter(std::string& pattern, char c, bool gap) {
  int row = findCodabarRow(c);
  if (row < 0) return;
  pattern += kCodabarTable[static_cast<size_t>(row)].pattern;
  if (gap) pattern += '0';
}

}  // namespace

ElementString encodeCodabar(LinearEncoderState& state) {
  std::string_view text = state.workingText;
  state.pattern.clear();
  if (text.empty()) return state.pattern;
  appendCharacter(state.pattern, text.front(), true);
  if (text.size() >= 3)
    for (char c : text.substr(1, text.size() - 2)) appendCharacter(state.pattern, c, true);
  appendCharacter(state.pattern, text.back(), false);
  return state.pattern;
}

}  // namespace qb::barcode
