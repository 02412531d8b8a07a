#include "barcode/linear/two_of_five.h"

#include "barcode/linear/data_bytes.h"
#include "barcode/linear/pattern_tables.h"

namespace qb::barcode {

namespace {

const char* flagsOf(char c) { return kTwoOfFivePatterns[static_cast<size_t>(digitValue(c))]; }

}  // namespace

ElementString encodeInterleaved2of5(LinearEncoderState& state) {
  const std::string& text = state.workingText;
  state.pattern = "5050";
  for (size_t k = 0; k + 1 < text.size(); k += 2) {
    const char* bars = flagsOf(text[k]);
    const char* spaces = flagsOf(text[k + 1]);
    for (int j = 0; j < 5; ++j) {
      state.pattern += bars[j] == '1' ? '6' : '5';
      state.pattern += spaces[j] == '1' ? '1' : '0';
    }
  }
  state.pattern += "605";
  return state.pattern;
}

ElementString encodeIndustrial2of5(LinearEncoderState& state) {
  state.pattern = "606050";
  for (char c : state.workingText) {
    const char* flags = flagsOf(c);
    for (int j = 0; j < 5; ++j) state.pattern += flags[j] == '1' ? "60" : "50";
  }
  state.pattern += "605060";
  return state.pattern;
}

ElementString encodeMatrix2of5(LinearEncoderState& state) {
  state.pattern = "705050";
  for (char c : state.workingText) {
    const char* flags = flagsOf(c);
    for (int j = 0; j < 5; ++j) {
      bool bar = j % 2 == 0;  // elements 1, 3, 5 are bars
      state.pattern += bar ? (flags[j] == '1' ? '6' : '5') : flags[j];
    }
    state.pattern += '0';
  }
  state.pattern += "70505";
  return state.pattern;
}

}  // namespace qb::barcode
