// The rows a raster driver gets for a page: black and white dots exactly
// as drawn, greys as an ordered dither of about their share of black dots,
// in each of the drivers' pixel kinds, the paper's imageable area taken
// from the sheet, and a landscape sheet turned onto the paper as CUPS
// turns a landscape page.

#include "platform/print/driver_rows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qb::platform::gdi {
namespace {

// A grey page of `w` x `h` dots: white, with the columns [x1, x2) of the
// top half in `level`.
Dib greyPage(int w, int h, int x1, int x2, uint8_t level) {
  Dib page = *Dib::create(w, h, DibOptions{kDepthGrey, 203, 203});
  std::memset(page.bits(), 0xFF, page.imageByteSize());
  for (int y = 0; y < h / 2; ++y)
    for (int x = x1; x < x2; ++x) page.setValue(x, y, level);
  return page;
}

CupsRasterFormat formatOf(int w, int h, CupsPixels pixels) {
  const int bytes = pixels == CupsPixels::BlackBits || pixels == CupsPixels::WhiteBits ? (w + 7) / 8 : w;
  return {203, 203, w, h, 0, 0, bytes, pixels};
}

bool blackDot(const std::vector<uint8_t>& rows, const CupsRasterFormat& f, int x, int y) {
  const uint8_t byte = rows[static_cast<size_t>(y * f.bytesPerRow + x / 8)];
  const bool one = (byte & (0x80 >> (x % 8))) != 0;
  return f.pixels == CupsPixels::BlackBits ? one : !one;
}

TEST(DriverRows, BlackAndWhiteStayExactAndGreysAreDithered) {
  struct Row {
    int line;
    uint8_t level;
    double blackShare;  // of the dots of the grey columns
    double within;
  };
  const Row rows[] = {{__LINE__, 0, 1.0, 0.0},    {__LINE__, 255, 0.0, 0.0}, {__LINE__, 128, 0.5, 0.05},
                      {__LINE__, 64, 0.75, 0.05}, {__LINE__, 1, 1.0, 0.0},   {__LINE__, 254, 0.0, 0.0}};
  for (CupsPixels pixels : {CupsPixels::BlackBits, CupsPixels::WhiteBits})
    for (const Row& r : rows) {
      SCOPED_TRACE("line " + std::to_string(r.line));
      // 37 dots a row: the last byte holds five dots and three bits past them.
      const CupsRasterFormat f = formatOf(37, 16, pixels);
      const std::vector<uint8_t> out = driverRows(greyPage(37, 16, 3, 35, r.level), f);
      ASSERT_EQ(out.size(), static_cast<size_t>(f.bytesPerRow * f.height));
      int black = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 3; x < 35; ++x) black += blackDot(out, f, x, y) ? 1 : 0;
      EXPECT_NEAR(black / (8.0 * 32), r.blackShare, r.within);
      // Everything else, and the bits past the row's last dot, white.
      for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < 40; ++x)
          if (y >= 8 || x < 3 || x >= 35) {
            EXPECT_FALSE(blackDot(out, f, x, y)) << x << "," << y;
          }
    }
}

TEST(DriverRows, GreyDriversGetTheGreysAndBlackDriversTheirComplement) {
  const std::vector<uint8_t> grey = driverRows(greyPage(10, 4, 2, 5, 100), formatOf(10, 4, CupsPixels::Grey));
  const std::vector<uint8_t> black =
      driverRows(greyPage(10, 4, 2, 5, 100), formatOf(10, 4, CupsPixels::Black));
  EXPECT_EQ(grey[0 * 10 + 3], 100);
  EXPECT_EQ(grey[3 * 10 + 3], 255);
  EXPECT_EQ(black[0 * 10 + 3], 155);
  EXPECT_EQ(black[0 * 10 + 0], 0);
}

