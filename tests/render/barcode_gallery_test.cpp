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
  int symbology;
  const char* data;
  int addCheck = 0;
  const char* layout = "";
};

const Sample kSamples[] = {
    {10, "1234567890"},
    {11, "123456"},
    {12, "123456"},
    {13, "CODE39"},
    {14, "Code39ext"},
    {15, "CODE128A"},
    {16, "Code128b"},
    {17, "123456"},
    {18, "CODE93"},
    {19, "Code93e"},
    {20, "123456"},
    {21, "12345"},
    {22, "A1234B"},
    {23, "96385074"},
    {24, "6901234567892"},
    {25, "036000291452"},
    {26, "4252614"},
    {27, "4252611"},
    {28, "12"},
    {29, "52495"},
    {30, "10ABC"},
    {31, "10abc"},
    {32, "0109501101530003"},
    {33, "Auto 128"},
    {34, "0109501101530003"},
    {35, "211234567890123456789"},
    {36, "1540014128876"},
    {37, "00950110153000003", 1},
    {38, "0950110153000", 1},
    {39, "1540014128876"},
    {40, "0950110153000", 1},
    {43, "10AB7Q9172512310109501101530003", 0, "2-5,2-6,2-14"},
    {44, "12345678901234567890"},
    {45, "RR12345678CN"},
    {46, "123-45"},
    {47, "Telepen"},
    {48, "LOGMARS"},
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

bool hasDark(const QImage& image) {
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
  const int rows = (static_cast<int>(std::size(kSamples)) + kColumns - 1) / kColumns;
  QImage gallery(kTileWidth * kColumns, kTileHeight * rows, QImage::Format_RGB32);
  gallery.fill(Qt::white);
  QPainter painter(&gallery);
  int i = 0;
  for (const Sample& s : kSamples) {
    document::BarcodeSettings b = test::sampleBarcode(s.symbology, s.data);
    b.options.addCheckDigit = s.addCheck;
    b.gs1Layout = s.layout;
    b.options.showStartStop = s.symbology == 13 || s.symbology == 22 ? 1 : 0;
    if (barcode::isEanUpc(s.symbology)) b.options.eanUpc.guardExtension = 250;
    if (s.symbology == 36) b.bearerBars = {1, 0, 10, 3};
    const QImage tile = test::rasterBarcodeImage(b, 300, 30);
    EXPECT_TRUE(hasDark(tile)) << s.symbology;
    const barcode::SymbologyInfo* info = barcode::findSymbology(s.symbology);
    const int x = (i % kColumns) * kTileWidth, y = (i / kColumns) * kTileHeight;
    painter.drawImage(x, y,
                      nameImage(std::to_string(s.symbology) + " " + (info ? info->name : ""), kTileWidth));
    painter.drawImage(
        QRect(x, y + 40, std::min(tile.width(), kTileWidth - 10), std::min(tile.height(), kTileHeight - 45)),
        tile,
        QRect(0, 0, std::min(tile.width(), kTileWidth - 10), std::min(tile.height(), kTileHeight - 45)));
    ++i;
  }
  painter.end();
  EXPECT_TRUE(gallery.save("barcode_gallery.png"));
}

}  // namespace
}  // namespace qb::render
