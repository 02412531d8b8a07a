// Pixel readers, grey and black-and-white conversions, arrow heads.

#include "render/bitmap_conversions.h"

#include <gtest/gtest.h>

#include "platform/gdi/raster/raster_dc.h"
#include "render/text_metrics.h"

namespace qb::render {
namespace {

using namespace platform::gdi;

// Every row holds the same greys, one pixel per entry, in a 24-bit bitmap, so a test can work out
// a row by hand and reuse it for any number of rows.
Dib rowOfGreys(std::vector<int> greys, int rows = 1) {
  Dib dib = *Dib::create(static_cast<int32_t>(greys.size()), rows, {24, 0, 0});
  for (int y = 0; y < rows; ++y)
    for (size_t x = 0; x < greys.size(); ++x)
      dib.setValue(int32_t(x), y, dib.valueOf(rgb(greys[x], greys[x], greys[x])));
  return dib;
}

TEST(PixelReaders, ClampLuminanceAndAverage) {
  EXPECT_EQ(clampToRange(0, -3, 255), 0);
  EXPECT_EQ(clampToRange(0, 300, 255), 255);
  const uint8_t white[] = {255, 255, 255};
  // Bytes run blue, green, red, so this is pure red: 0.299 * 255 gives the 76 expected below.
  const uint8_t red[] = {0, 0, 255};
  const uint8_t mixed[] = {10, 20, 30, 99};
  EXPECT_EQ(pixelLuminance(white, 24, 0), 255);
  EXPECT_EQ(pixelLuminance(red, 24, 0), 76);
  EXPECT_EQ(pixelGrayAverage(mixed, 24, 0), 20);
  EXPECT_EQ(pixelGrayAverage(mixed, 32, 0), 20);
  // A depth of 16 bits is not read as pixels here; the result is 0.
  EXPECT_EQ(pixelLuminance(mixed, 16, 0), 0);
}

TEST(GreyConversion, MeanOfTheThreeBytes) {
  Dib dib = *Dib::create(1, 1, {24, 0, 0});
  dib.bits()[0] = 10;
  dib.bits()[1] = 20;
  dib.bits()[2] = 31;
  // The conversion works in place and also returns the grey bitmap, so both are checked. (10 + 20
  // + 31) / 3 is 20 after the fraction is dropped.
  Dib copy = convertBitmapToGray(dib);
  EXPECT_EQ(dib.bits()[0], 20);
  EXPECT_EQ(dib.bits()[2], 20);
  EXPECT_EQ(copy.bits()[1], 20);
}

TEST(MonochromeConversion, Thresholds) {
  const Dib source = rowOfGreys({127, 128, 200, 201}, 2);
  const Dib plain = *convertBitmapToMonochrome(source, 0);
  // A negative mode carries its own threshold: with -200, grey 200 is still black and 201 is the
  // first white. Mode 0 splits between 127 and 128.
  const Dib high = *convertBitmapToMonochrome(source, -200);
  EXPECT_EQ(plain.bitsPerPixel(), 8);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(plain.colorAt(0, y), 0u);
    EXPECT_EQ(plain.colorAt(1, y), 0xFFFFFFu);
    EXPECT_EQ(high.colorAt(2, y), 0u);
    EXPECT_EQ(high.colorAt(3, y), 0xFFFFFFu);
  }
  EXPECT_EQ(plain.value(1, 0), 255u);
}

TEST(MonochromeConversion, DiffusionSpreadsTheError) {
  // Mode 8 hands half the error of a mid grey to the right neighbour.
  const Dib source = rowOfGreys({100, 100, 100, 100}, 2);
  const Dib out = *convertBitmapToMonochrome(source, 8);
  // Row 0: 100 black (e=100) → next 100+50=150 white (e=-105) → 150-52=98…
  EXPECT_EQ(out.value(0, 0), 0u);
  EXPECT_EQ(out.value(1, 0), 255u);
  // Half of the -105 error leaves 100 - 52 = 48, below the threshold.
  EXPECT_EQ(out.value(2, 0), 0u);
  // A one-row bitmap is only thresholded.
  const Dib single = *convertBitmapToMonochrome(rowOfGreys({100, 100, 100}), 8);
  EXPECT_EQ(single.value(1, 0), 0u);
}

TEST(MonochromeConversion, BurkesOnATinyBitmap) {
  const Dib source = rowOfGreys({128, 128, 128, 128, 128, 128}, 3);
  const Dib out = *ditherBitmapBurkes(source);
  int white = 0;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) white += out.value(x, y) == 255;
  // Only a band is checked, 5 to 13 of the 18 pixels; the exact values below cover just the first
  // two.
  EXPECT_GT(white, 4);  // about half of the pixels
  EXPECT_LT(white, 14);
  EXPECT_EQ(out.value(0, 0), 255u);  // 128 is white, error -127 spreads
  // The right neighbour takes 8/32 of the error, about -31.
  EXPECT_EQ(out.value(1, 0), 0u);    // 128 - 31 = 97
  // A 1-bit source stays 1-bit through both conversions, unlike the 8-bit result of a 24-bit one.
  const Dib one = *Dib::create(3, 3, {1, 0, 0});
  EXPECT_EQ(ditherBitmapBurkes(one)->bitsPerPixel(), 1);
  EXPECT_EQ(convertBitmapToMonochrome(one, 0)->bitsPerPixel(), 1);
}

