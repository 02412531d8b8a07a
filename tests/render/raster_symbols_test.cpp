// Two-dimensional codes encoded and drawn on the raster surface at 300 dpi,
// in all four rotations, decode with zxing-cpp to their data; MicroPDF417,
// which zxing-cpp cannot read, is sampled back and read structurally.

#include <gtest/gtest.h>

#include <QTransform>

#include "document/maxicode_message.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/text.h"
#include "render/barcode/raster_surface_symbols.h"
#include "support/decode.h"
#include "support/module_sampler.h"
#include "support/run_rows_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

// The symbols are drawn on a page of 300 dpi.
constexpr OutputResolution kPage{.dpi = 300};

QImage drawn(const document::Code2DSettings& c, const EncodedSymbol& symbol, int rotation) {
  int w = 0, h = 0;
  measureRasterSymbol(kPage, symbol, c.moduleSize, rotation, w, h);
  RasterSurface surface;
  surface.create(w + 120, h + 120, {.background = 0xFFFFFF, .depth = {}, .dpiX = {}, .dpiY = {}});
  surface.setOutputResolution(kPage);
  RasterSymbolStyle style;
  style.moduleMils = c.moduleSize;
  style.rotation = rotation;
  style.background = 0xFFFFFF;
  drawRasterSymbol(surface, symbol, {60, 60, 60.0f + w, 60.0f + h}, style);
  QImage image = surface.bitmapHandle()->toImage();
  return rotation == 0 ? image : image.transformed(QTransform().rotate(-rotation));
}

TEST(RasterSymbols, EveryRotationDecodesAt300Dpi) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    std::string data;
    const char* format;
    std::string expected;
    bool pure = false;
    std::string layout = {};
  } rows[] = {
      {__LINE__, barcode::Symbology::QrCode, "Quilbar QR", "QRCode", "Quilbar QR"},
      {__LINE__, barcode::Symbology::Gs1QrCode, "0109501101530003", "QRCode", "0109501101530003", false,
       "2-14"},
      {__LINE__, barcode::Symbology::DataMatrix, "Quilbar Data Matrix", "DataMatrix", "Quilbar Data Matrix"},
      {__LINE__, barcode::Symbology::Gs1DataMatrix, "0109501101530003", "DataMatrix", "0109501101530003",
       false, "2-14"},
      {__LINE__, barcode::Symbology::Aztec, "Quilbar Aztec", "Aztec", "Quilbar Aztec"},
      {__LINE__, barcode::Symbology::Pdf417, "Quilbar PDF417", "PDF417", "Quilbar PDF417"},
  };
  for (const Row& r : rows) {
    document::Code2DSettings c = qb::test::sampleCode2D(barcode::storedCode(r.symbology), r.data);
    c.gs1Layout = r.layout;
    const std::optional<EncodedSymbol> symbol = encodeCode2D(c, c.data);
    ASSERT_TRUE(symbol.has_value()) << r.line << " " << r.symbology;
    for (int rotation : {0, 90, 180, 270}) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) + ", rotation " + std::to_string(rotation));
      const test::Decoded decoded = test::decodeImage(
          drawn(c, *symbol, rotation), {.format = r.format, .pure = r.pure, .characterSet = {}});
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.text, r.expected);
    }
  }
}

// zxing-cpp cannot read MicroPDF417: the drawn modules are sampled back into
// run rows and read by the structural reader.
TEST(RasterSymbols, MicroPdf417SamplesBackInEveryRotation) {
  struct Row {
    int line;
    std::string data;
    int columns = 0;  // 0 automatic
    int rows = 0;
    int aspect = 2;
  } rows[] = {
      {__LINE__, "MicroPDF417 text"},
      {__LINE__, "12345678901234567890123456789012", 2},
      {__LINE__,
       std::string("ctl\x01\xFF"
                   "byte",
                   9),
       3},
      {__LINE__, platform::gbk("条码标签"), 4},
      {__LINE__, "Tall rows", 1, 0, 4},
      {__LINE__, "One column, many rows", 1, 24, 1},
  };
  for (const Row& r : rows) {
    document::Code2DSettings c = qb::test::sampleCode2D(104, r.data);
    c.microPdf417.request.columns = r.columns;
    c.microPdf417.request.rows = r.rows;
    c.microPdf417.aspect = r.aspect;
    const std::optional<EncodedSymbol> symbol = encodeCode2D(c, c.data);
    ASSERT_TRUE(symbol.has_value()) << r.line;
    const test::ModuleGrid grid{test::runRowWidth(symbol->rows.at(0)), static_cast<int>(symbol->rows.size())};
    for (int rotation : {0, 90, 180, 270}) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) + ", rotation " + std::to_string(rotation));
      const test::MicroPdf417Reading reading =
          test::readRenderedMicroPdf417(drawn(c, *symbol, rotation), grid);
      ASSERT_TRUE(reading.ok) << reading.error;
      EXPECT_EQ(reading.data, r.data);
      if (r.columns != 0) {
        EXPECT_EQ(reading.columns, r.columns);
      }
      if (r.rows != 0) {
        EXPECT_EQ(reading.rows, r.rows);
      }
    }
    // a mirrored symbol has its row patterns backwards
    EXPECT_FALSE(test::readRenderedMicroPdf417(drawn(c, *symbol, 0).mirrored(true, false), grid).ok)
        << r.line;
  }
}

