#include "support/raster_barcode_image.h"

#include "platform/gdi/raster_dc.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/device_linear_target.h"
#include "render/barcode/output_rules.h"
#include "render/barcode/output_units.h"

namespace qb::test {

namespace gdi = platform::gdi;
using namespace render;

document::BarcodeSettings testBarcode(int symbology, std::string data, int rotation) {
  document::BarcodeSettings b;
  b.symbology = symbology;
  b.data = std::move(data);
  b.rotation = rotation;
  b.barColour = 0;
  b.backgroundColour = 0xFFFFFF;
  b.textColour = 0;
  b.showText = 1;
  b.font.face = "Arial";
  b.font.size = 8;
  b.options.moduleWidth = 13;
  b.options.ratio = 2.5f;
  b.textGap = 0.5f;
  b.barHeight = 1000;
  return b;
}

QImage rasterBarcodeImage(const document::BarcodeSettings& b, int dpi, int margin) {
  const int saved = outputDpi();
  setOutputDpi(dpi);
  LinearSymbolRenderer renderer(rasterRules());
  const LinearSymbolOptions options = symbolOptionsFrom(b, 0);
  const bool horizontal = b.rotation == 0 || b.rotation == 180;
  // The depth across the bars, as the box refit makes it: bars, gap, text
  // line and both bearer bars.
  gdi::RasterDc scratch(*gdi::Dib::create(1, 1));
  DeviceLinearTarget measuring(scratch, dpi / 72.0);
  document::FontSpec font = b.font;
  measuring.setFont(font);
  const LinearStyle style = outputStyle(b, b.data, OutputKind::Raster);
  float depth = style.barHeight + style.textGap + (b.showText ? measuring.textHeight(b.data) : 0);
  if (b.bearerBars.show == 1)
    depth += 2.0f * b.bearerBars.thickness * rasterRules().module(b.options.moduleWidth);
  renderer.setStyle(style);
  SymbolBox box{static_cast<float>(margin), static_cast<float>(margin), static_cast<float>(margin),
                static_cast<float>(margin)};
  (horizontal ? box.y2 : box.x2) += depth;
  const SymbolBox measured = renderer.measure(box, options);
  const int width = static_cast<int>(measured.x2) + margin;
  const int height = static_cast<int>(measured.y2) + margin;
  gdi::RasterDc dc(*gdi::Dib::create(width, height));
  dc.fillRect({0, 0, width, height}, gdi::Brush::solid(0xFFFFFF));
  DeviceLinearTarget target(dc, dpi / 72.0);
  renderer.setTarget(&target);
  renderer.draw(box, options);
  setOutputDpi(saved);
  return dc.dib().toImage();
}

}  // namespace qb::test