TEST(ArrowHead, VerticesAndDrawing) {
  // The tip is the end of the line; the base lies 100 back along it, with corners 50 to either
  // side. A line of no length has no direction and gives no points.
  EXPECT_EQ(arrowHeadPoints(0, 0, 1000, 0, 100), (std::vector<Point>{{1000, 0}, {900, 50}, {900, -50}}));
  EXPECT_TRUE(arrowHeadPoints(5, 5, 5, 5, 100).empty());
  RasterDc dc(*Dib::create(50, 50));
  dc.fillRect({0, 0, 50, 50}, Brush::solid(0xFFFFFF));
  dc.selectPen(Pen{PenStyle::Solid, 3, 0x0000FF});
  drawArrowHead(dc, 0, 25, 45, 25, 20);
  // Drawing leaves its own state on the DC: a pen of width 1 instead of 3, and a brush in the
  // pen's colour.
  EXPECT_EQ(dc.pen().width, 1);
  EXPECT_EQ(dc.brush().color, 0x0000FFu);
  EXPECT_EQ(dc.dib().colorAt(35, 25), 0x0000FFu);
  // This point is on the line but behind the base at x = 25, so the shaft is not drawn.
  EXPECT_EQ(dc.dib().colorAt(10, 25), 0xFFFFFFu);
}

TEST(MulticolourText, CharactersStepAlongTheEscapement) {
  MulticolourText r;
  r.text = "II";
  r.height = 600;
  // In tenths of a degree: 180 degrees, so the text advances to the left.
  r.font.escapement = 1800;
  r.spacing = 200;
  r.defaultColor = 0x0000FF;
  r.origin = rotatedTextOrigin(2000, 1000, 2600, 1800, 0);  // (2000, -1000)
  // Captures r by reference, so each call renders the current text. It returns 120, the bitmap
  // width, when no ink is found, which the check on the single character rules out.
  auto leftmostInk = [&] {
    const Dib dib = *renderMulticolourTextBitmap(120, 40, r);
    EXPECT_EQ(dib.bitsPerPixel(), 24);
    int leftmost = 120;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x)
        if (dib.colorAt(x, y) == 0x0000FF) leftmost = std::min(leftmost, x);
    return leftmost;
  };
  const int two = leftmostInk();
  r.text = "I";
  const int one = leftmostInk();
  EXPECT_LT(one, 120);
  EXPECT_LT(two, one - 5);  // the second character stands further left
}

}  // namespace
}  // namespace qb::render
