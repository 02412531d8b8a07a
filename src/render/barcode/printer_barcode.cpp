#include "render/barcode/printer_barcode.h"

#include "render/barcode/output_rules.h"
#include "render/barcode/output_units.h"

namespace qb::render {

double printerUnitsPerPoint() {
  const OutputResolution& r = outputResolution();
  return r.pixelDriver ? r.pixelDriverDpi / 72.0 : kHundredthsMmPerPoint;
}

PrinterRenderer::PrinterRenderer(platform::gdi::DeviceContext& page)
    : target_(page, printerUnitsPerPoint()), renderer_(printerRules()) {
  renderer_.setTarget(&target_);
}

void PrinterRenderer::setBarcodeParameters(const document::BarcodeSettings& settings, std::string dataText) {
  renderer_.setRules(printerRules());
  renderer_.setStyle(outputStyle(settings, std::move(dataText), OutputKind::Printer));
}

float PrinterRenderer::drawLinearBarcode(SymbolBox box, const LinearSymbolOptions& options) {
  return renderer_.draw(box, options);
}

}  // namespace qb::render
