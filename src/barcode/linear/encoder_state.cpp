#include "barcode/linear/encoder_state.h"

namespace qb::barcode {

LinearEncoderState& linearEncoderState() {
  static LinearEncoderState state;
  return state;
}

}  // namespace qb::barcode
