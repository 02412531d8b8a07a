// The symbol drawers on a raster device context of the platform's drawing
// layer: what they paint decodes with zxing-cpp.

#include "barcode/twod/device_symbol_canvas.h"

#include <gtest/gtest.h>

#include "barcode/twod/data_matrix_module.h"
#include "barcode/twod/maxicode_drawer.h"
#include "barcode/twod/maxicode_module.h"
#include "barcode/twod/pdf417_module.h"
#include "barcode/twod/symbol_drawers.h"
#include "platform/gdi/raster/raster_dc.h"
#include "support/decode.h"
#include "support/run_rows_image.h"

namespace qb::barcode {
namespace {

namespace gdi = platform::gdi;

gdi::RasterDc whiteDc(int width, int height) {
  gdi::RasterDc dc(*gdi::Dib::create(width, height));
  dc.fillRect({0, 0, width, height}, gdi::Brush::solid(0xFFFFFF));
  return dc;
}

SymbolPlacement placement(float d, float width, float height) {
  SymbolPlacement p;
  p.moduleMils = 1.0f;
  p.zoom = d / 2.54f;
  p.x1 = p.y1 = 20.0f;
  p.x2 = p.x1 + width;
  p.y2 = p.y1 + height;
  p.background = 0x00FFFFFFu;
  return p;
}

TEST(DeviceSymbolCanvas, RunRowsOnARasterDevice) {
  ModuleRunRows pdf, matrix;
  ASSERT_EQ(encodePdf417("On the device", -1, -1, -1, 0, pdf), 1);
  ASSERT_EQ(encodeDataMatrix("On the device", -1, 0, 0, matrix), 1);
  const float d = 3.0f;
  for (auto [rows, rowHeight, format] : {std::tuple{pdf, 3, "PDF417"}, std::tuple{matrix, 1, "DataMatrix"}}) {
    float width = d * static_cast<float>(test::runRowWidth(rows[0]));
    float height = d * static_cast<float>(rowHeight) * static_cast<float>(rows.size());
    gdi::RasterDc dc = whiteDc(static_cast<int>(width) + 40, static_cast<int>(height) + 40);
    DeviceSymbolCanvas canvas(dc);
    canvas.setFillColor(0);
    drawRunRowsSymbol(canvas, rows, rowHeight, placement(d, width, height));
    test::Decoded decoded = test::decodeImage(dc.dib().toImage(), {.format = format, .characterSet = ""});
    EXPECT_EQ(decoded.text, "On the device") << format;
  }
}

TEST(DeviceSymbolCanvas, MaxiCodeOnARasterDevice) {
  MaxiCodeRequest r;
  r.postalCode = "450000";
  r.country = "China";
  r.serviceClass = "012";
  r.mode = "2";
  r.message = "Hexagons on the device";
  ModuleRunRows rows;
  ASSERT_EQ(encodeMaxiCode("", r, rows), 1);
  const float d = 10.0f;
  const float width = 30 * d + 29 * (d / 4), height = 33 * maxiCodeRowPitch(d) - 32 * (d / 12);
  gdi::RasterDc dc = whiteDc(static_cast<int>(width) + 40, static_cast<int>(height) + 40);
  DeviceSymbolCanvas canvas(dc);
  canvas.setFillColor(0);
  canvas.setBrushStyle(BrushStyle::Solid);
  drawMaxiCode(canvas, rows, placement(d, width, height));
  test::Decoded decoded =
      test::decodeImage(dc.dib().toImage(), {.format = "MaxiCode", .pure = true, .characterSet = ""});
  EXPECT_EQ(decoded.text,
            "450000\x1d"
            "156\x1d"
            "012\x1dHexagons on the device");
}

}  // namespace
}  // namespace qb::barcode
