// The surface as BMP data: sizes, offsets, resolutions and stretching.

#include <gtest/gtest.h>

#include "support/surface_probe.h"

namespace qb::render {
namespace {

// Reads four bytes, lowest first, as BMP headers store them. The caller must ensure that at + 3 is
// inside the data. The top byte is widened before its shift, because a byte of 128 or more shifted
// by 24 would overflow a signed int.
uint32_t le32(const Bytes& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

struct BmpCase {
  int line;
  int depth, width, height;
  size_t fileSize;
  uint32_t rowOffset;
};

// The row offset is 54 header bytes plus 4 per palette entry, and rows are padded to 4 bytes. One
// bit at width 100 needs 13 bytes, padded to 16: 62 + 10 * 16 = 222. Depth 0 gives the same layout
// as 8.
TEST(BmpData, SizesAndOffsetsByDepth) {
  const BmpCase cases[] = {
      {__LINE__, 24, 100, 50, 15054, 54},    {__LINE__, 1, 100, 10, 222, 62},
      {__LINE__, 8, 10, 2, 1078 + 24, 1078}, {__LINE__, 0, 10, 2, 1078 + 24, 1078},
      {__LINE__, 4, 3, 1, 54 + 64 + 4, 118}, {__LINE__, 32, 3, 2, 54 + 24, 54},
  };
  for (const BmpCase& c : cases) {
    SCOPED_TRACE(c.line);
    RasterSurface s = test::whiteSurface(c.width, c.height, c.depth);
    Bytes out;
    EXPECT_EQ(s.encodeBmp(out), c.height);
    // Fatal on a mismatch, so the header reads below stay within the data.
    ASSERT_EQ(out.size(), c.fileSize);
    EXPECT_EQ(out[0], 'B');
    EXPECT_EQ(out[1], 'M');
    EXPECT_EQ(le32(out, 2), c.fileSize);
    EXPECT_EQ(le32(out, 10), c.rowOffset);
    EXPECT_EQ(le32(out, 18), uint32_t(c.width));
    EXPECT_EQ(le32(out, 22), uint32_t(c.height));
  }
}

// Pixels per metre are dpi / 0.0254, rounded to nearest: 96 dpi is 3779.5 and becomes 3780.
// Without a resolution the field is 0.
TEST(BmpData, ResolutionsInPixelsPerMetre) {
  RasterSurface s = test::whiteSurface(4, 4);
  const std::pair<int, uint32_t> cases[] = {{300, 11811}, {96, 3780}, {72, 2835}, {600, 23622}};
  for (auto [dpi, ppm] : cases) {
    Bytes out;
    s.encodeBmp(out, {std::nullopt, std::nullopt, dpi, dpi});
    EXPECT_EQ(le32(out, 38), ppm) << dpi;
    EXPECT_EQ(le32(out, 42), ppm) << dpi;
  }
  Bytes out;
  s.encodeBmp(out);
  EXPECT_EQ(le32(out, 38), 0u);
}

TEST(BmpData, StretchesToTheRequestedSize) {
  RasterSurface s = test::whiteSurface(400, 300);
  s.fillColor(0);
  s.fillRect(0, 0, 400, 150);  // top half black
  Bytes out;
  // A zero width beside a given height keeps the surface's own width, so the picture is squeezed
  // to 400 by 200.
  EXPECT_EQ(s.encodeBmp(out, {0, 200, std::nullopt, std::nullopt}), 200);
  EXPECT_EQ(le32(out, 18), 400u);
  EXPECT_EQ(le32(out, 22), 200u);
  EXPECT_EQ(out.size(), 54u + 1200u * 200u);
  // Bottom row first: the first stored row is white, the last black.
  EXPECT_EQ(out[54], 0xFF);
  EXPECT_EQ(out[out.size() - 1], 0x00);
}

// A refused call leaves its output alone: the vector keeps its bytes and the pointer stays null.
// The two functions report it differently, with 0 and -1. On success the memory variant returns
// the byte count, here 54 + 4 * 12.
TEST(BmpData, BothSizesZeroIsRefused) {
  RasterSurface s = test::whiteSurface(4, 4);
  Bytes out{1, 2, 3};
  EXPECT_EQ(s.encodeBmp(out, {0, 0, std::nullopt, std::nullopt}), 0);
  EXPECT_EQ(out, (Bytes{1, 2, 3}));
  std::unique_ptr<uint8_t[]> memory;
  EXPECT_EQ(s.encodeBmpToMemory(memory, {0, 0, std::nullopt, std::nullopt}), -1);
  EXPECT_FALSE(memory);
  EXPECT_EQ(s.encodeBmpToMemory(memory), 54 + 4 * 12);
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory[0], 'B');
}

TEST(BmpData, BitmapFileOfAOneBitSurface) {
  RasterSurface s = test::whiteSurface(10, 3, 1);
  Bytes out;
  EXPECT_EQ(s.toBitmapFile(out), 3);
  // Ten pixels take 2 bytes, padded to 4: 62 + 3 * 4 = 74.
  ASSERT_EQ(out.size(), 74u);
  EXPECT_EQ(le32(out, 10), 62u);
  EXPECT_EQ(le32(out, 54), 0x00FFFFFFu);  // entry 0 white
  EXPECT_EQ(le32(out, 58), 0x00000000u);  // entry 1 black
  Bytes untouched{9};
  EXPECT_EQ(s.toBitmapFile(untouched, 0, 0), 0);
  EXPECT_EQ(untouched, Bytes{9});
  // A zero width again means the surface's own, so the height alone changes to 5.
  EXPECT_EQ(s.toBitmapFile(out, 0, 5), 5);
  EXPECT_EQ(le32(out, 18), 10u);
}

TEST(BmpData, RawRowsAndGreyPictures) {
  RasterSurface s = test::whiteSurface(3, 2);
  Bytes rows;
  EXPECT_EQ(s.readPixels(rows), 2);
  EXPECT_EQ(rows.size(), 24u);  // rows of 12 bytes
  // The second read replaces the earlier rows instead of appending: 2 * 2 pixels of 4 bytes make
  // 16.
  EXPECT_EQ(s.readPixels32(rows, 2, 2), 2);
  EXPECT_EQ(rows.size(), 16u);
  Bytes grey;
  s.greyBitmapFile(test::pngBytes(2, 1, 0x0000FF), grey);
  ASSERT_EQ(grey.size(), 54u + 8u);
  // Grey is the plain mean of the three channels: 255 / 3 = 85. A picture that cannot be read
  // still replaces the output, with a bare 54 byte header of width 0.
  EXPECT_EQ(grey[54], 85);
  EXPECT_EQ(grey[55], 85);
  EXPECT_EQ(grey[56], 85);
  s.greyBitmapFile("not a picture", grey);
  EXPECT_EQ(grey.size(), 54u);
  EXPECT_EQ(le32(grey, 18), 0u);
}

}  // namespace
}  // namespace qb::render
