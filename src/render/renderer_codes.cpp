#include "render/renderer_codes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "barcode/qr/qr_code.h"
#include "barcode/twod/device_symbol_canvas.h"
#include "platform/gdi/color.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/barcode_width_lock.h"
#include "render/barcode/output_units.h"
#include "render/barcode/printer_barcode.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::render {

namespace gdi = platform::gdi;

void drawBarcodeStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                     const std::string& text, int objectIndex) {
  const auto& settings = object.barcode;
  PrinterRenderer printer(dc);
  printer.setBarcodeParameters(settings, text);
  SymbolBox symbol{static_cast<float>(box.x1), static_cast<float>(box.y1), static_cast<float>(box.x2),
                   static_cast<float>(box.y2)};
  LinearSymbolOptions options = symbolOptionsFrom(settings, objectIndex);
  lockBarcodeWidthAndPosition(printer.renderer(), LockDevice::Printer, settings, options, symbol);
  printer.drawLinearBarcode(symbol, options);
}

bool drawCode2DStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                    const std::string& text) {
  document::Code2DSettings settings = object.code2d;
  // A stored start mode of 0 lets the QR encoder choose.
  if (settings.qr.startMode == 0) settings.qr.startMode = barcode::kQrStartAuto;
  const std::optional<EncodedSymbol> symbol = encodeCode2D(settings, text);
  if (!symbol) return false;
  barcode::SymbolPlacement placement;
  placement.moduleMils = settings.moduleSize > 0.0f ? settings.moduleSize : 10.0f;
  // With the pixel driver a module is a whole number of printer dots.
  if (outputResolution().pixelDriver && outputResolution().pixelDriverDpi > 0)
    placement.moduleOverride = static_cast<float>(std::max(1, milsToPrinterDots(placement.moduleMils)));
  placement.rotation = settings.rotation;
  const gdi::Rect r = box.normalised();
  placement.x1 = static_cast<float>(r.left);
  placement.y1 = static_cast<float>(r.top);
  placement.x2 = static_cast<float>(r.right);
  placement.y2 = static_cast<float>(r.bottom);
  placement.barColor = static_cast<barcode::WinColor>(settings.moduleColour);
  placement.background = static_cast<barcode::WinColor>(settings.backgroundColour);
  barcode::DeviceSymbolCanvas canvas(dc);
  drawEncodedSymbol(canvas, *symbol, placement, &settings.multiColour);
  return true;
}

}  // namespace qb::render
