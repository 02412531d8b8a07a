#include "barcode/linear/code39.h"

#include "barcode/linear/pattern_tables.h"

namespace qb::barcode {

ElementString encodeCode39(LinearEncoderState& state) {
  const char* star = kCode39Table[static_cast<size_t>(findCode39Row('*'))].pattern;
  state.pattern = star;
  state.pattern += '0';
  for (char c : state.workingText) {
    int row = findCode39Row(c);
    if (row < 0) continue;
    state.pattern += kCode39Table[static_cast<size_t>(row)].pattern;
    state.pattern += '0';
  }
  state.pattern += star;
  return state.pattern;
}

std::string code39FullAsciiText(std::string_view text) { return translateFullAscii(text, kCode39AsciiTable); }

ElementString encodeCode39FullAscii(LinearEncoderState& state) {
  std::string given = state.workingText;
  std::string_view body = given;
  if (state.rawCheckCharacter && !body.empty()) body.remove_suffix(1);
  state.workingText = code39FullAsciiText(body);
  if (body.size() < given.size()) state.workingText += given.back();
  ElementString result = encodeCode39(state);
  state.workingText = given;
  return result;
}

}  // namespace qb::barcode
