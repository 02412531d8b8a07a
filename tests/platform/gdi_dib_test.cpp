// Bitmaps: sizes, colour tables, header fields, BMP bytes and refusals.

#include <gtest/gtest.h>

#include "platform/gdi/pictures/dib.h"

namespace qb::platform::gdi {
namespace {

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

TEST(Dib, MonochromeBmpFileLayout) {
  auto dib = Dib::create(10, 3, {1, 0, 0});
  ASSERT_TRUE(dib);
  dib->setValue(0, 0, 1);  // top-left black
  auto file = dib->bmpFile();
  ASSERT_EQ(file.size(), 74u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(le32(file, 2), 74u);
  EXPECT_EQ(le32(file, 10), 62u);
  EXPECT_EQ(le32(file, 14), 40u);
  EXPECT_EQ(le32(file, 18), 10u);
  EXPECT_EQ(le32(file, 22), 3u);
  EXPECT_EQ(file[28], 1);                  // bits per pixel
  EXPECT_EQ(le32(file, 54), 0x00FFFFFFu);  // entry 0 white
  EXPECT_EQ(le32(file, 58), 0u);           // entry 1 black
  // Rows bottom-up: the top row is the last, its first bit set.
  EXPECT_EQ(file[62 + 2 * 4], 0x80);
  EXPECT_EQ(file[62], 0x00);
}

TEST(Dib, RowPaddingAndImageSize) {
  auto dib = Dib::create(3, 2, {24, 0, 0});
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->stride(), 12);
  EXPECT_EQ(dib->imageByteSize(), 24u);
  auto dib4 = Dib::create(9, 1, {4, 0, 0});
  EXPECT_EQ(dib4->stride(), 8);
  auto dib32 = Dib::create(3, 1, {32, 0, 0});
  EXPECT_EQ(dib32->stride(), 12);
}

TEST(Dib, ColourTablesOfThePaletteDepths) {
  EXPECT_EQ(paletteForDepth(1), (std::vector<Rgb>{0xFFFFFF, 0}));
  EXPECT_EQ(paletteForDepth(4).size(), 16u);
  EXPECT_EQ(paletteForDepth(4)[15], 0u);
  EXPECT_EQ(paletteForDepth(4)[0], rgb(128, 0, 0));
  const auto& p8 = paletteForDepth(8);
  EXPECT_EQ(p8[9], rgb(64, 32, 0));
  EXPECT_EQ(p8[100], rgb(32 * (101 % 8), 32 * ((101 / 8) % 8), 64 * (101 / 64)));
  EXPECT_EQ(p8[255], 0u);
  EXPECT_EQ(p8[7], rgb(192, 220, 192));
  EXPECT_EQ(paletteForDepth(kDepthGrey)[77], rgb(77, 77, 77));
  auto grey = Dib::create(2, 2, {kDepthGrey, 0, 0});
  EXPECT_EQ(grey->bitsPerPixel(), 8);
  EXPECT_TRUE(grey->isGrey());
  EXPECT_EQ(grey->valueOf(rgb(100, 100, 100)), 100u);
}

TEST(Dib, NearestEntryAndFourBitBlackIsTheLast) {
  auto dib = Dib::create(2, 1, {4, 0, 0});
  EXPECT_EQ(dib->valueOf(0), 15u);
  EXPECT_EQ(dib->valueOf(0xFFFFFF), 14u);
  EXPECT_EQ(dib->valueOf(rgb(250, 5, 5)), 8u);
}

TEST(Dib, ResolutionInPixelsPerMetre) {
  EXPECT_EQ(pelsPerMeter(96), 3780);
  EXPECT_EQ(pelsPerMeter(300), 11811);
  EXPECT_EQ(pelsPerMeter(600), 23622);
  auto dib = Dib::create(1, 1, {24, 300, 300});
  auto header = dib->infoHeader();
  EXPECT_EQ(le32(header, 24), 11811u);
  EXPECT_EQ(le32(header, 28), 11811u);
  auto none = Dib::create(1, 1, {24, 0, 0});
  EXPECT_EQ(le32(none->infoHeader(), 24), 0u);
}

TEST(Dib, RefusesSizesAndDepthsItCannotHold) {
  EXPECT_FALSE(Dib::create(0, 10));
  EXPECT_FALSE(Dib::create(10, -1));
  EXPECT_FALSE(Dib::create(10, 10, {16, 0, 0}));
  EXPECT_FALSE(Dib::create(70000, 10));
  EXPECT_FALSE(Dib::create(30000, 30000, {32, 0, 0}));  // 3.6 GB
}

TEST(Dib, ThirtyTwoBitRowsAndImageRoundTrip) {
  auto dib = Dib::create(2, 2, {8, 0, 0});
  dib->setValue(1, 0, dib->valueOf(0x0000FF));
  auto rows = dib->rows32();
  ASSERT_EQ(rows.size(), 16u);
  // Bottom row first: the top row's second pixel is bytes 12-15.
  EXPECT_EQ(rows[12], 0);
  EXPECT_EQ(rows[13], 0);
  EXPECT_EQ(rows[14], 255);
  auto back = Dib::fromImage(dib->toImage(), {1, 0, 0});
  EXPECT_EQ(back->value(1, 0), 1u);  // red is nearer black than white
  EXPECT_EQ(back->value(0, 0), 1u);  // entry 0 of the 8-bit table is dark red
}

}  // namespace
}  // namespace qb::platform::gdi
