// Linear barcodes and two-dimensional codes on the page bitmap: straight in
// with the pixel driver, else at natural size through the scratch bitmap
// stretched into the box; the width lock on the bitmap device. Every symbol
// is read back with zxing-cpp.

#include "render/bitmap_code_steps.h"

#include <gtest/gtest.h>

#include "platform/gdi/pictures/dib.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_surface_barcode.h"
#include "render/barcode/raster_surface_symbols.h"
#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

using document::ObjectType;

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kYellow = 0x00FFFF;  // light enough for the reader
constexpr int kDpi = 300;
constexpr int kNoColour = static_cast<int>(0xFF000000u);

// The horizontal extent of the dark pixels along one row, [first, last + 1).
struct Extent {
  int from = -1, to = -1;
};

Extent darkAlongRow(const RasterSurface& page, int y) {
  Extent e;
  for (int x = 0; x < page.logicalWidth(); ++x)
    if (page.getPixel(x, y) == 0) {
      if (e.from < 0) e.from = x;
      e.to = x + 1;
    }
  return e;
}

Extent darkAlongColumn(const RasterSurface& page, int x) {
  Extent e;
  for (int y = 0; y < page.logicalHeight(); ++y)
    if (page.getPixel(x, y) == 0) {
      if (e.from < 0) e.from = y;
      e.to = y + 1;
    }
  return e;
}

int countColour(const RasterSurface& page, Rgb colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += page.getPixel(x, y) == colour;
  return n;
}

test::Decoded decodePage(const RasterSurface& page, const std::string& format) {
  return test::decodeImage(page.bitmapHandle()->toImage(), {.format = format, .characterSet = {}});
}

class BitmapCodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(page_.create(1400, 700, {.background = kWhite, .depth = 24, .dpiX = kDpi, .dpiY = kDpi}));
    page_.setOutputResolution({.dpi = kDpi});
  }
  // A Code 128 object of 10-mil modules (3 pixels), bars only.
  static document::LabelObject code128(const std::string& data, int rotation = 0) {
    document::LabelObject object;
    object.setKind(ObjectType::Barcode);
    object.barcode() = test::sampleBarcode(33, data, rotation);
    object.barcode().showText = 0;
    object.barcode().options.moduleWidth = 10;
    return object;
  }
  // The natural length in pixels of the object's symbol on this page.
  int naturalWidth(const document::LabelObject& object, const std::string& data) {
    RasterSurfaceBarcode barcode(page_);
    barcode.setBarcodeParameters(object.barcode(), data);
    barcode.renderer().measure({0, 0, 100, 100}, symbolOptionsFrom(object.barcode()));
    return static_cast<int>(barcode.renderer().totalWidth());
  }
  void fillUnder(int x1, int y1, int x2, int y2) {
    DrawStyle under;
    under.penStyle = 0;
    under.fillColor = kYellow;
    page_.applyDrawStyle(under);
    page_.fillRect(x1, y1, x2, y2);
  }

  RasterSurface page_;
};

TEST_F(BitmapCodeTest, LinearBarcodesFillTheirBoxOnTheScratchWayAndKeepTheirSizeDirect) {
  const std::string data = "QUILBAR-2026";
  const document::LabelObject object = code128(data);
  const int natural = naturalWidth(object, data);
  ASSERT_EQ(natural % 3, 0);  // whole 3-pixel modules
  struct Row {
    int line;
    CodeWay way;
    int boxWidth;
    int inkWidth;
  } rows[] = {
      {__LINE__, CodeWay::Scratch, natural * 2, natural * 2},
      {__LINE__, CodeWay::Scratch, natural * 3 / 2, natural * 3 / 2},
      {__LINE__, CodeWay::Scratch, natural, natural},
      {__LINE__, CodeWay::Direct, natural * 2, natural},
      {__LINE__, CodeWay::Direct, natural / 2, natural},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    page_.clearArea(0, 0);
    const PixelBox box{100, 100, static_cast<float>(100 + row.boxWidth), 300};
    drawBarcodeBitmap(page_, object, box, data, row.way);
    const Extent along = darkAlongRow(page_, 200);
    EXPECT_EQ(along.from, 100);
    EXPECT_EQ(along.to, 100 + row.inkWidth);
    // Across, the bars are their 10 mm high (118 pixels) on both ways.
    const Extent across = darkAlongColumn(page_, 100);
    EXPECT_EQ(across.from, 100);
    EXPECT_EQ(across.to, 218);
    const test::Decoded code = decodePage(page_, "Code128");
    ASSERT_TRUE(code.ok) << code.error;
    EXPECT_EQ(code.text, data);
  }
}

