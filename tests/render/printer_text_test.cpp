// Text objects written on a printer page (mapped in 0.01 mm, or in dots
// with the pixel driver): the corner each rotation starts from, the fill of
// a spread text, the width locks, and texts printed as pictures.

#include <gtest/gtest.h>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/raster/raster_dc.h"
#include "render/barcode/output_units.h"
#include "render/bitmap_label_renderer.h"
#include "render/renderer_text.h"
#include "render/text_fit_cache.h"
#include "support/text_line_probe.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;
using test::InkBounds;

constexpr Rgb kWhite = test::kProbeWhite;
constexpr Rgb kYellow = test::kProbeFill;
constexpr Rgb kGrey = 0x808080;
constexpr int kDpi = 254;  // 0.1 mm per page pixel

class PrinterTextTest : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() { app_ = test::guiApplicationIfNone(); }
  static void TearDownTestSuite() { app_.reset(); }

  // With the pixel driver one unit is a dot at the page's resolution.
  OutputResolution resolution() const {
    return GetParam() ? OutputResolution{true, kDpi} : OutputResolution{false, 0};
  }
  // A page of 80 x 60 mm mapped as the print job maps its pages.
  gdi::RasterDc page(Rgb background = kWhite) const {
    gdi::DeviceCaps caps;
    caps.horzRes = 800;
    caps.vertRes = 600;
    caps.horzSizeMm = 80;
    caps.vertSizeMm = 60;
    caps.logPixelsX = caps.logPixelsY = kDpi;
    gdi::RasterDc dc(*gdi::Dib::create(800, 600, {24, kDpi, kDpi}), caps);
    dc.fillRect({0, 0, 800, 600}, gdi::Brush::solid(background));
    dc.setOutputResolution(resolution());
    const int units = resolution().pixelDriver ? kDpi : 2540;
    dc.setMapMode(gdi::MapMode::Anisotropic);
    dc.setWindowExt({units, units});
    dc.setViewportExt({kDpi, kDpi});
    return dc;
  }
  static document::LabelObject textObject(int rotation, float along = 3000) {
    return test::probeTextObject(rotation, along);
  }
  static void print(gdi::RasterDc& dc, const document::LabelObject& o, const std::string& text) {
    TextFitCache fits;
    drawTextStep(dc, o, LabelOrigin{1000, 1000, 0, 0}, text, {.fits = &fits});
  }
  static InkBounds fill(const gdi::Dib& dib) { return test::probeFill(dib); }
  static InkBounds text(const gdi::Dib& dib) { return test::probeText(dib); }

  static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_P(PrinterTextTest, EveryRotationStartsAtItsCornerAndReadsAwayFromIt) {
  for (int rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    gdi::RasterDc dc = page();
    document::LabelObject o = textObject(rotation);
    test::colourFirstCharacter(o);
    print(dc, o, "HHHH");
    test::expectTextRunsFromItsCorner(dc.dib(), rotation);
  }
}

TEST_P(PrinterTextTest, APictureOfTheTextRunsFromTheSameCorner) {
  for (int rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    gdi::RasterDc dc = page();
    document::LabelObject o = textObject(rotation);
    test::colourFirstCharacter(o);
    o.text().printAsPicture = 1;
    print(dc, o, "HHHH");
    test::expectTextRunsFromItsCorner(dc.dib(), rotation);
  }
}

TEST_P(PrinterTextTest, LetterSpacingLengthensTheTextByEveryGap) {
  gdi::RasterDc plain = page(), spaced = page();
  print(plain, textObject(0), "HHHH");
  document::LabelObject o = textObject(0);
  o.text().letterSpacing = 1.0f;  // 10 pixels
  o.text().extraSpacing = 50;     // 5 more
  print(spaced, o, "HHHH");
  EXPECT_NEAR(fill(spaced.dib()).right - fill(plain.dib()).right, 45, 1);
  EXPECT_NEAR(text(spaced.dib()).right - text(plain.dib()).right, 45, 2);
}

