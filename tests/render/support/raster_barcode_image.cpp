#include "support/raster_barcode_image.h"

#include "platform/gdi/pictures/dib.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_surface_barcode.h"

namespace qb::test {

using namespace render;

QImage rasterBarcodeImage(const document::BarcodeSettings& b, int dpi, int margin) {
  const OutputResolution resolution{.dpi = dpi};
  // The depth across the bars as the box refit makes it: bars, gap, text
  // line and both bearer bars; measured on a scratch surface.
  RasterSurface scratch;
  scratch.create(8, 8, {.background = 0xFFFFFF});
  scratch.setOutputResolution(resolution);
  RasterSurfaceBarcode measuring(scratch);
  measuring.setBarcodeParameters(b, b.data);
  RasterSurfaceLinearTarget(scratch).setFont(b.font);
  const LinearStyle& style = measuring.renderer().style();
  float depth = style.barHeight + style.textGap + (b.showText ? scratch.textHeight(b.data) : 0);
  if (b.bearerBars.show == 1)
    depth += 2.0f * b.bearerBars.thickness * measuring.renderer().rules().module(b.options.moduleWidth);
  const LinearSymbolOptions options = symbolOptionsFrom(b);
  const bool horizontal = b.rotation == 0 || b.rotation == 180;
  const float m = static_cast<float>(margin);
  SymbolBox box{m, m, m, m};
  (horizontal ? box.y2 : box.x2) += depth;
  int width = 0, height = 0;
  measuring.measureLinearBarcode(box, options, width, height);

  RasterSurface surface;
  surface.create(width + 2 * margin, height + 2 * margin, {.background = 0xFFFFFF});
  surface.setOutputResolution(resolution);
  RasterSurfaceBarcode barcode(surface);
  barcode.setBarcodeParameters(b, b.data);
  barcode.drawLinearBarcode(box, options);
  return surface.bitmapHandle()->toImage();
}

}  // namespace qb::test
