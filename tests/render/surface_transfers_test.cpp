// Transfers between raster surfaces, into contexts, and of handed-over
// bitmaps, with the transfer codes.

#include <gtest/gtest.h>

#include "platform/gdi/raster/raster_dc.h"
#include "support/surface_probe.h"

namespace qb::render {
namespace {

using namespace platform::gdi;

// Black, red, white, blue from the left.
RasterSurface stripes() {
  // Colours are 0xBBGGRR, so 0x0000FF is red. Both rows are alike, which lets the tests read
  // either one.
  RasterSurface s = test::whiteSurface(4, 2);
  const Rgb colours[] = {0x000000, 0x0000FF, 0xFFFFFF, 0xFF0000};
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) s.setPixel(x, y, colours[x]);
  return s;
}

TEST(SurfaceTransfers, CopyCodes) {
  RasterSurface source = stripes();
  RasterSurface keepBlack = test::whiteSurface(4, 2);
  keepBlack.fillColor(0x00FF00);
  keepBlack.fillRect(0, 0, 4, 2);
  // Code 0 leaves out colour 0, so the green laid down first survives under the black stripe. The
  // second copy names white by its negated value, -0xFFFFFF.
  source.copyTo(0, 0, std::nullopt, std::nullopt, &keepBlack, 0, 0, 0);
  EXPECT_EQ(keepBlack.getPixel(0, 0), 0x00FF00u);  // black left out
  EXPECT_EQ(keepBlack.getPixel(1, 0), 0x0000FFu);
  RasterSurface keepWhite = test::whiteSurface(4, 2);
  keepWhite.fillColor(0x00FF00);
  keepWhite.fillRect(0, 0, 4, 2);
  source.copyTo(0, 0, std::nullopt, std::nullopt, &keepWhite, 0, 0, -0xFFFFFF);
  EXPECT_EQ(keepWhite.getPixel(0, 0), 0u);
  EXPECT_EQ(keepWhite.getPixel(2, 0), 0x00FF00u);  // white left out

  RasterSurface inverted = test::whiteSurface(4, 2);
  // Code 2 inverts: the black stripe arrives white and the white one black.
  source.copyTo(0, 0, std::nullopt, std::nullopt, &inverted, 0, 0, 2);
  EXPECT_EQ(inverted.getPixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(inverted.getPixel(2, 1), 0u);
  RasterSurface raw = test::whiteSurface(4, 2);
  source.copyTo(0, 0, std::nullopt, std::nullopt, &raw, 0, 0, int64_t{rop3::kNotSrcCopy});
  EXPECT_EQ(raw.bitmapHandle()->bytes(), inverted.bitmapHandle()->bytes());  // a raw code goes through
  RasterSurface anded = test::whiteSurface(4, 2);
  anded.fillColor(0x00FF00);
  anded.fillRect(0, 0, 4, 2);
  // Code 5 combines source and target by AND: white over green stays green, while red 0x0000FF and
  // green 0x00FF00 share no bits and give black.
  source.copyTo(0, 0, std::nullopt, std::nullopt, &anded, 0, 0, 5);
  EXPECT_EQ(anded.getPixel(2, 0), 0x00FF00u);
  EXPECT_EQ(anded.getPixel(1, 0), 0u);
}

TEST(SurfaceTransfers, StretchingIntoSurfacesAndContexts) {
  RasterSurface source = stripes();
  RasterSurface wide = test::whiteSurface(8, 2);
  // The target rectangle comes first, the source rectangle last. Doubling the width makes target
  // column x show stripe x / 2: columns 0 and 1 are black, 3 is red, 7 is blue.
  source.blitSurface({0, 0, 8, 2}, &wide, {0, 0, 4, 2});
  EXPECT_EQ(wide.getPixel(0, 0), 0u);
  EXPECT_EQ(wide.getPixel(1, 0), 0u);
  EXPECT_EQ(wide.getPixel(3, 1), 0x0000FFu);
  EXPECT_EQ(wide.getPixel(7, 1), 0xFF0000u);
  RasterDc target(*Dib::create(2, 1));
  // The source starts at column 2, so the context receives the white and blue stripes.
  source.blitToDc({0, 0, 2, 1}, &target, {2, 0, 2, 1});
  EXPECT_EQ(target.dib().colorAt(0, 0), 0xFFFFFFu);
  EXPECT_EQ(target.dib().colorAt(1, 0), 0xFF0000u);
  RasterSurface self = stripes();
  // With a null target the surface copies within itself: the blue pixel at (3, 0) goes to (0, 1),
  // and (0, 0) above it stays black.
  self.copyTo(0, 1, 1, 1, nullptr, 3, 0);
  EXPECT_EQ(self.getPixel(0, 1), 0xFF0000u);
  EXPECT_EQ(self.getPixel(0, 0), 0u);
}

TEST(SurfaceTransfers, DrawBitmapTakesTheBitmap) {
  RasterSurface source = stripes();
  Dib bitmap = *source.bitmapHandle();
  RasterSurface target = test::whiteSurface(10, 4);
  // The bitmap covers columns 2 to 5 and rows 1 to 2, so (5, 2) is its last pixel.
  target.drawBitmap(bitmap, 2, 1);
  EXPECT_EQ(target.getPixel(2, 1), 0u);
  EXPECT_EQ(target.getPixel(5, 2), 0xFF0000u);
  RasterSurface part = test::whiteSurface(10, 4);
  // The closing false crops instead of scaling. Squeezed to two columns, column 1 would come from
  // the white and blue half, not from the red stripe.
  part.drawBitmap(bitmap, 0, 0, 2, 2, std::nullopt, 0, 0, false);
  EXPECT_EQ(part.getPixel(1, 0), 0x0000FFu);  // the left part, unscaled
  EXPECT_EQ(part.getPixel(2, 0), 0xFFFFFFu);
  RasterSurface stretched = test::whiteSurface(10, 4);
  stretched.drawBitmap(bitmap, 0, 0, 8, 2);
  EXPECT_EQ(stretched.getPixel(7, 0), 0xFF0000u);
  RasterSurface keyed = test::whiteSurface(10, 4);
  // The colour key 0 leaves the black stripe undrawn, so the white below shows.
  keyed.drawBitmap(bitmap, 0, 0, std::nullopt, std::nullopt, 0);
  EXPECT_EQ(keyed.getPixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(keyed.getPixel(1, 0), 0x0000FFu);
}

TEST(SurfaceTransfers, NothingWithoutADevice) {
  RasterSurface empty;
  RasterSurface target = test::whiteSurface(4, 2);
  empty.copyTo(0, 0, 4, 2, &target, 0, 0);
  EXPECT_EQ(test::countInk(*target.bitmapHandle()), 0);
  // The buffer starts with one byte to show that a failed write leaves its contents alone.
  Bytes out{7};
  EXPECT_EQ(empty.toBitmapFile(out), 0);
  EXPECT_EQ(out, Bytes{7});
  EXPECT_EQ(empty.characterExtra(), -1);
  EXPECT_EQ(empty.getPixel(0, 0), kInvalidColor);
}

}  // namespace
}  // namespace qb::render