TEST_P(PrinterTextTest, WidthLocksAndSpreadTextsFillTheirArea) {
  struct Row {
    int line, lock, alignment;
    float along, area;
    std::string text;
    int fillRight;  // the fill's far edge, pixels
    bool shorterLine;
  };
  const Row rows[] = {
      // Too long for 20 mm: shrunk (a lower line) or narrowed and spread.
      {__LINE__, 1, 0, 6000, 2000, "HHHHHHHH", 349, true},
      {__LINE__, 2, 0, 6000, 2000, "HHHHHHHH", 349, false},
      // Spread over a 40 mm area from a 20 mm box: the fill covers the area.
      {__LINE__, 0, 3, 2000, 4000, "HHH", 549, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    gdi::RasterDc dc = page();
    document::LabelObject o = textObject(0, r.along);
    o.text().widthLock = r.lock;
    o.text().printAlignment = r.alignment;
    o.text().areaWidth = r.area;
    print(dc, o, r.text);
    const InkBounds box = fill(dc.dib()), ink = text(dc.dib());
    EXPECT_EQ(box.left, 150);
    EXPECT_NEAR(box.right, r.fillRight, 1);
    EXPECT_LE(ink.right, box.right);
    EXPECT_GT(ink.right, r.fillRight - 14);
    if (r.shorterLine) {
      EXPECT_GT(box.top, 151);
      EXPECT_LT(box.bottom, 198);
    } else {
      EXPECT_EQ(box.top, 150);
      EXPECT_NEAR(box.bottom, 199, 1);
    }
  }
}

TEST_P(PrinterTextTest, APictureOfTheTextCoversItsBoxOrLeavesItsKeyColourOut) {
  struct Row {
    int line;
    Rgb textColour, background;
  };
  // White text on a transparent background keys out black, so the text
  // stays; an opaque background is printed with the picture.
  const Row rows[] = {
      {__LINE__, kWhite, 0xFF000000u},
      {__LINE__, 0x000000, 0xFF000000u},
      {__LINE__, 0x000000, kYellow},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    gdi::RasterDc dc = page(kGrey);
    document::LabelObject o = textObject(0);
    o.text().printAsPicture = 1;
    o.text().textColour = static_cast<std::int32_t>(r.textColour);
    o.text().backgroundColour = static_cast<std::int32_t>(r.background);
    print(dc, o, "HHHH");
    const gdi::Dib& dib = dc.dib();
    const InkBounds textInk = test::inkOfColour(dib, r.textColour);
    ASSERT_FALSE(textInk.empty());
    EXPECT_GE(textInk.left, 150);
    EXPECT_GE(textInk.top, 150);
    EXPECT_LE(textInk.bottom, 200);
    if (r.background == 0xFF000000u) {
      // Nothing but the text changed the grey page.
      const InkBounds other = test::inkWhere(dib, [&](Rgb c) { return c != kGrey && c != r.textColour; });
      EXPECT_TRUE(other.empty()) << other.count;
    } else {
      const InkBounds box = fill(dib);
      EXPECT_EQ(box.left, 150);
      EXPECT_EQ(box.top, 150);
      EXPECT_NEAR(box.bottom, 199, 1);
      EXPECT_GE(box.right, textInk.right);
    }
  }
}

// A text printed as a picture is made only where its line's box lies on
// the page: a box metres past the page's edges (spread over a vast area,
// lines metres high) costs no more than the page (found by the
// template-preview fuzz program: a 1.5 KB template made a 152 MB picture),
// and what shows is what the whole picture would show there.
TEST_P(PrinterTextTest, APictureOfATextBoxPastThePageIsMadeOfThePagesPartAlone) {
  // 20 m in 0.01 mm: wider than any bitmap at the screen's resolution.
  constexpr float kMetres = 2000000;
  struct Row {
    int line;
    float left;        // the object's left edge on the label, whose corner is 10 mm into the page
    float area;        // the width the text is spread over from there
    float lineHeight;  // 0.01 mm
    float depth;       // the object's box across its line, 0.01 mm
    InkBounds fill;    // where the picture covers the page, pixels (none: empty)
    bool textShows;    // the first characters lie on the page
  };
  const Row rows[] = {
      {__LINE__, 500, 3000, 500, 500, {150, 150, 449, 199, 1}, true},
      {__LINE__, 500, kMetres, 500, 500, {150, 150, 799, 199, 1}, true},
      // A box 20 m deep of lines 20 m high, spread over 20 m: the line's box
      // reaches past the page's right and bottom edges (a picture of
      // 75,590 pixels square, 16 GB, at the screen's resolution); the page
      // shows the space above the first line's characters.
      {__LINE__, 500, kMetres, kMetres, kMetres, {150, 150, 799, 599, 1}, false},
      // 1.5 m of each: the characters are wider than their area, and the
      // line's box reaches past every edge but the top (14,644 x 5,726
      // pixels, 250 MB, at the screen's resolution).
      {__LINE__, 500, 150000, 150000, 150000, {0, 150, 799, 599, 1}, false},
      {__LINE__, -kMetres, kMetres + 3500, 500, 500, {0, 150, 449, 199, 1}, false},
      // Wholly past the page: nothing is made or drawn.
      {__LINE__, kMetres, 3000, 500, 500, {}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    gdi::RasterDc dc = page();
    document::LabelObject o = textObject(0);
    o.points[0].x = r.left;
    o.points[1].x = r.left + 3000;
    o.points[1].y = o.points[0].y + r.depth;
    o.text().printAlignment = 3;
    o.text().areaWidth = r.area;
    o.text().lineHeight = r.lineHeight;
    o.text().printAsPicture = 1;
    print(dc, o, "HHHH");
    const InkBounds box = fill(dc.dib()), ink = text(dc.dib());
    if (r.fill.empty()) {
      EXPECT_TRUE(box.empty());
      EXPECT_TRUE(ink.empty());
      continue;
    }
    ASSERT_FALSE(box.empty()) << "no picture was made";
    EXPECT_NEAR(box.left, r.fill.left, 1);
    EXPECT_NEAR(box.top, r.fill.top, 1);
    EXPECT_NEAR(box.right, r.fill.right, 1);
    EXPECT_NEAR(box.bottom, r.fill.bottom, 1);
    if (r.textShows) {
      ASSERT_FALSE(ink.empty());
      EXPECT_LT(ink.left - box.left, 20) << "the text starts at its box's corner";
    }
  }
}

TEST_P(PrinterTextTest, ThePageNumberMarksTheGroupedTextBeforeItIsReversed) {
  document::LabelDocument doc;
  doc.labelPage.width = 70;
  doc.labelPage.height = 45;
  doc.labelPage.backgroundColour = static_cast<std::int32_t>(kWhite);
  doc.labelPage.texture = 1;
  doc.labelSettings.pageNumbers.markObjectIndex = 1;
  document::LayerEntry entry;
  entry.object = textObject(0);
  entry.object.text().groupingOn = 1;
  entry.object.text().groupRule = "2,2";
  entry.object.text().groupSeparator = "-";
  entry.object.text().rightToLeft = 1;
  doc.objectList = {entry};
  const data::LabelTexts texts{data::ContentValue::of("ABCD")};
  std::string first, last;
  gdi::RasterDc dc = page();
  data::LabelContext context;
  context.device = data::OutputDevice::Printer;
  LabelSlot slot;
  slot.firstOnPage = true;
  slot.firstMarkText = &first;
  slot.lastMarkText = &last;
  EXPECT_EQ(renderLabelToPrinter(dc, doc, texts, context, slot), LabelOutcome::Drawn);
  EXPECT_EQ(first, "AB-CD");
  RasterSurface bitmap;
  ASSERT_TRUE(bitmap.create(800, 600, {.background = kWhite, .depth = 24, .dpiX = kDpi, .dpiY = kDpi}));
  bitmap.setOutputResolution({resolution().pixelDriver, resolution().pixelDriverDpi, kDpi});
  context.device = data::OutputDevice::Bitmap;
  BitmapLabelSlot onBitmap;
  onBitmap.lastMarkText = &last;
  EXPECT_EQ(renderLabelToBitmap(bitmap, doc, texts, context, onBitmap), LabelOutcome::Drawn);
  EXPECT_EQ(last, "AB-CD");
}

INSTANTIATE_TEST_SUITE_P(PrinterUnits, PrinterTextTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "PixelDriver" : "HundredthsOfAMillimetre";
                         });

}  // namespace
}  // namespace qb::render
