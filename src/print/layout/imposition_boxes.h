#pragma once
// The number boxes of the imposition window without their widgets: what
// each box starts with, what Enter or leaving it makes of the typed text,
// what a spinner press makes of it, and the lower bounds of the crop-mark
// boxes. Counts stay as typed until a spinner steps them; lengths are
// shown with two decimals.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb::print {

enum class ImpositionBox {
  Columns,
  Rows,
  HorizontalGap,
  VerticalGap,
  Left,
  Top,
  MarkLength,
  MarkWidth,
  Bleed,
};

struct ImpositionBoxRule {
  ImpositionBox box;
  const char* initialText;  // what a new window shows
  bool count;               // a whole number; else a length in mm
  double step;              // one spinner press
  // The least value, put back as its text when the box holds less; counts
  // apply it to spinner presses only, lengths also to Enter and leaving.
  std::optional<double> lowerBound;
};

const std::array<ImpositionBoxRule, 9>& impositionBoxRules();
const ImpositionBoxRule& impositionBoxRule(ImpositionBox box);

// The box's text after Enter or losing the focus (`direction` 0) or after a
// spinner press (+1 up, -1 down); GBK in and out.
std::string impositionBoxText(ImpositionBox box, std::string_view gbkText, int direction);

// A length with two decimals, halves away from zero, never "-0.00".
std::string twoDecimalText(double value);

// What a run reads from the boxes: counts by their leading whole number,
// lengths by their leading number as a float (0 when there is none).
std::int32_t impositionCount(std::string_view gbkText);
float impositionLength(std::string_view gbkText);

}  // namespace qb::print
