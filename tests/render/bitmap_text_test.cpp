// Text objects on the page bitmap: the start corner and reading direction
// of every rotation, letter and extra spacing, the width locks, the spread
// alignment and the extent of the background fill.

#include <gtest/gtest.h>

#include "render/bitmap_label_renderer.h"
#include "render/text_fit_cache.h"
#include "support/text_line_probe.h"

namespace qb::render {
namespace {

using document::ObjectType;
using test::InkBounds;

constexpr Rgb kWhite = test::kProbeWhite;
constexpr int kDpi = 254;  // 0.1 mm per pixel

class BitmapTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = test::guiApplicationIfNone(); }
  static void TearDownTestSuite() { app_.reset(); }
  void SetUp() override {
    context_.device = data::OutputDevice::Bitmap;
    doc_.labelPage.width = 70;
    doc_.labelPage.height = 45;
    doc_.labelPage.shape = 0;
    doc_.labelPage.backgroundColour = static_cast<std::int32_t>(kWhite);
    doc_.labelPage.texture = 1;
    // The label's corner on pixel (100, 100): the object's on (150, 150).
    slot_.labelX = 1000;
    slot_.labelY = 1000;
    slot_.pageWidth = 900;
    slot_.pageHeight = 700;
  }

  static document::LayerEntry textObject(int rotation, float along = 3000) {
    document::LayerEntry entry;
    entry.object = test::probeTextObject(rotation, along);
    return entry;
  }
  platform::gdi::Dib render(const document::LayerEntry& entry, const std::string& text) {
    RasterSurface page;
    EXPECT_TRUE(page.create(900, 700, {.background = kWhite, .depth = 24, .dpiX = kDpi, .dpiY = kDpi}));
    page.setOutputResolution({.dpi = kDpi});
    doc_.objectList = {entry};
    const data::LabelTexts texts{data::ContentValue::of(text)};
    EXPECT_EQ(renderLabelToBitmap(page, doc_, texts, context_, slot_), LabelOutcome::Drawn);
    return *page.bitmapHandle();
  }
  static InkBounds fill(const platform::gdi::Dib& dib) { return test::probeFill(dib); }
  static InkBounds text(const platform::gdi::Dib& dib) { return test::probeText(dib); }

  document::LabelDocument doc_;
  data::LabelContext context_;
  BitmapLabelSlot slot_;
  static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(BitmapTextTest, EveryRotationStartsAtItsCornerAndReadsAwayFromIt) {
  for (int rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    document::LayerEntry entry = textObject(rotation);
    test::colourFirstCharacter(entry.object);
    test::expectTextRunsFromItsCorner(render(entry, "HHHH"), rotation);
  }
}

TEST_F(BitmapTextTest, LetterAndExtraSpacingLengthenTheBoxByEveryGap) {
  // 1 mm letter spacing is 10 pixels, an extra 0.5 mm 5 more; three gaps.
  struct Row {
    int line, rotation;
    float letter, extra;
    int longer;
  };
  const Row rows[] = {
      {__LINE__, 0, 1.0f, 0, 30},
      {__LINE__, 0, 1.0f, 50, 45},
      {__LINE__, 90, 0.5f, 50, 30},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const bool alongY = r.rotation == 90;
    const InkBounds plain = fill(render(textObject(r.rotation), "HHHH"));
    document::LayerEntry spaced = textObject(r.rotation);
    spaced.object.text().letterSpacing = r.letter;
    spaced.object.text().extraSpacing = r.extra;
    const platform::gdi::Dib dib = render(spaced, "HHHH");
    const InkBounds box = fill(dib), ink = text(dib);
    EXPECT_EQ(alongY ? box.bottom - plain.bottom : box.right - plain.right, r.longer);
    // The characters fill the longer box: the last one ends near its end.
    EXPECT_LT(alongY ? box.bottom - ink.bottom : box.right - ink.right, 8);
  }
}

TEST_F(BitmapTextTest, WidthLocksBringALongTextIntoItsArea) {
  // "HHHHHHHH" at 14 pt is far longer than the 20 mm area (200 pixels).
  struct Row {
    int line, lock;
    bool shorterLine;  // the shrunk font is lower: the fill moves in across
  };
  for (const Row& r : {Row{__LINE__, 1, true}, Row{__LINE__, 2, false}}) {
    SCOPED_TRACE(r.line);
    const InkBounds natural = text(render(textObject(0, 6000), "HHHHHHHH"));
    ASSERT_GT(natural.right - natural.left, 230);
    document::LayerEntry locked = textObject(0, 6000);
    locked.object.text().areaWidth = 2000;
    locked.object.text().widthLock = r.lock;
    const platform::gdi::Dib dib = render(locked, "HHHHHHHH");
    const InkBounds box = fill(dib), ink = text(dib);
    EXPECT_EQ(box.left, 150);
    EXPECT_EQ(box.right, 349);
    EXPECT_LE(ink.right, 349);
    // Narrowed characters are spread so that the last ends at the area's end.
    if (r.lock == 2) {
      EXPECT_GT(ink.right, 335);
    }
    if (r.shorterLine) {
      EXPECT_GT(box.top, 150);
      EXPECT_LT(box.bottom, 199);
      // Kept in the middle: the same inset above and below (to a pixel).
      EXPECT_LE(std::abs((box.top - 150) - (199 - box.bottom)), 1);
    } else {
      EXPECT_EQ(box.top, 150);
      EXPECT_EQ(box.bottom, 199);
    }
  }
}

TEST_F(BitmapTextTest, ASpreadTextCoversItsAreaAndEndsAtItsEnd) {
  // A 20 mm box, a 40 mm area: the fill reaches past the box to the area's
  // end and the last character ends there.
  document::LayerEntry spread = textObject(0, 2000);
  spread.object.text().areaWidth = 4000;
  spread.object.text().printAlignment = 3;
  const platform::gdi::Dib dib = render(spread, "HHH");
  const InkBounds box = fill(dib), ink = text(dib);
  EXPECT_EQ(box.left, 150);
  EXPECT_EQ(box.right, 549);
  EXPECT_LT(ink.left - 150, 8);
  EXPECT_GT(ink.right, 549 - 12);
  // One character is centred in the area instead.
  const InkBounds one = text(render(spread, "H"));
  EXPECT_NEAR((one.left + one.right) / 2.0, 150 + 200, 6);
}

TEST_F(BitmapTextTest, ATransparentBackgroundFillsNothing) {
  document::LayerEntry clear = textObject(0);
  clear.object.text().backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  const platform::gdi::Dib dib = render(clear, "HHHH");
  EXPECT_TRUE(fill(dib).empty());
  EXPECT_FALSE(text(dib).empty());
}

}  // namespace
}  // namespace qb::render
