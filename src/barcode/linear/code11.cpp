#include "barcode/linear/code11.h"

#include "barcode/linear/data_bytes.h"
#include "barcode/linear/pattern_tables.h"

namespace qb::barcode {

ElementString encodeCode11(LinearEncoderState& state) {
  const char* startStop = kCode11Patterns[11];
  std::string widths = startStop;
  widths += '1';
  for (char c : state.workingText) {
    size_t row = c == '-' ? 10 : static_cast<size_t>(digitValue(c));
    widths += kCode11Patterns[row];
    widths += '1';
  }
  widths += startStop;
  state.pattern = widths;
  return widthsToElementString(widths);
}

}  // namespace qb::barcode
