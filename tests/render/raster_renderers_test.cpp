// Text, style and shape operations of the raster surface in output pixels.

#include <gtest/gtest.h>

#include "render/raster_surface.h"
#include "support/surface_probe.h"

namespace qb::render {
namespace {

// Font sizes go through the same scaling, size × dpi / 96, on two paths that treat the fraction
// differently: 5 × 300 / 96 = 15.625 becomes 16 through setTextFont and 15 through applyDrawStyle.
// The one-pixel difference is expected, so sharing one rounding between them would break this
// test.
TEST(RasterRenderers, FontSizesAtTheOutputResolution) {
  RasterSurface s = test::whiteSurface(50, 50);
  s.setOutputResolution({.dpi = 300});
  TextFontChange change;
  change.size = 5;
  s.setTextFont(change);
  EXPECT_EQ(s.font().size, 16);  // 15.625 rounded
  DrawStyle style;
  FontSpec five;
  five.size = 5;
  style.font = five;
  s.applyDrawStyle(style);
  EXPECT_EQ(s.font().size, 15);  // truncated
  // An empty style resets rather than leaves things alone: the size-5 font gives way to the
  // default, 9 × 300 / 96 = 28.125, cut to 28.
  s.applyDrawStyle({});
  EXPECT_EQ(s.font().size, 28);  // 9 points at 300 dpi
  EXPECT_EQ(s.font().face, document::kDefaultFontFace);
  EXPECT_EQ(s.penStyle(), 1);
  EXPECT_EQ(s.drawMode(), 12);
  EXPECT_EQ(s.fillColor(), 0);
  EXPECT_EQ(s.textBackColor(), platform::gdi::kNoColor);
}

TEST(RasterRenderers, DiamondPixelsAndElementWidths) {
  // Corners run top, right, bottom, left; odd sizes halve downwards, so 101 gives 50 and 51 gives
  // 25.
  EXPECT_EQ(RasterSurface::diamondPoints(0, 0, 101, 51),
            (std::vector<int32_t>{50, 0, 101, 25, 50, 51, 0, 25}));
  RasterSurface page = test::whiteSurface(8, 8);
  page.setOutputResolution({.dpi = 254});
  const std::vector<CurvePoint> points{{1000, 2000}};
  // The offset is added before scaling: (2000 + 500) × 254 / 2540 = 250.
  EXPECT_EQ(page.pointsToPixels(points, 0, 500), (std::vector<int32_t>{100, 250}));
  // This surface is never created; element widths need no device.
  RasterSurface s;
  s.barcodeText().elementWidths = {1, 2, 3, 4};
  EXPECT_FLOAT_EQ(s.elementStringWidth("05AD"), 1 + 1 + 1 + 4);
  EXPECT_FLOAT_EQ(s.elementStringWidth("2x?y"), 3 + 3);
  EXPECT_FLOAT_EQ(s.elementStringWidth("?"), 0);
}

TEST(RasterRenderers, CurvesWithTwoPointsAreOneLine) {
  RasterSurface s = test::whiteSurface(60, 60);
  s.setOutputResolution({.dpi = 254});  // 0.01 mm × 0.1 = pixels
  const std::vector<CurvePoint> two{{0, 100}, {500, 100}};
  s.drawCurve(two, std::nullopt, 0, 0);
  // 500 units are 50 pixels, and the line leaves out its end point, hence 50 and not 51.
  EXPECT_EQ(test::countInk(*s.bitmapHandle()), 50);
  RasterSurface t = test::whiteSurface(60, 60);
  t.setOutputResolution({.dpi = 254});
  const std::vector<CurvePoint> three{{0, 0}, {300, 500}, {590, 0}};
  t.drawCurve(three, 0.0, 0, 0);  // a roughness of 0 takes the default
  EXPECT_GT(test::countInk(*t.bitmapHandle()), 40);
}

TEST(RasterRenderers, SpacedTextAndTextLineAdvance) {
  RasterSurface s = test::whiteSurface(200, 40);
  s.drawSpacedText("A", 100, 10, 5, 5, 0, 0);
  const int ink = test::countInk(*s.bitmapHandle());
  EXPECT_GT(ink, 0);
  RasterSurface spread = test::whiteSurface(200, 40);
  spread.drawSpacedText("AB", 150, spread.textWidth("AB"), 0, 0, 0, 0);
  // The B stands at the far end of the area.
  int rightmost = 0;
  // Columns are scanned left to right, so the last hit is the rightmost ink.
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 40; ++y)
      if (spread.getPixel(x, y) != 0xFFFFFF) rightmost = x;
  EXPECT_GT(rightmost, 140);

  document::MultiColourSettings colours;
  colours.enabled = 1;
  // Colours are 0x00BBGGRR, so 0x0000FF is red. With two characters and two colours, each H should
  // take one of them.
  colours.colours = {0x00FF00, 0x0000FF};
  colours.range = document::kAllCharactersRange;
  RasterSurface line = test::whiteSurface(200, 40);
  line.drawTextLine(10, 5, 190, 35, "HH", 4, 0, &colours);
  int red = 0, green = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 40; ++y) {
      red += line.getPixel(x, y) == 0x0000FF;
      green += line.getPixel(x, y) == 0x00FF00;
    }
  EXPECT_GT(red, 0);
  EXPECT_GT(green, 0);
}

}  // namespace
}  // namespace qb::render
