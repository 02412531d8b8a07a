// A text's shift or character gap inside its area, by alignment.

#include "render/text_area.h"

#include <gtest/gtest.h>

namespace qb::render {
namespace {

std::int32_t hundredths(float v) { return static_cast<std::int32_t>(v); }
std::int32_t dots300(float v) { return static_cast<std::int32_t>(v * 300 / 2540 + (v < 0 ? -0.5f : 0.5f)); }

TEST(RenderTextArea, ShiftAndGapByAlignment) {
  struct Row {
    int line, alignment;
    double area, width;
    int characters;
    std::int32_t (*toDevice)(float);
    TextAreaPlacement expected;
  };
  const Row rows[] = {
      {__LINE__, kAreaStart, 3000, 1000, 5, hundredths, {0, 0}},
      {__LINE__, kAreaCentre, 3000, 1001, 5, hundredths, {999, 0}},
      {__LINE__, kAreaEnd, 3000, 1000, 5, hundredths, {2000, 0}},
      {__LINE__, kAreaEnd, 3000, 1000, 5, dots300, {236, 0}},
      // Wider than the area: moved back.
      {__LINE__, kAreaEnd, 1000, 1500, 5, hundredths, {-500, 0}},
      {__LINE__, kAreaCentre, 1000, 1501, 5, hundredths, {-250, 0}},
      // Distributed: the spare length shared by the gaps, cut toward zero.
      {__LINE__, kAreaDistributed, 3000, 1000, 4, hundredths, {0, 666}},
      // One character or a text wider than the area is centred instead.
      {__LINE__, kAreaDistributed, 3000, 1000, 1, hundredths, {1000, 0}},
      {__LINE__, kAreaDistributed, 1000, 1500, 4, hundredths, {-250, 0}},
      {__LINE__, 9, 3000, 1000, 5, hundredths, {0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const TextAreaPlacement p = placeTextInArea(r.alignment, r.area, r.width, r.characters, r.toDevice);
    EXPECT_EQ(p.shift, r.expected.shift);
    EXPECT_EQ(p.gap, r.expected.gap);
  }
}

}  // namespace
}  // namespace qb::render
