#include "render/bitmap_renderer_steps.h"

#include <cmath>

#include "platform/numbers.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/raster_surface_barcode.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/drawing_state.h"

namespace qb::render {

namespace {

using document::ObjectType;

int whole(float value) { return platform::truncToInt(value); }

DrawStyle outlineStyle(int penStyle, float widthMm, int colour, int fillColour) {
  DrawStyle style;
  style.penStyle = penStyle;
  // Patterned pens are one pixel wide whatever width is stored.
  style.penWidthMm = penStyle == 1 ? widthMm : 0.0;
  style.penColor = static_cast<Rgb>(colour);
  style.filled = static_cast<Rgb>(fillColour) != platform::gdi::kNoColor;
  style.fillColor = static_cast<Rgb>(fillColour);
  return style;
}

}  // namespace

void drawLineBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box) {
  const auto& line = object.line;
  page.applyDrawStyle(
      outlineStyle(line.penStyle, line.width, line.colour, static_cast<int>(platform::gdi::kNoColor)));
  page.drawLine(whole(box.x1), whole(box.y1), whole(box.x2), whole(box.y2));
}

void drawShapeBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box) {
  const int x1 = whole(box.x1), y1 = whole(box.y1), x2 = whole(box.x2), y2 = whole(box.y2);
  switch (static_cast<ObjectType>(object.objectType)) {
    case ObjectType::Circle: {
      const auto& s = object.circle;
      page.applyDrawStyle(outlineStyle(s.penStyle, s.borderWidth, s.borderColour, s.fillColour));
      page.drawEllipse(x1, y1, x2, y2, static_cast<Rgb>(s.fillColour) != platform::gdi::kNoColor);
      break;
    }
    case ObjectType::Rectangle: {
      const auto& s = object.rectangle;
      page.applyDrawStyle(outlineStyle(s.penStyle, s.borderWidth, s.borderColour, s.fillColour));
      const bool filled = static_cast<Rgb>(s.fillColour) != platform::gdi::kNoColor;
      if (s.rounded != 0)
        page.drawRoundRect(x1, y1, x2, y2, toOutputPixels(s.cornerWidth * 100.0),
                           toOutputPixels(s.cornerHeight * 100.0), filled);
      else
        page.drawRectangle(x1, y1, x2, y2, filled);
      break;
    }
    case ObjectType::Diamond: {
      const auto& s = object.diamond;
      page.applyDrawStyle(outlineStyle(s.penStyle, s.borderWidth, s.borderColour, s.fillColour));
      const std::vector<int32_t> points = RasterSurface::diamondPoints(box.x1, box.y1, box.x2, box.y2);
      page.drawPolygon(points, 4);
      break;
    }
    default:
      break;
  }
}

void drawTextBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                    const std::string& text) {
  const auto& settings = object.text;
  DrawStyle style;
  style.font = settings.font;
  if (settings.fontSize > 0.0f) style.font->size = static_cast<std::int32_t>(std::lround(settings.fontSize));
  style.font->escapement = settings.rotation * 10;
  style.textColor = static_cast<Rgb>(settings.textColour);
  style.textBackColor = static_cast<Rgb>(settings.backgroundColour);
  page.applyDrawStyle(style);
  page.textOut(whole(std::min(box.x1, box.x2)), whole(std::min(box.y1, box.y2)), text);
}

void drawBarcodeBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                       const std::string& text, int objectIndex) {
  // The bars are filled without an outline, whatever the object before set.
  DrawStyle bars;
  bars.penStyle = 0;
  page.applyDrawStyle(bars);
  RasterSurfaceBarcode barcode(page);
  barcode.setBarcodeParameters(object.barcode, text);
  barcode.drawLinearBarcode({box.x1, box.y1, box.x2, box.y2}, symbolOptionsFrom(object.barcode, objectIndex));
}

bool drawCode2DBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                      const std::string& text) {
  const auto& settings = object.code2d;
  const std::optional<EncodedSymbol> symbol = encodeCode2D(settings, text);
  if (!symbol) return false;
  RasterSymbolStyle style;
  style.moduleMils = settings.moduleSize > 0.0f ? settings.moduleSize : 10.0f;
  style.rotation = settings.rotation;
  style.barColor = static_cast<WinColor>(settings.moduleColour);
  style.background = static_cast<WinColor>(settings.backgroundColour);
  style.multiColour = &settings.multiColour;
  drawRasterSymbol(page, *symbol, {box.x1, box.y1, box.x2, box.y2}, style);
  return true;
}

}  // namespace qb::render
