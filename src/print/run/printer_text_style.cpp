#include "print/run/printer_text_style.h"

#include "platform/gdi/objects/color.h"

namespace qb::print {

void applyPrinterTextStyle(render::VectorSurface& surface, const render::CanvasDrawStyleChange& style,
                           const render::OutputResolution& units) {
  surface.penStyle(style.penStyle.value_or(1));
  surface.drawMode(style.drawMode.value_or(12));
  surface.penWidth(render::toPixelDriverDots(units, static_cast<float>(style.penWidth.value_or(0.0) * 100)));
  surface.penColor(style.penColor.value_or(0));
  surface.brushStyle(style.brushStyle.value_or(1));
  surface.brushColor(style.brushColor.value_or(0xFFFFFF));
  surface.textColor(style.textColor.value_or(0));
  surface.textBackColor(style.textBackColor.value_or(platform::gdi::kNoColor));
  const document::FontSpec font = style.font.value_or(document::FontSpec{});
  surface.font(&font);
}

}  // namespace qb::print
