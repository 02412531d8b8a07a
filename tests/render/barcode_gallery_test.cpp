// A gallery of every linear symbology drawn on the raster surface at 300 dpi
// with its human-readable text, written as barcode_gallery.png in the test's
// working folder for a person to look at; every tile must hold bars.

#include <gtest/gtest.h>

#include <QPainter>

#include "barcode/symbology_table.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/text.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

struct Sample {
  barcode::Symbology symbology;
  const char* data;
  // The three rows that set this to 1 hold 17 or 13 digits, one short of the 18 or 14 in the
  // symbology's name, so the last digit is left to the encoder.
  int addCheck = 0;
  // Pairs of identifier length and data length, read from the front of the data. "2-5,2-6,2-14"
  // splits it into 7 + 8 + 16 = 31 characters, which is the whole string, so data and layout must
  // be changed together.
  const char* layout = "";
};

// The order here is the order of the tiles, left to right and then down. A new row needs no other
// change, because the height of the gallery follows from the row count.
const Sample kSamples[] = {
    {barcode::Symbology::Interleaved2of5, "1234567890"},
    {barcode::Symbology::Industrial2of5, "123456"},
    {barcode::Symbology::Matrix2of5, "123456"},
    {barcode::Symbology::Code39, "CODE39"},
    {barcode::Symbology::Code39Extended, "Code39ext"},
    {barcode::Symbology::Code128A, "CODE128A"},
    {barcode::Symbology::Code128B, "Code128b"},
    {barcode::Symbology::Code128C, "123456"},
    {barcode::Symbology::Code93, "CODE93"},
    {barcode::Symbology::Code93Extended, "Code93e"},
    {barcode::Symbology::MsiPlessey, "123456"},
    {barcode::Symbology::Postnet, "12345"},
    {barcode::Symbology::Codabar, "A1234B"},
    {barcode::Symbology::Ean8, "96385074"},
    {barcode::Symbology::Ean13, "6901234567892"},
    {barcode::Symbology::UpcA, "036000291452"},
    {barcode::Symbology::UpcE, "4252614"},
    {barcode::Symbology::UpcE1, "4252611"},
    {barcode::Symbology::AddOn2, "12"},
    {barcode::Symbology::AddOn5, "52495"},
    {barcode::Symbology::Gs1128A, "10ABC"},
    {barcode::Symbology::Gs1128B, "10abc"},
    {barcode::Symbology::Gs1128C, "0109501101530003"},
    {barcode::Symbology::Code128Auto, "Auto 128"},
    {barcode::Symbology::Gs1128Auto, "0109501101530003"},
    {barcode::Symbology::Supervision, "211234567890123456789"},
    {barcode::Symbology::Itf14, "1540014128876"},
    {barcode::Symbology::Sscc18, "00950110153000003", 1},
    {barcode::Symbology::Ean14, "0950110153000", 1},
    {barcode::Symbology::Scc14Itf, "1540014128876"},
    {barcode::Symbology::Scc14Gs1128, "0950110153000", 1},
    {barcode::Symbology::Gs1128Multi, "10AB7Q9172512310109501101530003", 0, "2-5,2-6,2-14"},
    {barcode::Symbology::DrugSupervision, "12345678901234567890"},
    {barcode::Symbology::Postal, "RR12345678CN"},
    {barcode::Symbology::Code11, "123-45"},
    {barcode::Symbology::Telepen, "Telepen"},
    {barcode::Symbology::Logmars, "LOGMARS"},
};

// The symbology's name, written by the platform's text layer.
QImage nameImage(const std::string& name, int width) {
  gdi::RasterDc dc(*gdi::Dib::create(width, 40));
  dc.fillRect({0, 0, width, 40}, gdi::Brush::solid(0xFFFFFF));
  gdi::FontRequest font;
  font.height = -24;
  font.faceName = "Arial";
  dc.selectFont(font);
  dc.setTextColor(0x800000);
  dc.textOut({8, 6}, name);
  return dc.dib().toImage();
}

// Stops at the first pixel darker than 64 of 255. An image without pixels gives false, so a tile
// that came out empty fails the test like a white one.
bool hasDark(const QImage& image) {
  // One byte per pixel lets the loop compare brightness directly, whatever format the tile came
  // in.
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (line[x] < 64) return true;
  }
  return false;
}

TEST(BarcodeGallery, EverySymbologyWithItsText) {
  constexpr int kTileWidth = 900, kTileHeight = 330, kColumns = 4;
  // Rounds up, so a last row that is only partly filled still gets its space: 37 samples give (37
  // + 3) / 4 = 10 rows.
  const int rows = (static_cast<int>(std::size(kSamples)) + kColumns - 1) / kColumns;
  QImage gallery(kTileWidth * kColumns, kTileHeight * rows, QImage::Format_RGB32);
  gallery.fill(Qt::white);
  QPainter painter(&gallery);
  int i = 0;
  for (const Sample& s : kSamples) {
    // Settings are built anew for each sample, so the options set below for one symbology don't
    // carry over to the next.
    document::BarcodeSettings b = test::sampleBarcode(barcode::storedCode(s.symbology), s.data);
    b.options.addCheckDigit = s.addCheck;
    b.gs1Layout = s.layout;
    b.options.showStartStop =
        s.symbology == barcode::Symbology::Code39 || s.symbology == barcode::Symbology::Codabar ? 1 : 0;
    if (barcode::isEanUpc(s.symbology)) b.options.eanUpc.guardExtension = 250;
    if (s.symbology == barcode::Symbology::Itf14) b.bearerBars = {1, 0, 10, 3};
    const QImage tile = test::rasterBarcodeImage(b, 300, 30);
    // EXPECT lets the loop go on after an empty tile, so the picture is still written and shows
    // which one is missing.
    EXPECT_TRUE(hasDark(tile)) << s.symbology;
    const barcode::SymbologyInfo* info = barcode::findSymbology(s.symbology);
    // Sample 5 lands in column 1 of row 1, at x = 900 and y = 330.
    const int x = (i % kColumns) * kTileWidth, y = (i / kColumns) * kTileHeight;
    painter.drawImage(
        x, y,
        nameImage(std::to_string(barcode::storedCode(s.symbology)) + " " + (info ? info->name : ""),
                  kTileWidth));
    // Source and target have the same size, so a tile is cropped and never scaled, which would
    // blur the bars. The top 40 rows belong to the name, and 40 + 285 leaves 5 rows free above the
    // next tile.
    painter.drawImage(
        QRect(x, y + 40, std::min(tile.width(), kTileWidth - 10), std::min(tile.height(), kTileHeight - 45)),
        tile,
        QRect(0, 0, std::min(tile.width(), kTileWidth - 10), std::min(tile.height(), kTileHeight - 45)));
    ++i;
  }
  // The painter has to let go of the image before it is saved.
  painter.end();
  EXPECT_TRUE(gallery.save("barcode_gallery.png"));
}

}  // namespace
}  // namespace qb::render
