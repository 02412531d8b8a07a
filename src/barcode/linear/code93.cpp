#include "barcode/linear/code93.h"

#include <vector>

#include "barcode/linear/pattern_tables.h"

namespace qb::barcode {

namespace {

// AIM USS Code 93 check character over the values, weights counted from the last.
int code93Check(const std::vector<int>& values, int maxWeight) {
  int sum = 0, weight = 1;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    sum += *it * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum % 47;
}

}  // namespace

ElementString encodeCode93(LinearEncoderState& state) {
  std::string widths = "111141";
  std::vector<int> values;
  for (char c : state.workingText) {
    int row = findCode93Row(c);
    if (row < 0) continue;
    widths += kCode93Table[static_cast<size_t>(row)].pattern;
    values.push_back(row);
  }
  int c = code93Check(values, 20);
  values.push_back(c);
  int k = code93Check(values, 15);
  widths += kCode93Table[static_cast<size_t>(c)].pattern;
  widths += kCode93Table[static_cast<size_t>(k)].pattern;
  widths += "1111411";
  state.pattern = widths;
  return widthsToElementString(widths);
}

ElementString encodeCode93FullAscii(LinearEncoderState& state) {
  std::string given = state.workingText;
  state.workingText = translateFullAscii(given, kCode93AsciiTable);
  ElementString result = encodeCode93(state);
  state.workingText = given;
  return result;
}

}  // namespace qb::barcode
