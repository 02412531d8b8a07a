#include "barcode_ui/code_2d/code_colour_pattern_pictures.h"

#include <QImage>
#include <string>

#include "barcode/twod/device_symbol_canvas.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/code2d_settings.h"
#include "document/multi_colour_settings.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/raster/raster_dc.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::barcode_ui {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// A version 2 symbol: 25 modules a side, room for every region of style 4.
const render::EncodedSymbol* sampleSymbol() {
  static const std::optional<render::EncodedSymbol> symbol = [] {
    document::Code2DSettings code;
    code.symbology = barcode::Symbology::QrCode;
    code.qr.errorLevel = 1;
    code.qr.version = 2;
    code.qr.startMode = 9;
    code.qr.mask = -1;
    return render::encodeCode2D(code, "Quilbar colour code");
  }();
  return symbol ? &*symbol : nullptr;
}

}  // namespace

QPixmap codeColourPatternPicture(int style) {
  const render::EncodedSymbol* symbol = sampleSymbol();
  if (style < 1 || style > 8 || !symbol || symbol->width <= 0) return {};
  // Whole pixels per module, the symbol centred.
  const int module = kPatternPictureSide / (symbol->width + 2);
  const int side = module * symbol->width;
  const int margin = (kPatternPictureSide - side) / 2;
  platform::gdi::RasterDc dc(*platform::gdi::Dib::create(kPatternPictureSide, kPatternPictureSide));
  dc.fillRect({0, 0, kPatternPictureSide, kPatternPictureSide}, platform::gdi::Brush::solid(kWhite));
  barcode::DeviceSymbolCanvas canvas(dc);
  barcode::SymbolPlacement placement;
  placement.moduleOverride = float(module);
  placement.x1 = placement.y1 = float(margin);
  placement.x2 = placement.y2 = float(margin + side);
  placement.barColor = 0;
  document::MultiColourSettings settings;
  settings.enabled = 1;
  settings.colours = document::defaultMultiColours();
  settings.order = 0;
  settings.range = std::to_string(style);
  render::drawEncodedSymbol(canvas, *symbol, placement, &settings);
  return QPixmap::fromImage(dc.dib().toImage());
}

}  // namespace qb::barcode_ui
