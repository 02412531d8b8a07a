// Linear barcodes on a printer page, with the pixel driver (printer dots)
// and with the standard driver (0.01 mm), decode with zxing-cpp.

#include <gtest/gtest.h>

#include "platform/gdi/raster/raster_dc.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"
#include "render/barcode/printer_barcode.h"
#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

TEST(PrinterBarcode, DecodesWithEitherDriver) {
  for (bool pixelDriver : {true, false}) {
    for (int rotation : {0, 90, 180, 270}) {
      SCOPED_TRACE(std::to_string(pixelDriver) + " " + std::to_string(rotation));
      // A page of 6 x 6 cm at 300 dpi standing in for the printer.
      gdi::RasterDc page(*gdi::Dib::create(709, 709));
      page.setOutputResolution({pixelDriver, pixelDriver ? 300 : 0});
      page.fillRect({0, 0, 709, 709}, gdi::Brush::solid(0xFFFFFF));
      float scale = 1;  // printer units per 0.01 mm
      if (!pixelDriver) {
        page.setMapMode(gdi::MapMode::Anisotropic);
        page.setWindowExt({2540, 2540});
        page.setViewportExt({300, 300});
      } else {
        scale = 300 / 2540.0f;
      }
      document::BarcodeSettings b = test::sampleBarcode(24, "9780201379624", rotation);
      b.options.eanUpc.guardExtension = 200;
      PrinterRenderer printer(page);
      printer.setBarcodeParameters(b, b.data);
      const bool horizontal = rotation == 0 || rotation == 180;
      const float depth = 1500 * scale, start = 500 * scale;
      const SymbolBox box = horizontal ? SymbolBox{start, start, start, start + depth}
                                       : SymbolBox{start, start, start + depth, start};
      const float length = printer.drawLinearBarcode(box, symbolOptionsFrom(b));
      EXPECT_NEAR(length, (95 + 18) * 13 * 2.54 * scale, pixelDriver ? 113 : 1);
      const test::Decoded decoded =
          test::decodeImage(page.dib().toImage(), {.format = "EAN13", .characterSet = {}});
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.text, "9780201379624");
    }
  }
}

}  // namespace
}  // namespace qb::render
