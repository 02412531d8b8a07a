// The box of a code with its human-readable text: the text band's size by
// lines, spacing and offsets, and the corner that stays put by position and
// rotation. The target measures a line as twice the font size high and ten
// units a byte wide.
#include "render/barcode/code2d_text_layout.h"

#include <gtest/gtest.h>

#include "support/recording_linear_target.h"

namespace qb::render {
namespace {

struct Box {
  float x1, y1, x2, y2;
};

struct Laid {
  bool laid;
  Box box;
  Code2DTextArea area;
};

Laid lay(std::string_view text, const document::Code2DTextSettings& s, int rotation,
         Box box = {0, 0, 2000, 2000}) {
  test::RecordingLinearTarget target;
  Code2DTextArea area{-1, -1};
  const bool laid = layoutCode2DText(target, text, s, rotation, box.x1, box.y1, box.x2, box.y2, area);
  return {laid, box, area};
}

document::Code2DTextSettings settings(int position, int lineHeight, float verticalMm = 0,
                                      float horizontalMm = 0) {
  document::Code2DTextSettings s;
  s.show = 1;
  s.position = position;
  s.font.size = lineHeight / 2;
  s.verticalOffset = verticalMm;
  s.horizontalOffset = horizontalMm;
  return s;
}

TEST(Code2DTextLayout, TextHeightCountsLinesAndSpacing) {
  document::Code2DTextSettings s = settings(0, 300);
  s.lineBreakMode = 1;
  s.lineSpacing = 0.5f;
  const Laid r = lay("a\r\nb\r\nc", s, 0);
  ASSERT_TRUE(r.laid);
  // 3 × 300 + 2 × 50.
  EXPECT_FLOAT_EQ(r.area.height, 1000);
  EXPECT_FLOAT_EQ(r.box.y2, 3000);
}

TEST(Code2DTextLayout, EmptyTextLeavesBoxAndOutputs) {
  const Laid r = lay("", settings(0, 400), 0);
  EXPECT_FALSE(r.laid);
  EXPECT_FLOAT_EQ(r.box.x2, 2000);
  EXPECT_FLOAT_EQ(r.box.y2, 2000);
  EXPECT_FLOAT_EQ(r.area.width, -1);
  document::Code2DTextSettings unknown = settings(0, 400);
  unknown.lineBreakMode = 42;
  EXPECT_FALSE(lay("abc", unknown, 0).laid);
}

// One line 400 high and 30 wide ("abc"), vertical offset 1 mm, horizontal 2 mm.
TEST(Code2DTextLayout, GrowsOnTheSideOfTheTextAsItTurns) {
  struct Row {
    int position, rotation;
    Box box;
    float areaWidth, areaHeight;
  };
  const Row rows[] = {
      {0, 0, {0, 0, 2000, 2500}, 2000, 500},       // below: grows downwards
      {0, 180, {0, -500, 2000, 2000}, 2000, 500},  // turned over: the text above
      {0, 90, {-500, 0, 2000, 2000}, 500, 2000},   // at 90 "below" is on the left
      {0, 270, {0, 0, 2500, 2000}, 500, 2000},
      {1, 0, {0, -500, 2000, 2000}, 2000, 500},
      {1, 90, {0, 0, 2500, 2000}, 500, 2000},
      {2, 0, {-230, 0, 2000, 2000}, 230, 2000},  // left: text width 30 + 200
      {2, 90, {0, -230, 2000, 2000}, 2000, 230},
      {2, 180, {0, 0, 2230, 2000}, 230, 2000},
      {3, 0, {0, 0, 2230, 2000}, 230, 2000},
      {3, 270, {0, -230, 2000, 2000}, 2000, 230},
      {5, 0, {0, 0, 2000, 2000}, 230, 2000},   // a position beyond the list keeps the box
      {0, 45, {0, 0, 2000, 2000}, 500, 2000},  // so does a rotation beyond the four
  };
  for (const Row& row : rows) {
    const Laid r = lay("abc", settings(row.position, 400, 1.0f, 2.0f), row.rotation);
    SCOPED_TRACE(testing::Message() << "position " << row.position << " rotation " << row.rotation);
    ASSERT_TRUE(r.laid);
    EXPECT_FLOAT_EQ(r.box.x1, row.box.x1);
    EXPECT_FLOAT_EQ(r.box.y1, row.box.y1);
    EXPECT_FLOAT_EQ(r.box.x2, row.box.x2);
    EXPECT_FLOAT_EQ(r.box.y2, row.box.y2);
    EXPECT_FLOAT_EQ(r.area.width, row.areaWidth);
    EXPECT_FLOAT_EQ(r.area.height, row.areaHeight);
  }
}

TEST(Code2DTextLayout, LinesByBreakMode) {
  struct Row {
    int mode;
    const char* text;
    int lines;
  };
  const Row rows[] = {
      {6, "(01)987(17)456", 2},
      {3, "a,b", 2},
      {0, "a,b", 1},
      {2, "a b c", 3},
      {3, "a,b,", 2},  // a separator at the end opens no line
      {3, ",a", 2},    // one at the start gives an empty first line
      {7, "A<GS>B", 2},
      {5, "a\tb", 2},
  };
  for (const Row& row : rows) {
    document::Code2DTextSettings s = settings(0, 100);
    s.lineBreakMode = row.mode;
    const Laid r = lay(row.text, s, 0);
    EXPECT_FLOAT_EQ(r.area.height, 100.0f * row.lines) << row.text << " mode " << row.mode;
  }
}

}  // namespace
}  // namespace qb::render
