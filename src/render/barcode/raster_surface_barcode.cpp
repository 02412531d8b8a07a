#include "render/barcode/raster_surface_barcode.h"

#include <algorithm>

#include "platform/numbers.h"
#include "render/barcode/output_rules.h"

namespace qb::render {

namespace {

// The raster rules at the surface's resolution as it is now, laid out for
// the stretch the drawing gets.
LinearOutputRules stretchedRules(const OutputResolution& r, double stretchAlong) {
  LinearOutputRules rules = rasterRules(r);
  rules.stretchAlong = stretchAlong;
  return rules;
}

}  // namespace

void RasterSurfaceLinearTarget::fillRect(int x1, int y1, int x2, int y2) {
  if (ink_ == LinearInk::Text) return;
  surface_.fillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void RasterSurfaceLinearTarget::setFont(const document::FontSpec& font) {
  TextFontChange change;
  change.size = font.size;
  change.face = font.face;
  change.escapement = font.escapement;
  change.bold = font.bold;
  change.italic = font.italic;
  change.underline = font.underline;
  change.strikeOut = font.strikeOut;
  surface_.setTextFont(change);
}

void RasterSurfaceLinearTarget::writeClusters(std::string_view gbk,
                                              const platform::gdi::TextOutOptions& placed) {
  if (ink_ == LinearInk::Bars) return;
  surface_.textOutClusters(gbk, placed);
  // The surface keeps the colour of the last cluster, as the context does.
  if (!placed.clusterColours.empty()) surface_.textColor(placed.clusterColours.back());
}

RasterSurfaceBarcode::RasterSurfaceBarcode(RasterSurface& surface, RasterBarcodeDrawing drawing)
    : surface_(surface),
      target_(surface, drawing.ink),
      stretchAlong_(drawing.stretchAlong),
      renderer_(stretchedRules(surface.outputResolution(), drawing.stretchAlong)) {
  renderer_.setTarget(&target_);
}

void RasterSurfaceBarcode::setBarcodeParameters(const document::BarcodeSettings& settings,
                                                std::string dataText) {
  const OutputResolution& r = surface_.outputResolution();
  renderer_.setRules(stretchedRules(r, stretchAlong_));
  renderer_.setStyle(outputStyle(settings, std::move(dataText), OutputKind::Raster, r));
}

float RasterSurfaceBarcode::drawLinearBarcode(SymbolBox box, const LinearSymbolOptions& options) {
  const float width = renderer_.draw(box, options);
  // What the surface's own spaced-text writer reads for this barcode.
  BarcodeTextParameters& text = surface_.barcodeText();
  text.elementWidths = renderer_.widths();
  text.letterSpacing = renderer_.style().letterSpacing;
  text.humanReadableColor = renderer_.style().textColor;
  return width;
}

void RasterSurfaceBarcode::measureLinearBarcode(SymbolBox box, const LinearSymbolOptions& options, int& width,
                                                int& height) {
  const SymbolBox measured = renderer_.measure(box, options);
  width = platform::truncToInt(measured.x2 - measured.x1);
  height = platform::truncToInt(measured.y2 - measured.y1);
}

}  // namespace qb::render
