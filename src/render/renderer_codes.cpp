/*
 * Prints one linear barcode or one two-dimensional code from text its caller supplies. Both steps
 * turn the object's device box into a box of floats, fit it to the output resolution and hand it
 * to the barcode drawing code. The linear step locks width and position before it draws. The
 * two-dimensional step encodes when it was given no symbol, may shrink the box to the measured
 * symbol, and then uses that one box for both symbol and caption.
 */
#include "render/renderer_codes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "barcode/twod/device_symbol_canvas.h"
#include "platform/gdi/objects/color.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/barcode_width_lock.h"
#include "render/barcode/code2d_caption.h"
#include "render/barcode/output_units.h"
#include "render/barcode/printer_barcode.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::render {

namespace gdi = platform::gdi;

void drawBarcodeStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                     const std::string& text) {
  const auto& settings = object.barcode();
  PrinterRenderer printer(dc);
  printer.setBarcodeParameters(settings, text);
  // The corners go in as stored, while drawCode2DStep sorts them first.
  SymbolBox symbol{static_cast<float>(box.x1), static_cast<float>(box.y1), static_cast<float>(box.x2),
                   static_cast<float>(box.y2)};
  LinearSymbolOptions options = symbolOptionsFrom(settings);
  lockBarcodeWidthAndPosition(printer.renderer(), LockDevice::Printer, dc.outputResolution(), settings,
                              options, symbol);
  printer.drawLinearBarcode(symbol, options);
}

bool drawCode2DStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                    const std::string& text, CaptionBox captionBox, const EncodedSymbol* encoded) {
  const document::Code2DSettings& settings = object.code2d();
  const gdi::Rect r = box.normalised();
  SymbolBox around{static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                   static_cast<float>(r.bottom)};
  // Declared at function level because `encoded` may point into it until the final return.
  std::optional<EncodedSymbol> encodedHere;
  if (!encoded) {
    encodedHere = encodeCode2D(settings, text);
    if (encodedHere) encoded = &*encodedHere;
  }
  const EncodedSymbol* symbol = encoded;
  if (symbol) {
    barcode::SymbolPlacement placement;
    // A stored size of zero or less becomes 10 mils.
    placement.moduleMils = settings.moduleSize > 0.0f ? settings.moduleSize : 10.0f;
    // With the pixel driver a module is a whole number of printer dots.
    const OutputResolution& units = dc.outputResolution();
    // A 2 mil module at 203 dpi is about 0.4 of a dot; the minimum of 1 keeps a module from
    // vanishing.
    if (units.pixelDriver && units.pixelDriverDpi > 0)
      placement.moduleOverride =
          static_cast<float>(std::max(1, milsToPrinterDots(units, placement.moduleMils)));
    placement.rotation = settings.rotation;
    // A shown caption sits against the symbol itself, not the larger box.
    float width = 0, height = 0;
    // Measuring comes last, so it runs only for a shown caption placed by Measured. The top left
    // corner stays: a box from 100 to 500 with a symbol 240 wide becomes 100 to 340. If measuring
    // fails, the full box remains.
    if (captionBox == CaptionBox::Measured && settings.textSettings.show == 1 &&
        measureSymbolExtent(*symbol, placement.moduleUnits(), settings.rotation, width, height)) {
      around.x2 = around.x1 + width;
      around.y2 = around.y1 + height;
    }
    // Copied only after the possible shrinking, so that symbol and caption agree on the box.
    placement.x1 = around.x1;
    placement.y1 = around.y1;
    placement.x2 = around.x2;
    placement.y2 = around.y2;
    placement.barColor = static_cast<barcode::WinColor>(settings.moduleColour);
    placement.background = static_cast<barcode::WinColor>(settings.backgroundColour);
    barcode::DeviceSymbolCanvas canvas(dc);
    drawEncodedSymbol(canvas, *symbol, placement, &settings.multiColour);
  }
  // The caption is written whether or not the data made a symbol.
  DeviceLinearTarget target(dc, printerUnitsPerPoint(dc.outputResolution()));
  // Without a symbol, `around` is still the whole sorted box.
  drawCode2DObjectCaption(target, settings, text, around, printerCaptionUnits(dc.outputResolution()));
  return symbol != nullptr;
}

}  // namespace qb::render
