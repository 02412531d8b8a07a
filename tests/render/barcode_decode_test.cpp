// Linear barcodes drawn on a raster device at 300 dpi, in all four rotations,
// decode with zxing-cpp to their data.

#include <gtest/gtest.h>

#include <QTransform>

#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

struct Row {
  int line;
  barcode::Symbology symbology;
  std::string data;
  const char* format;
  std::string expected;
  int addOn = 0;  // 2 or 5 digits
  int showStartStop = 0;
  int bearer = 0;
};

// zxing reads rotated symbols too; turning the image back keeps the check
// independent of its own rotation search.
QImage upright(const QImage& image, int rotation) {
  if (rotation == 0) return image;
  return image.transformed(QTransform().rotate(-rotation));
}

TEST(BarcodeDecode, EveryRotationAt300Dpi) {
  const Row rows[] = {
      {__LINE__, barcode::Symbology::Ean13, "9780201379624", "EAN13", "9780201379624"},
      {__LINE__, barcode::Symbology::Ean13, "978020137962424", "EAN13", "9780201379624 24", 2},
      {__LINE__, barcode::Symbology::Ean13, "978020137962452495", "EAN13", "9780201379624 52495", 5},
      {__LINE__, barcode::Symbology::Ean8, "96385074", "EAN8", "96385074"},
      {__LINE__, barcode::Symbology::UpcA, "036000291452", "UPCA", "036000291452"},
      {__LINE__, barcode::Symbology::UpcE, "4252614", "UPCE", "04252614"},
      {__LINE__, barcode::Symbology::Code128Auto, "Quilbar 128", "Code128", "Quilbar 128"},
      {__LINE__, barcode::Symbology::Gs1128Auto, "0109501101530003", "Code128", "0109501101530003"},
      {__LINE__, barcode::Symbology::Code39, "CODE39", "Code39", "CODE39", 0, 1},
      {__LINE__, barcode::Symbology::Code93, "CODE93", "Code93", "CODE93"},
      {__LINE__, barcode::Symbology::Itf14, "1540014128876", "ITF", "15400141288763", 0, 0, 1},
      {__LINE__, barcode::Symbology::Codabar, "A40156B", "Codabar", "40156", 0,
       1}  // the reader drops A and B,
  };
  for (const Row& r : rows) {
    for (int rotation : {0, 90, 180, 270}) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) + ", rotation " + std::to_string(rotation));
      document::BarcodeSettings b = test::sampleBarcode(barcode::storedCode(r.symbology), r.data, rotation);
      b.options.showStartStop = r.showStartStop;
      if (r.addOn != 0) {
        b.options.eanUpc.addOnOn = 1;
        b.options.eanUpc.addOnLength = r.addOn == 5 ? 1 : 0;
        b.options.eanUpc.addOnGap = 2;  // 7 + 2 modules from the last bar
        b.options.eanUpc.addOnStyle = 2;
      }
      if (r.bearer != 0) b.bearerBars = {1, 0, 10, 3};
      const QImage image = upright(test::rasterBarcodeImage(b), rotation);
      if (getenv("QB_DUMP")) image.save(QString("/tmp/dump_%1_%2.png").arg(r.line).arg(rotation));
      test::DecodeOptions options;
      options.format = r.format;
      options.readEanAddOn = r.addOn != 0;
      const test::Decoded decoded = test::decodeImage(image, options);
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.text, r.expected);
    }
  }
}

}  // namespace
}  // namespace qb::render
