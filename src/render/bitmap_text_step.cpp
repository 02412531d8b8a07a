#include "render/bitmap_text_step.h"

#include "platform/numbers.h"
#include "render/barcode/output_units.h"
#include "render/device_text.h"
#include "render/text_metrics.h"
#include "render/text_object_line.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// The object's font, spacings and area in output pixels.
struct PixelLine {
  document::FontSpec font;
  std::int32_t charWidth = 0, lineHeight = 0;
  float spacing = 0, extra = 0;
  std::int32_t area = 0;
};

PixelLine pixelLineOf(const OutputResolution& r, const document::TextSettings& settings,
                      const TextObjectFont& f, float extra100) {
  PixelLine p;
  p.font = f.font;
  p.font.escapement = escapementForRotation(settings.rotation, 0);
  p.charWidth = toOutputPixels(r, f.charWidth);
  p.lineHeight = toOutputPixels(r, f.lineHeight);
  p.spacing = static_cast<float>(toOutputPixels(r, letterSpacingOf(settings)));
  p.extra = static_cast<float>(toOutputPixels(r, extra100));
  p.area = toOutputPixels(r, settings.areaWidth);
  return p;
}

TextLinePlacement pixelPlacement(const OutputResolution& r, const document::LabelObject& object, float labelX,
                                 float labelY) {
  TextLinePlacement p;
  p.x1 = toOutputPixels(r, object.points[0].x + double{labelX});
  p.y1 = toOutputPixels(r, object.points[0].y + double{labelY});
  p.x2 = toOutputPixels(r, object.points[1].x + double{labelX});
  p.y2 = toOutputPixels(r, object.points[1].y + double{labelY});
  p.place = [](double v, bool) { return platform::truncToInt(v); };
  p.length = [](double v) { return platform::truncToInt(v); };
  return p;
}

}  // namespace

void drawTextBitmap(RasterSurface& page, const document::LabelObject& object, float labelX, float labelY,
                    const std::string& content, const DrawingRun& run) {
  const OutputResolution& r = page.outputResolution();
  const document::TextSettings& settings = object.text();
  DrawStyle style;
  style.filled = true;
  style.fillColor = static_cast<Rgb>(settings.backgroundColour);
  style.textColor = static_cast<Rgb>(settings.textColour);
  style.textBackColor = static_cast<Rgb>(settings.backgroundColour);
  page.applyDrawStyle(style);
  const std::string text =
      page.dc() ? displayedText(settings, content, page.dc()->caps()) : displayedText(settings, content);
  TextObjectFont f = textObjectFont(settings);
  float extra100 = settings.extraSpacing;
  PixelLine line = pixelLineOf(r, settings, f, extra100);
  // The text's length as every output lays it out (measured in the label's
  // unit, as the printer's text step does), so that the images hold the
  // line the PDF and the canvas show; the page's own glyphs are spread over it.
  std::int32_t width = toOutputPixels(r, measureTextWidth(f.font, text, f.charWidth, f.lineHeight,
                                                          letterSpacingOf(settings), f.face, extra100));
  std::optional<double> offset;
  if (textNeedsFit(settings.widthLock, width, line.area)) {
    width = line.area;
    const std::int32_t inset = fitTextObjectFont(settings, text, f, extra100, run.fits);
    line = pixelLineOf(r, settings, f, extra100);
    offset = toOutputPixels(r, inset);
  }
  const bool alongX = settings.rotation == 0 || settings.rotation == 180;
  const float stored =
      alongX ? object.points[1].x - object.points[0].x : object.points[1].y - object.points[0].y;
  TextLineRequest request = textLineRequest(settings, text, f, width, line.area, toOutputPixels(r, stored));
  request.fitOffset = offset;
  const TextLineBox layout = layoutTextLine(request, pixelPlacement(r, object, labelX, labelY));
  const gdi::Rect& b = layout.box;
  if (static_cast<Rgb>(settings.backgroundColour) != gdi::kNoColor)
    page.fillRect(b.left, b.top, b.right, b.bottom);
  page.selectFont(line.font, line.charWidth, line.lineHeight, f.face);
  const float extra = page.fitCharacterSpacing(text, static_cast<float>(width), line.spacing) +
                      static_cast<float>(layout.gap);
  page.drawTextLine(b.left, b.top, b.right, b.bottom, text, line.spacing, extra, &settings.multiColour);
}

}  // namespace qb::render