TEST(RasterSymbols, MaxiCodeHexagonsDecode) {
  document::Code2DSettings c = qb::test::sampleCode2D(103, "Hexagons on the surface");
  c.moduleSize = 29.742f;
  c.maxiCode.postalCode = "450000";
  c.maxiCode.country = "China";
  c.maxiCode.serviceClass = "012";
  c.maxiCode.mode = "2";
  c.maxiCode.message2 = "Hexagons on the surface";
  const std::optional<EncodedSymbol> symbol = encodeCode2D(c, c.data);
  ASSERT_TRUE(symbol.has_value());
  for (int rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    const test::Decoded decoded = test::decodeImage(drawn(c, *symbol, rotation),
                                                    {.format = "MaxiCode", .pure = true, .characterSet = {}});
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_NE(decoded.text.find("Hexagons on the surface"), std::string::npos);
  }
}

// The text drawn is the MaxiCode's message, split as the panel splits the
// data: a variable value reaches the symbol, not only the stored record.
TEST(RasterSymbols, MaxiCodeEncodesTheTextDrawn) {
  document::MaxiCodeMessageFields stored;
  stored.trackingNumber = "1Z111";
  document::MaxiCodeMessageFields other;
  other.postalCode = "152382802";
  other.country = "840";
  other.serviceClass = "001";
  other.trackingNumber = "1Z222";
  document::Code2DSettings c = qb::test::sampleCode2D(103, document::buildMaxiCodeMessage(stored));
  c.moduleSize = 29.742f;
  document::parseMaxiCodeMessage(c.data, c.maxiCode);
  const struct {
    int line;
    std::string text;
    std::vector<std::string> found, absent;
  } rows[] = {
      {__LINE__, c.data, {"450000", "1Z111"}, {}},
      {__LINE__, document::buildMaxiCodeMessage(other), {"152382802", "840", "1Z222"}, {"1Z111", "450000"}},
      {__LINE__, "Parcel 7", {"450000", "Parcel 7"}, {"1Z111"}},
      {__LINE__, "", {"450000", "1Z111"}, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const std::optional<EncodedSymbol> symbol = encodeCode2D(c, r.text);
    ASSERT_TRUE(symbol.has_value());
    const test::Decoded decoded =
        test::decodeImage(drawn(c, *symbol, 0), {.format = "MaxiCode", .pure = true, .characterSet = {}});
    ASSERT_TRUE(decoded.ok) << decoded.error;
    for (const std::string& part : r.found) EXPECT_NE(decoded.text.find(part), std::string::npos) << part;
    for (const std::string& part : r.absent) EXPECT_EQ(decoded.text.find(part), std::string::npos) << part;
  }
}

// A module is as long as on the printed page, not rounded to whole pixels
// of the image: 15 mils at 300 dpi are 4.5 pixels, so 21 modules cover 94
// of them; with the pixel driver at 203 dpi the printer's 3 dots are 4.43
// pixels of a 300 dpi image. Turned a quarter, the sides change places.
TEST(RasterSymbols, ModulesAsLongAsOnThePrintedPage) {
  document::Code2DSettings c = qb::test::sampleCode2D(101, "Size");
  const std::optional<EncodedSymbol> qr = encodeCode2D(c, c.data);
  ASSERT_TRUE(qr);
  ASSERT_EQ(qr->width, 21);
  int w = 0, h = 0;
  EXPECT_DOUBLE_EQ(rasterModulePixels(kPage, 15), 4.5);
  measureRasterSymbol(kPage, *qr, 15, 90, w, h);
  EXPECT_EQ(w, 94);
  EXPECT_EQ(h, w);
  constexpr OutputResolution kPixelDriver{.pixelDriver = true, .pixelDriverDpi = 203, .dpi = 300};
  EXPECT_NEAR(rasterModulePixels(kPixelDriver, 15), 3 * 300.0 / 203, 1e-9);
  measureRasterSymbol(kPixelDriver, *qr, 15, 0, w, h);
  EXPECT_EQ(w, 93);  // 21 x 4.43
  document::Code2DSettings dm = qb::test::sampleCode2D(111, "0109501101530003");
  dm.gs1Layout = "2-14";
  dm.dataMatrix.size = -2;  // a rectangle
  const std::optional<EncodedSymbol> rect = encodeCode2D(dm, dm.data);
  ASSERT_TRUE(rect);
  measureRasterSymbol(kPage, *rect, 15, 90, w, h);
  EXPECT_EQ(w, int(4.5 * rect->height));
  EXPECT_EQ(h, int(4.5 * rect->width));
}

TEST(RasterSymbols, RefusedDataGivesNoSymbol) {
  document::Code2DSettings small = qb::test::sampleCode2D(102, std::string(200, 'A'));
  small.dataMatrix.size = 0;  // 10 x 10 modules cannot hold it
  EXPECT_FALSE(encodeCode2D(small, small.data).has_value());
  document::Code2DSettings maxi = qb::test::sampleCode2D(103, "x");
  maxi.maxiCode.mode = "2";
  maxi.maxiCode.postalCode = "not a postal code";
  EXPECT_FALSE(encodeCode2D(maxi, maxi.data).has_value());
}

}  // namespace
}  // namespace qb::render
