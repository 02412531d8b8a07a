#include "barcode/linear/gs1_segments.h"

#include "barcode/gs1/element_strings.h"

namespace qb::barcode {

std::string splitGs1Segments(LinearEncoderState& state, std::string& data, bool forEncoder) {
  Gs1CutOptions options;
  options.forEncoder = forEncoder;
  options.separator = kGs1GroupSeparator;
  options.parentheses = !state.hideAiParentheses;
  state.segmentedText = cutGs1Segments(data, state.gs1Layout, options);
  return state.segmentedText;
}

}  // namespace qb::barcode
