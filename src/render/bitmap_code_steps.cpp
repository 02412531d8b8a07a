#include "render/bitmap_code_steps.h"

#include <algorithm>
#include <optional>

#include "barcode/twod/symbol_boxes.h"
#include "platform/numbers.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/barcode_width_lock.h"
#include "render/barcode/code2d_caption.h"
#include "render/barcode/raster_surface_barcode.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/scratch_bitmap.h"

namespace qb::render {

namespace {

using platform::truncToInt;

// The pixels between two sides cut toward zero. The sides of a box far off
// the page saturate, so the difference is taken in double, where it cannot
// overflow.
int32_t cutExtent(float from, float to) { return truncToInt(double(truncToInt(to)) - truncToInt(from)); }

// The page rectangle of a box, its sides cut toward zero.
ScratchPlacement placementOf(const PixelBox& box, int naturalWidth, int naturalHeight) {
  return {truncToInt(box.x1),        truncToInt(box.y1), cutExtent(box.x1, box.x2),
          cutExtent(box.y1, box.y2), naturalWidth,       naturalHeight};
}

// The bars are filled without an outline, whatever the object before set.
void applyBarStyle(RasterSurface& surface) {
  DrawStyle bars;
  bars.penStyle = 0;
  surface.applyDrawStyle(bars);
}

// A stored module size of 0 draws 10-mil modules.
RasterSymbolStyle symbolStyleOf(const document::Code2DSettings& settings) {
  RasterSymbolStyle style;
  style.moduleMils = settings.moduleSize > 0.0f ? settings.moduleSize : 10.0f;
  style.rotation = settings.rotation;
  style.barColor = static_cast<WinColor>(settings.moduleColour);
  style.background = static_cast<WinColor>(settings.backgroundColour);
  style.multiColour = &settings.multiColour;
  return style;
}

// The page area a symbol of `width` x `height` pixels covers drawn into the
// box: the box, and past it the symbol where it is larger.
PixelBox symbolArea(const PixelBox& box, int width, int height, int rotation) {
  PixelBox symbol = box;
  barcode::anchorSymbolBox(rotation, static_cast<float>(width), static_cast<float>(height), symbol.x1,
                           symbol.y1, symbol.x2, symbol.y2);
  return {std::min(box.x1, symbol.x1), std::min(box.y1, symbol.y1), std::max(box.x2, symbol.x2),
          std::max(box.y2, symbol.y2)};
}

// How much the placement stretches the scratch along a symbol of `rotation`.
double stretchAlong(const ScratchPlacement& p, int rotation) {
  const bool horizontal = rotation == 0 || rotation == 180;
  const int natural = horizontal ? p.naturalWidth : p.naturalHeight;
  return natural > 0 ? double(horizontal ? p.width : p.height) / natural : 1.0;
}

}  // namespace

void drawBarcodeBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                       const std::string& text, CodeWay way) {
  const auto& settings = object.barcode();
  applyBarStyle(page);
  RasterSurfaceBarcode barcode(page);
  barcode.setBarcodeParameters(settings, text);
  LinearSymbolOptions options = symbolOptionsFrom(settings);
  SymbolBox symbol{box.x1, box.y1, box.x2, box.y2};
  lockBarcodeWidthAndPosition(barcode.renderer(), LockDevice::Bitmap, page.outputResolution(), settings,
                              options, symbol);
  if (way == CodeWay::Direct) {
    barcode.drawLinearBarcode(symbol, options);
    return;
  }
  int width = 0, height = 0;
  barcode.measureLinearBarcode(symbol, options, width, height);
  const PixelBox locked{symbol.x1, symbol.y1, symbol.x2, symbol.y2};
  const ScratchPlacement placement = placementOf(locked, width, height);
  // The bars are stretched from their whole-pixel modules into the box; the
  // text under them is written on the page at its own size where the
  // stretched bars put it: stretched with them, it came out narrower or
  // wider than the printed page's.
  const bool drawn = drawThroughScratch(page, placement, [&](RasterSurface& scratch) {
    applyBarStyle(scratch);
    RasterSurfaceBarcode bars(scratch, {.ink = LinearInk::Bars});
    bars.setBarcodeParameters(settings, text);
    bars.drawLinearBarcode({0, 0, static_cast<float>(width), static_cast<float>(height)}, options);
  });
  if (!drawn || settings.showText != 1) return;
  RasterSurfaceBarcode written(
      page, {.ink = LinearInk::Text, .stretchAlong = stretchAlong(placement, settings.rotation)});
  written.setBarcodeParameters(settings, text);
  written.drawLinearBarcode(symbol, options);
}

bool drawCode2DBitmap(RasterSurface& page, const document::LabelObject& object, PixelBox& box,
                      const std::string& text, CodeWay way) {
  const auto& settings = object.code2d();
  // A box stored from its far corner is the same box, as the printer takes it.
  box = {std::min(box.x1, box.x2), std::min(box.y1, box.y2), std::max(box.x1, box.x2),
         std::max(box.y1, box.y2)};
  // The caption is written whether or not the data made a symbol.
  const auto writeCaption = [&] {
    RasterSurfaceLinearTarget caption(page);
    drawCode2DObjectCaption(caption, settings, text, {box.x1, box.y1, box.x2, box.y2},
                            rasterCaptionUnits(page.outputResolution()));
  };
  DrawStyle modules;
  modules.fillColor = static_cast<Rgb>(settings.moduleColour);
  if (way == CodeWay::Direct) page.applyDrawStyle(modules);
  const std::optional<EncodedSymbol> symbol = encodeCode2D(settings, text);
  if (!symbol) {
    writeCaption();
    return false;
  }
  const RasterSymbolStyle style = symbolStyleOf(settings);
  int width = 0, height = 0;
  measureRasterSymbol(page.outputResolution(), *symbol, style.moduleMils, style.rotation, width, height);
  // With its caption a code keeps its natural size, and the caption goes
  // beside it; MaxiCode has no caption and keeps the designed box.
  if (settings.textSettings.show == 1 && symbol->kind != EncodedSymbol::Kind::MaxiCode) {
    box.x2 = box.x1 + static_cast<float>(width);
    box.y2 = box.y1 + static_cast<float>(height);
  }
  if (way == CodeWay::Direct) {
    drawRasterSymbol(page, *symbol, {box.x1, box.y1, box.x2, box.y2}, style);
    writeCaption();
    return true;
  }
  // The scratch holds the box and the symbol at their own pixels, not
  // stretched: the symbol lies in the box as on the printed page, at its
  // natural size from the corner its rotation draws from.
  const PixelBox area = symbolArea(box, width, height, style.rotation);
  const int areaWidth = cutExtent(area.x1, area.x2);
  const int areaHeight = cutExtent(area.y1, area.y2);
  const SymbolBox inScratch{box.x1 - area.x1, box.y1 - area.y1, box.x2 - area.x1, box.y2 - area.y1};
  // The caption goes on the page before the scratch is placed over the box.
  const bool drawn =
      drawThroughScratch(page, placementOf(area, areaWidth, areaHeight), [&](RasterSurface& scratch) {
        scratch.applyDrawStyle(modules);
        drawRasterSymbol(scratch, *symbol, inScratch, style);
        writeCaption();
      });
  if (!drawn) writeCaption();
  return drawn;
}

}  // namespace qb::render
