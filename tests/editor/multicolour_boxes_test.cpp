// The multicolour windows' boxes: the count as typed, the random colours
// drawn from the platform's source, the boxes kept or renewed, and the
// ranges a text's colours may cover.
#include "editor/colour/multicolour_boxes.h"

#include <gtest/gtest.h>

#include "document/colours.h"
#include "platform/random_source.h"

namespace qb::editor {
namespace {

TEST(MulticolourBoxes, CountReadsAsAWholeNumber) {
  struct Row {
    int line;
    const char* typed;
    int count;
    bool valid;
  } rows[] = {
      {__LINE__, "6", 6, true},    {__LINE__, "3x", 3, true},   {__LINE__, "６", 6, true},
      {__LINE__, "", 0, false},    {__LINE__, "21", 21, false}, {__LINE__, " 20", 20, true},
      {__LINE__, "-1", -1, false}, {__LINE__, "x3", 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(readColourCount(QString::fromUtf8(r.typed)), r.count);
    EXPECT_EQ(validColourCount(r.count), r.valid);
  }
}

TEST(MulticolourBoxes, RangeNeedsTwoPiecesAroundADash) {
  struct Row {
    const char* range;
    bool valid;
  } rows[] = {{"2-5", true}, {"-5", true},    {"2-5-", true}, {"x-y", true},  {"-65535", true}, {"5-", false},
              {"5", false},  {"2--5", false}, {"", false},    {"   ", false}, {"-", false}};
  for (const Row& r : rows) EXPECT_EQ(validColourRange(r.range), r.valid) << r.range;
}

TEST(MulticolourBoxes, RandomColoursComeFromThePlatformSourceRedGreenBlue) {
  platform::ScriptedRandom random({0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
  platform::RandomOverride override(random);
  EXPECT_EQ(randomColour(), 0x332211);
  ColourBoxes boxes;
  boxes.fill(document::kNoColour);
  boxes[0] = 0x0000FF;
  // Only the empty boxes in use get a colour; the rest show none.
  fillColourBoxes(boxes, 2, false);
  EXPECT_EQ(boxes[0], 0x0000FF);
  EXPECT_EQ(boxes[1], 0x665544);
  EXPECT_EQ(boxes[2], document::kNoColour);
  EXPECT_EQ(random.draws(), 6u);
  // Lowering the count empties the boxes beyond it; renewing draws them all.
  fillColourBoxes(boxes, 1, true);
  EXPECT_EQ(boxes[0], 0x332211);
  EXPECT_EQ(boxes[1], document::kNoColour);
}

}  // namespace
}  // namespace qb::editor