TEST(DriverRows, TheImageableAreaAndALandscapeSheetOnThePaper) {
  // A mark at the sheet's top left.
  Dib sheet = *Dib::create(40, 20, DibOptions{kDepthGrey, 203, 203});
  std::memset(sheet.bits(), 0xFF, sheet.imageByteSize());
  sheet.setValue(0, 0, 0);
  sheet.setValue(5, 2, 0);
  // The paper's imageable area 3 dots in and 1 down: the mark at (5, 2)
  // is its dot (2, 1); the sheet's corner is outside it.
  CupsRasterFormat inset = formatOf(30, 16, CupsPixels::BlackBits);
  inset.left = 3;
  inset.top = 1;
  std::vector<uint8_t> out = driverRows(sheet, inset);
  EXPECT_TRUE(blackDot(out, inset, 2, 1));
  int marks = 0;
  for (int y = 0; y < inset.height; ++y)
    for (int x = 0; x < inset.width; ++x) marks += blackDot(out, inset, x, y) ? 1 : 0;
  EXPECT_EQ(marks, 1);
  // Portrait paper 20 x 40: the landscape sheet turned a quarter counter-
  // clockwise, its top left corner at the paper's bottom left.
  const CupsRasterFormat portrait = formatOf(20, 40, CupsPixels::BlackBits);
  out = driverRows(sheet, portrait);
  EXPECT_TRUE(blackDot(out, portrait, 0, 39));
  EXPECT_TRUE(blackDot(out, portrait, 2, 34));
}

// A page made a band at a time is the page made at once: the sheet's
// pixels each band shows, the dither of its greys going on from row to row,
// for a sheet as drawn and one turned onto the paper, inside an imageable
// area and past the sheet's end (white).
TEST(DriverRows, BandsMakeThePageTheWholeSheetMakes) {
  struct Row {
    int line;
    int sheetWidth, sheetHeight;
    CupsRasterFormat format;
  };
  CupsRasterFormat inset = formatOf(30, 50, CupsPixels::BlackBits);
  inset.left = 3;
  inset.top = 2;
  const Row rows[] = {{__LINE__, 40, 60, formatOf(40, 60, CupsPixels::BlackBits)},
                      {__LINE__, 40, 60, inset},
                      {__LINE__, 40, 60, formatOf(40, 70, CupsPixels::Grey)},
                      {__LINE__, 60, 40, formatOf(40, 60, CupsPixels::WhiteBits)},
                      {__LINE__, 60, 40, formatOf(40, 60, CupsPixels::Black)}};
  for (const Row& r : rows) {
    SCOPED_TRACE("line " + std::to_string(r.line));
    // Columns of every grey, and a mark at the sheet's corner.
    Dib sheet = *Dib::create(r.sheetWidth, r.sheetHeight, DibOptions{kDepthGrey, 203, 203});
    for (int y = 0; y < r.sheetHeight; ++y)
      for (int x = 0; x < r.sheetWidth; ++x)
        sheet.setValue(x, y, static_cast<uint32_t>((x * 37 + y * 11) % 256));
    sheet.setValue(0, 0, 0);
    const CupsRasterFormat& f = r.format;
    const SheetOnPaper placed = placeSheet(sheet.width(), sheet.height(), f);
    const std::vector<uint8_t> whole = driverRows(sheet, f);
    for (int band : {1, 7, 16}) {
      std::vector<uint8_t> banded(whole.size(), 0xAA);
      for (int first = 0; first < f.height; first += band) {
        const int count = std::min(band, f.height - first);
        const Rect area = sheetAreaOfRows(placed, f, first, count);
        // The band holds only its area's pixels, at its top left.
        Dib part = *Dib::create(std::max(area.width(), 1), std::max(area.height(), 1),
                                DibOptions{kDepthGrey, 203, 203});
        for (int y = area.top; y < area.bottom; ++y)
          for (int x = area.left; x < area.right; ++x)
            part.setValue(x - area.left, y - area.top, sheet.value(x, y));
        bandRows(part, area, placed, f, first, count,
                 banded.data() + static_cast<size_t>(first) * static_cast<size_t>(f.bytesPerRow));
      }
      EXPECT_EQ(banded, whole) << "bands of " << band << " rows";
    }
  }
}

}  // namespace
}  // namespace qb::platform::gdi
