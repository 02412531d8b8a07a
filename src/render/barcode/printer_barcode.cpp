#include "render/barcode/printer_barcode.h"

#include "render/barcode/output_rules.h"
#include "render/barcode/output_units.h"

namespace qb::render {

double printerUnitsPerPoint(const OutputResolution& r) {
  return r.pixelDriver ? r.pixelDriverDpi / 72.0 : kHundredthsMmPerPoint;
}

PrinterRenderer::PrinterRenderer(platform::gdi::DeviceContext& page)
    : target_(page, printerUnitsPerPoint(page.outputResolution())),
      renderer_(printerRules(page.outputResolution())) {
  target_.setBarsOnDeviceGrid(true);
  renderer_.setTarget(&target_);
}

void PrinterRenderer::setBarcodeParameters(const document::BarcodeSettings& settings, std::string dataText) {
  const OutputResolution& r = target_.dc().outputResolution();
  renderer_.setRules(printerRules(r));
  renderer_.setStyle(outputStyle(settings, std::move(dataText), OutputKind::Printer, r));
}

float PrinterRenderer::drawLinearBarcode(SymbolBox box, const LinearSymbolOptions& options) {
  return renderer_.draw(box, options);
}

}  // namespace qb::render
