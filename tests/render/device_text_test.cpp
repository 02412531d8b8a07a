// One line written character by character on a device context: the
// direction each escapement runs, the spacings between characters, and the
// colour of every character.

#include "render/device_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/text.h"
#include "support/text_line_probe.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;
using test::InkBounds;

class DeviceTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = test::guiApplicationIfNone(); }
  static void TearDownTestSuite() { app_.reset(); }

  static gdi::RasterDc whitePage(int w, int h) {
    gdi::RasterDc dc(*gdi::Dib::create(w, h, {24, 96, 96}));
    dc.fillRect({0, 0, w, h}, gdi::Brush::solid(0xFFFFFF));
    return dc;
  }
  static DeviceTextRequest request(std::string_view text, int escapement, int lineHeight) {
    DeviceTextRequest r;
    r.font.face = "Arial";
    r.font.escapement = escapement;
    r.text = text;
    r.lineHeight = lineHeight;
    return r;
  }

  static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(DeviceTextTest, EveryEscapementRunsFromTheOriginItsOwnWay) {
  // From (100, 100) on a y-down page: 0 to the right below the origin, 2700
  // down with the glyphs left of it, 1800 to the left above it, 900 up with
  // the glyphs right of it.
  struct Row {
    int line, escapement;
    bool right, down;  // the side of the origin the ink lies on
    bool runsAlongX;   // the longer extent
  };
  const Row rows[] = {
      {__LINE__, 0, true, true, true},
      {__LINE__, 2700, false, true, false},
      {__LINE__, 1800, false, false, true},
      {__LINE__, 900, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    gdi::RasterDc dc = whitePage(200, 200);
    drawTextOnDc(dc, request("HHHH", r.escapement, 20), {100, 100});
    const InkBounds ink = test::inkExcept(dc.dib());
    ASSERT_FALSE(ink.empty());
    if (r.right)
      EXPECT_GE(ink.left, 99);
    else
      EXPECT_LE(ink.right, 100);
    if (r.down)
      EXPECT_GE(ink.top, 99);
    else
      EXPECT_LE(ink.bottom, 100);
    const int across = ink.right - ink.left, down = ink.bottom - ink.top;
    EXPECT_EQ(across > down, r.runsAlongX) << across << " x " << down;
    EXPECT_GT(std::max(across, down), 40);
  }
}

TEST_F(DeviceTextTest, OnAMetricContextTheEscapementStillTurnsTheWayItIsSeen) {
  // In 0.01 mm with y up, 900 still reads upward and 2700 downward: the
  // characters follow the glyphs instead of piling up the other way.
  struct Row {
    int line, escapement;
    bool up;
  };
  for (const Row& r : {Row{__LINE__, 900, true}, Row{__LINE__, 2700, false}}) {
    SCOPED_TRACE(r.line);
    gdi::RasterDc dc = whitePage(200, 200);
    dc.setMapMode(gdi::MapMode::HiMetric);
    const gdi::Point origin{2646, -2646};  // pixel (100, 100)
    ASSERT_EQ(dc.lpToDp(origin), (gdi::Point{100, 100}));
    drawTextOnDc(dc, request("HHHH", r.escapement, 529), origin);
    const InkBounds ink = test::inkExcept(dc.dib());
    ASSERT_FALSE(ink.empty());
    if (r.up) {
      EXPECT_LE(ink.bottom, 100);
      EXPECT_LT(ink.top, 60);
    } else {
      EXPECT_GE(ink.top, 99);
      EXPECT_GT(ink.bottom, 140);
    }
  }
}

TEST_F(DeviceTextTest, LetterAndExtraSpacingWidenEveryGap) {
  // Four characters, three gaps: the far end of the ink moves by three
  // times the letter spacing plus the extra spacing, along the text.
  struct Row {
    int line, escapement;
    double letter, extra;
  };
  const Row rows[] = {
      {__LINE__, 0, 6, 0},
      {__LINE__, 0, 4, 5},
      {__LINE__, 2700, 0, 7},
      {__LINE__, 1800, 3, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    gdi::RasterDc plain = whitePage(300, 300), spaced = whitePage(300, 300);
    DeviceTextRequest text = request("HHHH", r.escapement, 20);
    drawTextOnDc(plain, text, {150, 150});
    text.letterSpacing = r.letter;
    text.extraSpacing = r.extra;
    drawTextOnDc(spaced, text, {150, 150});
    const InkBounds a = test::inkExcept(plain.dib()), b = test::inkExcept(spaced.dib());
    const int expected = static_cast<int>(3 * (r.letter + r.extra));
    if (r.escapement == 0) {
      EXPECT_EQ(b.left, a.left);
      EXPECT_EQ(b.right - a.right, expected);
    } else if (r.escapement == 1800) {
      EXPECT_EQ(b.right, a.right);
      EXPECT_EQ(a.left - b.left, expected);
    } else {
      EXPECT_EQ(b.top, a.top);
      EXPECT_EQ(b.bottom - a.bottom, expected);
    }
  }
}

TEST_F(DeviceTextTest, EveryCharacterTakesItsOwnColourAndTwoByteCharactersStayWhole) {
  document::MultiColourSettings colours;
  colours.enabled = 1;
  colours.colours = {0x0000FF, 0x00FF00, 0xFF0000};
  colours.range = document::kAllCharactersRange;
  gdi::RasterDc dc = whitePage(300, 100);
  const std::string text = "H" + platform::gbk("中") + "H";
  DeviceTextRequest r = request(text, 0, 30);
  r.defaultColor = 0x123456;
  r.multiColour = &colours;
  drawTextOnDc(dc, r, {10, 10});
  EXPECT_TRUE(test::inkOfColour(dc.dib(), 0x123456).empty()) << "every character is coloured";
  const InkBounds red = test::inkOfColour(dc.dib(), 0x0000FF);
  const InkBounds green = test::inkOfColour(dc.dib(), 0x00FF00);
  const InkBounds blue = test::inkOfColour(dc.dib(), 0xFF0000);
  ASSERT_FALSE(red.empty());
  ASSERT_FALSE(green.empty());
  ASSERT_FALSE(blue.empty());
  // One after the other, none overlapping the next.
  EXPECT_LT(red.right, green.left);
  EXPECT_LT(green.right, blue.left);
  // The two-byte character is one glyph in one colour, wider than an H.
  EXPECT_GT(green.right - green.left, red.right - red.left);
}

TEST_F(DeviceTextTest, AnEmptyTextWritesNothingAndKeepsTheFont) {
  gdi::RasterDc dc = whitePage(50, 50);
  gdi::FontRequest before;
  before.faceName = "Kept";
  dc.selectFont(before);
  drawTextOnDc(dc, request("", 0, 20), {10, 10});
  EXPECT_TRUE(test::inkExcept(dc.dib()).empty());
  drawTextOnDc(dc, request("H", 0, 20), {10, 10});
  EXPECT_EQ(dc.font().faceName, "Kept");
}

TEST(DeviceTextRotation, EscapementByRotation) {
  struct Row {
    int line, rotation, stored, expected;
  };
  const Row rows[] = {
      {__LINE__, 0, 450, 0},   {__LINE__, 90, 0, 2700},  {__LINE__, 180, 0, 1800},
      {__LINE__, 270, 0, 900}, {__LINE__, 45, 450, 450},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(escapementForRotation(r.rotation, r.stored), r.expected);
  }
}

}  // namespace
}  // namespace qb::render
