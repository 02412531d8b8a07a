/*
 * Turns what is typed in the imposition window's boxes into tidy texts and numbers, driven by one
 * table of rules. impositionBoxText finds the box's rule and sends counts and lengths down
 * separate paths, which parse the leading number, step it and put a lower bound back as text. Runs
 * read lengths through the same impositionLength, so the bound is tested on the value a run would
 * use.
 */
#include "print/layout/imposition_boxes.h"

#include <algorithm>
#include <limits>

#include "platform/numbers.h"

namespace qb::print {
namespace {

// Lengths are read back as floats while bounds are doubles: 0.1 differs by about 1.5e-9 between
// the two, which must not count as below the bound.
constexpr double kTolerance = 1e-7;

constexpr std::array<ImpositionBoxRule, 9> kRules = {{
    {ImpositionBox::Columns, "1", true, 1.0, 1.0},
    {ImpositionBox::Rows, "1", true, 1.0, 1.0},
    {ImpositionBox::HorizontalGap, "0.00", false, 1.0, std::nullopt},
    {ImpositionBox::VerticalGap, "0.00", false, 1.0, std::nullopt},
    {ImpositionBox::Left, "0.00", false, 1.0, std::nullopt},
    {ImpositionBox::Top, "0.00", false, 1.0, std::nullopt},
    {ImpositionBox::MarkLength, "5.00", false, 1.0, 1.0},
    {ImpositionBox::MarkWidth, "0.10", false, 0.1, 0.1},
    {ImpositionBox::Bleed, "3.00", false, 1.0, 1.0},
}};

// Row i has to describe the box whose enum value is i; a row out of place stops the build instead
// of lending one box another's step and bound.
constexpr bool rulesInBoxOrder() {
  for (size_t i = 0; i < kRules.size(); ++i)
    if (size_t(kRules[i].box) != i) return false;
  return true;
}
static_assert(rulesInBoxOrder(), "impositionBoxRule looks a rule up by its box");

std::string countText(std::string_view gbkText, int direction, const ImpositionBoxRule& rule) {
  if (direction == 0) return std::string(gbkText);
  // Stepped in 64 bits, so that 2147483647 plus one does not overflow before the clamp brings it
  // back.
  const std::int64_t stepped = std::int64_t(platform::leadingInteger(gbkText)) + direction;
  const std::int64_t kept = std::clamp<std::int64_t>(stepped, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
  if (rule.lowerBound && double(kept) < *rule.lowerBound)
    return std::to_string(std::int64_t(*rule.lowerBound));
  return std::to_string(kept);
}

std::string lengthText(std::string_view gbkText, int direction, const ImpositionBoxRule& rule) {
  // Direction 0 adds nothing, so "2.5" just becomes "2.50". A mark width of "0.15" stepped down
  // gives "0.05", which is under its bound and turns into "0.10".
  const double value = double(impositionLength(gbkText)) + rule.step * direction;
  std::string text = twoDecimalText(value);
  // The bound is tested on the text as shown, so 0.999999999 stays "1.00".
  if (rule.lowerBound && double(impositionLength(text)) - *rule.lowerBound < -kTolerance)
    text = twoDecimalText(*rule.lowerBound);
  return text;
}

}  // namespace

const std::array<ImpositionBoxRule, 9>& impositionBoxRules() { return kRules; }

const ImpositionBoxRule& impositionBoxRule(ImpositionBox box) { return kRules[size_t(box)]; }

std::string impositionBoxText(ImpositionBox box, std::string_view gbkText, int direction) {
  const ImpositionBoxRule& rule = impositionBoxRule(box);
  return rule.count ? countText(gbkText, direction, rule) : lengthText(gbkText, direction, rule);
}

std::string twoDecimalText(double value) {
  const double rounded = platform::roundHalfAway(value, 2);
  // A value such as -0.004 rounds to negative zero, which equals 0.0 and is replaced by it, giving
  // "0.00".
  return platform::formatFixed(rounded == 0.0 ? 0.0 : rounded, 2);
}

std::int32_t impositionCount(std::string_view gbkText) { return platform::leadingInteger(gbkText); }

float impositionLength(std::string_view gbkText) { return float(platform::leadingNumber(gbkText)); }

}  // namespace qb::print
