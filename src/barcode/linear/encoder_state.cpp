#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

LinearEncoderState& linearEncoderState() {
  static LinearEncoderState state;
  return state;
}

void setGs1Segments(const std::string& layout) { linearEncoderState().gs1Layout = layout; }

void setHideAiParentheses(bool hide) { linearEncoderState().hideAiParentheses = hide; }

}  // namespace qb::barcode
