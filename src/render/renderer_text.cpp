#include "render/renderer_text.h"

#include <cmath>
#include <optional>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/color.h"
#include "platform/numbers.h"
#include "render/barcode/output_units.h"
#include "render/device_text.h"
#include "render/renderer_text_picture.h"
#include "render/text_metrics.h"
#include "render/text_object_line.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

TextLinePlacement printerPlacement(const OutputResolution& r, const document::LabelObject& object,
                                   LabelOrigin origin) {
  TextLinePlacement p;
  p.x1 = object.points[0].x;
  p.y1 = object.points[0].y;
  p.x2 = object.points[1].x;
  p.y2 = object.points[1].y;
  p.place = [r, origin](double v, bool vertical) {
    return vertical ? toPixelDriverDots(r, static_cast<float>(v + origin.y)) + origin.dy
                    : toPixelDriverDots(r, static_cast<float>(v + origin.x)) + origin.dx;
  };
  p.length = [r](double v) { return toPixelDriverDots(r, static_cast<float>(v)); };
  return p;
}

// The text written straight on the printer, its glyph widths spread to the
// measured width.
void writeOnPrinter(gdi::DeviceContext& dc, const document::TextSettings& settings,
                    const PrintedTextLine& line) {
  const gdi::Rect& b = line.layout.box;
  const auto background = static_cast<gdi::Rgb>(settings.backgroundColour);
  if (background != gdi::kNoColor) dc.fillRect(b, gdi::Brush::solid(background));
  // The page runs y down: the origin is given with y negated and comes back
  // as the box corner the text starts from.
  document::FontSpec font = line.font.font;
  font.escapement = escapementForRotation(settings.rotation, settings.font.escapement);
  const double extra =
      fitCharacterSpacing(line.text, line.font.font, platform::truncToInt(line.width), line.font.charWidth,
                          line.font.lineHeight, line.spacing, line.font.face, &dc) +
      line.layout.gap;
  DeviceTextRequest request;
  request.font = font;
  request.face = line.font.face;
  request.text = line.text;
  request.defaultColor = static_cast<gdi::Rgb>(settings.textColour);
  const OutputResolution& r = dc.outputResolution();
  request.charWidth = toPixelDriverDots(r, static_cast<float>(line.font.charWidth));
  request.lineHeight = toPixelDriverDots(r, static_cast<float>(line.font.lineHeight));
  request.letterSpacing = toPixelDriverDots(r, line.spacing);
  request.extraSpacing = toPixelDriverDots(r, static_cast<float>(extra));
  request.multiColour = &settings.multiColour;
  drawTextOnDc(dc, request, rotatedTextOrigin(b.left, -b.top, b.right, -b.bottom, settings.rotation * 10));
}

}  // namespace

void drawTextStep(gdi::DeviceContext& dc, const document::LabelObject& object, LabelOrigin origin,
                  const std::string& text, const DrawingRun& run) {
  const document::TextSettings& settings = object.text();
  PrintedTextLine line;
  line.text = displayedText(settings, text, dc.caps());
  line.font = textObjectFont(settings);
  line.spacing = letterSpacingOf(settings);
  float extra = settings.extraSpacing;
  line.width = measureTextWidth(line.font.font, line.text, line.font.charWidth, line.font.lineHeight,
                                line.spacing, line.font.face, extra);
  std::optional<double> offset;
  if (textNeedsFit(settings.widthLock, line.width, settings.areaWidth)) {
    offset = fitTextObjectFont(settings, line.text, line.font, extra, run.fits);
    line.width = std::trunc(settings.areaWidth);
  }
  const double boxLength = settings.rotation == 0 || settings.rotation == 180
                               ? object.points[1].x - object.points[0].x
                               : object.points[1].y - object.points[0].y;
  TextLineRequest request =
      textLineRequest(settings, line.text, line.font, line.width, settings.areaWidth, boxLength);
  request.fitOffset = offset;
  line.layout = layoutTextLine(request, printerPlacement(dc.outputResolution(), object, origin));
  if (settings.printAsPicture == 1)
    printTextAsPicture(dc, settings, line);
  else
    writeOnPrinter(dc, settings, line);
}

}  // namespace qb::render
