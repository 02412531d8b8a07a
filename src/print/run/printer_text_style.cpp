// The drawing properties the print engine gives its printer.
#include "platform/gdi/objects/color.h"
#include "print/run/driver_resolution.h"
#include "print/run/print_engine.h"
#include "render/barcode/output_units.h"

namespace qb::print {

void PrintEngine::setPrinterTextStyle(const render::CanvasDrawStyleChange& style,
                                      render::VectorSurface* target) {
  render::VectorSurface& surface = target ? *target : printer_;
  surface.penStyle(style.penStyle.value_or(1));
  surface.drawMode(style.drawMode.value_or(12));
  surface.penWidth(
      render::toPixelDriverDots(designResolution(), static_cast<float>(style.penWidth.value_or(0.0) * 100)));
  surface.penColor(style.penColor.value_or(0));
  surface.brushStyle(style.brushStyle.value_or(1));
  surface.brushColor(style.brushColor.value_or(0xFFFFFF));
  surface.textColor(style.textColor.value_or(0));
  surface.textBackColor(style.textBackColor.value_or(platform::gdi::kNoColor));
  const document::FontSpec font = style.font.value_or(document::FontSpec{});
  surface.font(&font);
}

}  // namespace qb::print
