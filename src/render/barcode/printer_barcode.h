#pragma once
// Linear barcodes on a printer page, in printer units: printer dots when the
// label uses the pixel driver, otherwise 0.01 mm. The layout is the one of
// every output, with the printer rules.

#include "document/barcode_settings.h"
#include "platform/gdi/device/device_context.h"
#include "render/barcode/device_linear_target.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_units.h"

namespace qb::render {

class PrinterRenderer {
 public:
  // `page` draws in printer units (the caller has set its mapping).
  explicit PrinterRenderer(platform::gdi::DeviceContext& page);

  void setBarcodeParameters(const document::BarcodeSettings& settings, std::string dataText);
  // Draws from (x1, y1) of the box; returns the symbol's length.
  float drawLinearBarcode(SymbolBox box, const LinearSymbolOptions& options);

  LinearSymbolRenderer& renderer() { return renderer_; }

 private:
  DeviceLinearTarget target_;
  LinearSymbolRenderer renderer_;
};

// Logical units of one point on a printer page: dots with the pixel driver,
// else 0.01 mm.
double printerUnitsPerPoint(const OutputResolution& r);

}  // namespace qb::render
