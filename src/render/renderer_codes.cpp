#include "render/renderer_codes.h"

#include <cmath>

#include "barcode/qr/qr_code.h"
#include "barcode/twod/device_symbol_canvas.h"
#include "barcode/twod/symbol_drawers.h"
#include "barcode/twod/two_d_symbologies.h"
#include "platform/gdi/color.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"
#include "render/barcode/printer_barcode.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// Printer units of one 0.01 mm.
float unitsPerHundredthMm() {
  const OutputResolution& r = outputResolution();
  return r.pixelDriver && r.pixelDriverDpi > 0 ? static_cast<float>(r.pixelDriverDpi / 2540.0) : 1.0f;
}

}  // namespace

void drawTextStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                  const std::string& text) {
  const auto& settings = object.text;
  document::FontSpec font = settings.font;
  if (settings.fontSize > 0.0f) font.size = static_cast<std::int32_t>(std::lround(settings.fontSize));
  font.escapement = settings.rotation * 10;
  DeviceLinearTarget target(dc, printerUnitsPerPoint());
  target.setFont(font);
  target.setTextColor(static_cast<WinColor>(settings.textColour));
  if (static_cast<gdi::Rgb>(settings.backgroundColour) != gdi::kNoColor) {
    dc.setBkMode(gdi::BkMode::Opaque);
    dc.setBkColor(static_cast<gdi::Rgb>(settings.backgroundColour));
  }
  const gdi::Rect r = box.normalised();
  target.writeText(r.left, r.top, text);
}

void drawBarcodeStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                     const std::string& text, int objectIndex) {
  const auto& settings = object.barcode;
  PrinterRenderer printer(dc);
  printer.setBarcodeParameters(settings, text);
  SymbolBox symbol{static_cast<float>(box.x1), static_cast<float>(box.y1), static_cast<float>(box.x2),
                   static_cast<float>(box.y2)};
  printer.drawLinearBarcode(symbol, symbolOptionsFrom(settings, objectIndex));
}

bool drawCode2DStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                    const std::string& text) {
  const auto& settings = object.code2d;
  if (settings.symbology != barcode::kQrCode && settings.symbology != barcode::kGs1QrCode) return false;
  barcode::QrCodeOptions options;
  options.errorLevel = settings.qr.errorLevel;
  options.version = settings.qr.version;
  options.startModeCode = settings.qr.startMode == 0 ? barcode::kQrStartAuto : settings.qr.startMode;
  options.mask = settings.qr.mask;
  options.utf8Flag = settings.qr.utf8;
  int side = 0;
  barcode::ModuleMatrix matrix;
  if (!barcode::encodeQrCode(text, options, side, matrix)) return false;
  barcode::SymbolPlacement placement;
  placement.moduleMils = settings.moduleSize > 0.0f ? settings.moduleSize : 10.0f;
  placement.zoom = unitsPerHundredthMm();
  placement.rotation = settings.rotation;
  const gdi::Rect r = box.normalised();
  placement.x1 = static_cast<float>(r.left);
  placement.y1 = static_cast<float>(r.top);
  placement.x2 = static_cast<float>(r.right);
  placement.y2 = static_cast<float>(r.bottom);
  placement.barColor = static_cast<barcode::WinColor>(settings.moduleColour);
  placement.background = static_cast<barcode::WinColor>(settings.backgroundColour);
  barcode::DeviceSymbolCanvas canvas(dc);
  barcode::drawModuleMatrix(canvas, matrix, side, placement);
  return true;
}

}  // namespace qb::render
