#include "barcode/linear/msi_postnet.h"

#include <array>

#include "barcode/linear/data_bytes.h"
#include "barcode/linear/pattern_tables.h"

namespace qb::barcode {

namespace {

ElementString encodeDigits(LinearEncoderState& state, const char* start,
                           const std::array<const char*, 10>& digits, const char* stop) {
  state.pattern = start;
  for (char c : state.workingText) state.pattern += digits[static_cast<size_t>(digitValue(c))];
  state.pattern += stop;
  return state.pattern;
}

}  // namespace

ElementString encodeMsi(LinearEncoderState& state) { return encodeDigits(state, "60", kMsiPatterns, "515"); }

ElementString encodePostnet(LinearEncoderState& state) {
  return encodeDigits(state, "51", kPostnetPatterns, "5");
}

}  // namespace qb::barcode