TEST_F(BitmapCodeTest, ScratchStartsAsThePageUnderTheBox) {
  const std::string data = "QB2026";
  struct Row {
    int line;
    CodeWay way;
    int background;
    bool shownBetweenBars;
  } rows[] = {
      {__LINE__, CodeWay::Scratch, kNoColour, true},
      {__LINE__, CodeWay::Scratch, static_cast<int>(kWhite), false},
      {__LINE__, CodeWay::Direct, kNoColour, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    page_.clearArea(0, 0);
    fillUnder(50, 50, 1000, 400);
    document::LabelObject object = code128(data);
    object.barcode().backgroundColour = row.background;
    const int natural = naturalWidth(object, data);
    drawBarcodeBitmap(page_, object, {100, 100, static_cast<float>(100 + natural * 2), 300}, data, row.way);
    const int inBox = row.way == CodeWay::Direct ? natural : natural * 2;
    const int red = countColour(page_, kYellow, 100, 150, 100 + inBox, 151);
    const int white = countColour(page_, kWhite, 100, 150, 100 + inBox, 151);
    EXPECT_EQ(red > 0, row.shownBetweenBars);
    EXPECT_EQ(white > 0, !row.shownBetweenBars);
    EXPECT_EQ(page_.getPixel(70, 150), kYellow);  // the page outside the box is kept
  }
}

enum class Place { Start, End, Centre };

TEST_F(BitmapCodeTest, WidthLockMovesAndFitsTheSymbolInItsArea) {
  const std::string data = "QB2026";
  // 30 mm are toOutputPixels(3000) = 354 pixels, 20 mm 236 pixels.
  struct Row {
    int line;
    CodeWay way;
    int contentMode;
    int lockMode, alignment, rotation;
    float area;
    int areaPixels;
    Place place;    // where the symbol sits in the area
    int inkLength;  // 0: the natural length
  } rows[] = {
      // No lock but an area: the bitmap still writes the far end, so the
      // symbol keeps its natural width where the box would stretch it.
      {__LINE__, CodeWay::Scratch, 2, 0, 0, 0, 3000, 354, Place::Start, 0},
      {__LINE__, CodeWay::Scratch, 2, 0, 1, 0, 3000, 354, Place::End, 0},
      {__LINE__, CodeWay::Scratch, 2, 0, 2, 0, 3000, 354, Place::Centre, 0},
      // The whole width locked: the symbol is exactly the area.
      {__LINE__, CodeWay::Scratch, 2, 2, 1, 0, 3000, 354, Place::Start, 354},
      // The maximum locked: only a wider symbol shrinks.
      {__LINE__, CodeWay::Scratch, 2, 1, 0, 0, 2000, 236, Place::Start, 236},
      {__LINE__, CodeWay::Scratch, 2, 1, 0, 0, 3000, 354, Place::Start, 0},
      {__LINE__, CodeWay::Direct, 2, 1, 1, 0, 3000, 354, Place::End, 0},
      // Along y at 90 degrees; "left" is the end of the area at 270.
      {__LINE__, CodeWay::Scratch, 2, 0, 1, 90, 3000, 354, Place::End, 0},
      {__LINE__, CodeWay::Scratch, 2, 0, 0, 270, 3000, 354, Place::End, 0},
      // Fixed content is never locked: stretched to its 600-pixel box.
      {__LINE__, CodeWay::Scratch, 0, 2, 0, 0, 2000, 236, Place::Start, 600},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    page_.clearArea(0, 0);
    document::LabelObject object = code128(data, row.rotation);
    object.barcode().contentMode = row.contentMode;
    object.barcode().widthLock = row.lockMode;
    object.barcode().lockedAlignment = row.alignment;
    object.barcode().areaWidth = row.area;
    const int length = row.inkLength != 0 ? row.inkLength : naturalWidth(object, data);
    const int spare = row.areaPixels - length;
    const int offset = row.place == Place::Start ? 0 : (row.place == Place::End ? spare : spare / 2);
    const bool horizontal = row.rotation == 0 || row.rotation == 180;
    const PixelBox box = horizontal ? PixelBox{100, 100, 700, 300} : PixelBox{100, 50, 300, 650};
    drawBarcodeBitmap(page_, object, box, data, row.way);
    const Extent e = horizontal ? darkAlongRow(page_, 200) : darkAlongColumn(page_, 200);
    const int start = horizontal ? 100 : 50;
    EXPECT_NEAR(e.from, start + offset, 1);
    EXPECT_NEAR(e.to - e.from, length, 1);
    const test::Decoded code = decodePage(page_, "Code128");
    ASSERT_TRUE(code.ok) << code.error;
    EXPECT_EQ(code.text, data);
  }
}

TEST_F(BitmapCodeTest, TwoDimensionalCodesByWayAndCaption) {
  // Version 1 (21 x 21 modules) of 10 mils: 3 pixels a module, 63 in all.
  document::LabelObject object;
  object.setKind(ObjectType::Code2D);
  auto& c = object.code2d();
  c.symbology = barcode::Symbology::QrCode;
  c.moduleColour = 0;
  c.moduleSize = 10;
  c.qr.startMode = 9;
  c.qr.mask = -1;
  c.textSettings.background = kNoColour;
  c.textSettings.font.face = "Arial";
  c.textSettings.font.size = 8;
  struct Row {
    int line;
    CodeWay way;
    int shown;
    int background;
    int side;  // the dark extent of the finder rows
    PixelBox after;
    Rgb boxEdge;  // at the right edge of the box: a finder, or the background
  } rows[] = {
      // Both ways place the symbol as the printed page does: its natural
      // size in the box, the background filling the box.
      {__LINE__, CodeWay::Scratch, 0, static_cast<int>(kWhite), 63, {100, 100, 250, 250}, kWhite},
      {__LINE__, CodeWay::Scratch, 1, static_cast<int>(kWhite), 63, {100, 100, 163, 163}, 0},
      {__LINE__, CodeWay::Direct, 0, 0x00FF00, 63, {100, 100, 250, 250}, 0x00FF00},
      {__LINE__, CodeWay::Direct, 1, 0x00FF00, 63, {100, 100, 163, 163}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    page_.clearArea(0, 0);
    c.textSettings.show = row.shown;
    c.backgroundColour = row.background;
    PixelBox box{100, 100, 250, 250};
    ASSERT_TRUE(drawCode2DBitmap(page_, object, box, "QB", row.way));
    EXPECT_EQ(box.x2, row.after.x2);
    EXPECT_EQ(box.y2, row.after.y2);
    EXPECT_EQ(darkAlongRow(page_, 101).from, 100);
    EXPECT_EQ(darkAlongRow(page_, 101).to, 100 + row.side);
    EXPECT_EQ(darkAlongColumn(page_, 101).to, 100 + row.side);
    // The separator beside the lower finder (module column 7, row 20) is
    // light on every way; a background fills the box it ends in, and
    // nothing outside it.
    const Rgb background = static_cast<Rgb>(row.background);
    const int module = row.side / 21;
    EXPECT_EQ(page_.getPixel(100 + 7 * module + 1, 100 + 20 * module + 1), background);
    EXPECT_EQ(page_.getPixel(static_cast<int>(row.after.x2) - 1, 120), row.boxEdge);
    EXPECT_EQ(page_.getPixel(static_cast<int>(row.after.x2) + 1, 120), kWhite);
    // The caption under the box it ends in, on both ways.
    const int under = static_cast<int>(row.after.y2);
    EXPECT_EQ(countColour(page_, 0, 100, under, 250, under + 60) > 0, row.shown == 1);
    const test::Decoded code = decodePage(page_, "QRCode");
    ASSERT_TRUE(code.ok) << code.error;
    EXPECT_EQ(code.text, "QB");
  }
}

TEST_F(BitmapCodeTest, TwoDimensionalScratchKeepsThePageAndMaxiCodeItsBox) {
  document::LabelObject qr;
  qr.setKind(ObjectType::Code2D);
  qr.code2d().symbology = barcode::Symbology::QrCode;
  qr.code2d().moduleSize = 10;
  qr.code2d().backgroundColour = kNoColour;
  fillUnder(50, 50, 400, 400);
  PixelBox box{100, 100, 226, 226};  // stretched twice
  ASSERT_TRUE(drawCode2DBitmap(page_, qr, box, "QB", CodeWay::Scratch));
  EXPECT_GT(countColour(page_, kYellow, 100, 100, 226, 226), 0);
  EXPECT_EQ(countColour(page_, kWhite, 100, 100, 226, 226), 0);
  const test::Decoded code = decodePage(page_, "QRCode");
  ASSERT_TRUE(code.ok) << code.error;
  EXPECT_EQ(code.text, "QB");

  // MaxiCode keeps the designed box whatever the caption says.
  document::LabelObject maxi = qr;
  maxi.code2d().symbology = barcode::Symbology::MaxiCode;
  maxi.code2d().backgroundColour = static_cast<int>(kWhite);
  maxi.code2d().textSettings.show = 1;
  maxi.code2d().maxiCode.postalCode = "450000";
  maxi.code2d().maxiCode.country = "China";
  maxi.code2d().maxiCode.serviceClass = "012";
  maxi.code2d().maxiCode.mode = "2";
  PixelBox maxiBox{500, 100, 900, 500};
  EXPECT_TRUE(drawCode2DBitmap(page_, maxi, maxiBox, "QB", CodeWay::Scratch));
  EXPECT_EQ(maxiBox.x2, 900);
  EXPECT_EQ(maxiBox.y2, 500);

  // A code without a symbol of its own draws nothing.
  page_.clearArea(0, 0);
  document::LabelObject gs1Text = qr;
  gs1Text.code2d().symbology = barcode::Symbology::Gs1Reserved;
  PixelBox textBox{100, 100, 250, 250};
  EXPECT_FALSE(drawCode2DBitmap(page_, gs1Text, textBox, "(01)09501101530008", CodeWay::Scratch));
  EXPECT_EQ(countColour(page_, 0, 0, 0, 400, 400), 0);
}

TEST_F(BitmapCodeTest, TurnedRectangularMatrixExchangesItsSides) {
  // A rectangular GS1 Data Matrix (6-pixel modules) with its caption: the box
  // becomes the symbol, its sides exchanged when turned by 90 or 270 degrees.
  document::LabelObject object;
  object.setKind(ObjectType::Code2D);
  auto& c = object.code2d();
  c.symbology = barcode::Symbology::Gs1DataMatrix;
  c.moduleSize = 20;
  c.backgroundColour = static_cast<int>(kWhite);
  c.dataMatrix.size = -2;  // the smallest rectangle
  c.gs1Layout = "2-14";
  c.textSettings.show = 1;
  c.textSettings.background = kNoColour;
  c.textSettings.font.face = "Arial";
  c.textSettings.font.size = 8;
  c.textSettings.verticalOffset = 3;  // mm, clear of the symbol's quiet zone
  const std::string data = "0109501101530003";
  const std::optional<EncodedSymbol> symbol = encodeCode2D(c, data);
  ASSERT_TRUE(symbol);
  ASSERT_NE(symbol->width, symbol->height);
  const float columns = 6.0f * symbol->width, rows = 6.0f * symbol->height;
  struct Row {
    int line;
    CodeWay way;
    int rotation;
    float width, height;
  } cases[] = {
      {__LINE__, CodeWay::Scratch, 0, columns, rows},
      {__LINE__, CodeWay::Scratch, 90, rows, columns},
      {__LINE__, CodeWay::Direct, 270, rows, columns},
  };
  for (const Row& row : cases) {
    SCOPED_TRACE(row.line);
    page_.clearArea(0, 0);
    c.rotation = row.rotation;
    PixelBox box{200, 200, 500, 500};
    ASSERT_TRUE(drawCode2DBitmap(page_, object, box, data, row.way));
    EXPECT_EQ(box.x2 - box.x1, row.width);
    EXPECT_EQ(box.y2 - box.y1, row.height);
    // Nothing of the symbol beyond the box it ends in (the caption keeps
    // its 3 mm further off).
    const int x2 = static_cast<int>(box.x2), y2 = static_cast<int>(box.y2);
    EXPECT_GT(countColour(page_, 0, 200, 200, x2, y2), 0);
    EXPECT_EQ(countColour(page_, 0, x2, 200, x2 + 10, y2), 0);
    EXPECT_EQ(countColour(page_, 0, 200, y2, x2, y2 + 10), 0);
    // The symbol with a quiet zone of four modules, without its caption.
    const QImage symbolArea = page_.bitmapHandle()->toImage().copy(
        QRect(176, 176, static_cast<int>(row.width) + 48, static_cast<int>(row.height) + 48));
    const test::Decoded code = test::decodeImage(symbolArea, {.format = "DataMatrix", .characterSet = {}});
    ASSERT_TRUE(code.ok) << code.error;
    EXPECT_NE(code.text.find("09501101530003"), std::string::npos) << code.text;
  }
}

TEST_F(BitmapCodeTest, HumanReadableCharactersTakeTheObjectsColoursOnBothWays) {
  // The multicoloured object's characters are red, the other's black.
  constexpr Rgb kRed = 0x0000FF;
  const std::string data = "QB2026";
  document::LabelObject plain = code128(data);
  plain.barcode().showText = 1;
  document::LabelObject coloured = plain;
  coloured.barcode().multiColour.enabled = 1;
  coloured.barcode().multiColour.colours = {static_cast<std::int32_t>(kRed)};
  coloured.barcode().multiColour.range = document::kAllCharactersRange;
  const int natural = naturalWidth(plain, data);
  for (const CodeWay way : {CodeWay::Direct, CodeWay::Scratch}) {
    for (const bool red : {true, false}) {
      SCOPED_TRACE(std::string(red ? "coloured" : "plain") +
                   (way == CodeWay::Direct ? " direct" : " scratch"));
      page_.clearArea(0, 0);
      drawBarcodeBitmap(page_, red ? coloured : plain, {100, 100, static_cast<float>(100 + natural), 400},
                        data, way);
      // Below the 118-pixel bars and their gap.
      EXPECT_EQ(countColour(page_, kRed, 100, 218, 100 + natural, 400) > 0, red);
      EXPECT_EQ(countColour(page_, 0, 100, 240, 100 + natural, 400) > 0, !red);
    }
  }
}

}  // namespace
}  // namespace qb::render
