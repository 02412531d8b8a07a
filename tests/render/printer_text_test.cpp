// Text objects written on a printer page (mapped in 0.01 mm, or in dots
// with the pixel driver): the corner each rotation starts from, the fill of
// a spread text, the width locks, and texts printed as pictures.

#include <gtest/gtest.h>

#include "platform/gdi/brush.h"
#include "platform/gdi/raster_dc.h"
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
    o.text->printAsPicture = 1;
    print(dc, o, "HHHH");
    test::expectTextRunsFromItsCorner(dc.dib(), rotation);
  }
}

TEST_P(PrinterTextTest, LetterSpacingLengthensTheTextByEveryGap) {
  gdi::RasterDc plain = page(), spaced = page();
  print(plain, textObject(0), "HHHH");
  document::LabelObject o = textObject(0);
  o.text->letterSpacing = 1.0f;  // 10 pixels
  o.text->extraSpacing = 50;     // 5 more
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
    o.text->widthLock = r.lock;
    o.text->printAlignment = r.alignment;
    o.text->areaWidth = r.area;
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
    o.text->printAsPicture = 1;
    o.text->textColour = static_cast<std::int32_t>(r.textColour);
    o.text->backgroundColour = static_cast<std::int32_t>(r.background);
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

TEST_P(PrinterTextTest, ThePageNumberMarksTheGroupedTextBeforeItIsReversed) {
  document::LabelDocument doc;
  doc.labelPage.width = 70;
  doc.labelPage.height = 45;
  doc.labelPage.backgroundColour = static_cast<std::int32_t>(kWhite);
  doc.labelPage.texture = 1;
  doc.labelSettings.pageNumbers.markObjectIndex = 1;
  document::LayerEntry entry;
  entry.object = textObject(0);
  entry.object.text->groupingOn = 1;
  entry.object.text->groupRule = "2,2";
  entry.object.text->groupSeparator = "-";
  entry.object.text->rightToLeft = 1;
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
