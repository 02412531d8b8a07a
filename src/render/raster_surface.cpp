#include "render/raster_surface.h"

#include <cmath>

#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "render/barcode/multicolour.h"
#include "render/barcode/output_units.h"
#include "render/device_text.h"

namespace qb::render {

using namespace platform::gdi;
using platform::truncToInt;

namespace {

constexpr int kDefaultRoughness = 4;

// Width units of the element characters, 0 for the marks of no width and
// -1 for characters that repeat the element before them.
int widthUnits(char c) {
  switch (c) {
    case '0':
    case '5':
    case 'A':
      return 1;
    case '1':
    case '6':
    case 'B':
      return 2;
    case '2':
    case '7':
    case 'C':
      return 3;
    case '3':
    case '8':
    case 'D':
      return 4;
    case 'x':
    case 'y':
      return 0;
    default:
      return -1;
  }
}

}  // namespace

void RasterSurface::drawSpacedText(std::string_view text, int32_t available, int32_t natural, float x,
                                   float y, int32_t escapement, int32_t offset) {
  RasterDc* context = dc();
  if (!context) return;
  // The spread goes between the clusters the font sets, so a joined or
  // stacked script keeps its shapes.
  const int n = static_cast<int>(context->textClusters(text).size());
  const double gap = n >= 2 ? truncToInt(static_cast<double>(available - natural) / (n - 1)) +
                                  static_cast<double>(barcodeText_.letterSpacing)
                            : 0.0;
  writeCharacters(
      *context, {text, barcodeText_.humanReadableColor, gap, 0, barcodeText_.multiColour, escapement, offset},
      {truncToInt(x), yOf(truncToInt(y))});
  textColor(context->textColor());
}

float RasterSurface::elementStringWidth(std::string_view elements) const {
  float total = 0;
  float last = 0;
  for (char c : elements) {
    const int units = widthUnits(c);
    if (units > 0) last = barcodeText_.elementWidths[units - 1];
    if (units != 0) total += last;
  }
  return total;
}

void RasterSurface::setTextFont(const TextFontChange& change) {
  FontSpec spec = currentFont();
  constexpr double kPointsPerInch = 72.0;
  const double pixelsPerPoint = outputResolution().dpi / kPointsPerInch;
  if (change.size) {
    // The surface's own size (points of its 96-dpi context), and the em the
    // printed page asks for at the output resolution: rounded once from the
    // label's points, not again from that size, which set the text up to a
    // pixel an em smaller than on the page.
    spec.size = truncToInt(platform::roundHalfAway(*change.size / 96.0 * outputResolution().dpi, 0));
    textEm_ = document::fontEmUnits(*change.size, pixelsPerPoint);
  }
  if (change.face) spec.face = *change.face;
  if (change.escapement) spec.escapement = *change.escapement;
  if (change.bold) spec.bold = *change.bold;
  if (change.italic) spec.italic = *change.italic;
  if (change.underline) spec.underline = *change.underline;
  if (change.strikeOut) spec.strikeOut = *change.strikeOut;
  if (textEm_ > 0 && unitMode() == 0) {
    fontAtEm(spec, textEm_);
  } else {
    font(&spec);
  }
}

void RasterSurface::applyDrawStyle(const DrawStyle& style) {
  textEm_ = 0;
  penStyle(style.penStyle.value_or(1));
  drawMode(style.drawMode.value_or(12));
  penWidth(style.penWidthMm ? toOutputPixels(outputResolution(), *style.penWidthMm * 100) : 0);
  penColor(style.penColor.value_or(0));
  fillColor(style.fillColor.value_or(0));
  textColor(style.textColor.value_or(0));
  textBackColor(style.textBackColor.value_or(kNoColor));
  FontSpec spec;
  if (style.font) {
    spec = *style.font;
    spec.size = truncToInt(spec.size / 96.0 * outputResolution().dpi);
  } else {
    spec.size = truncToInt(outputResolution().dpi * 0.09375);
  }
  font(&spec);
}

void RasterSurface::drawCurve(std::span<const CurvePoint> points, std::optional<double> roughness,
                              int32_t xOffset, int32_t yOffset) {
  // A roughness of 0 or less would ask for endless passes: it takes the
  // default.
  const double r = roughness && *roughness > 0 ? *roughness : kDefaultRoughness;
  const std::vector<CurvePoint> list = smoothedCurve(points, r);
  const std::vector<int32_t> pixels = pointsToPixels(list, xOffset, yOffset);
  for (size_t i = 0; i + 3 < pixels.size(); i += 2)
    drawLine(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

std::vector<int32_t> RasterSurface::pointsToPixels(std::span<const CurvePoint> points, int32_t xOffset,
                                                   int32_t yOffset) const {
  const OutputResolution& r = outputResolution();
  std::vector<int32_t> out;
  out.reserve(points.size() * 2);
  for (const CurvePoint& p : points) {
    out.push_back(toOutputPixels(r, p.x + xOffset));
    out.push_back(toOutputPixels(r, p.y + yOffset));
  }
  return out;
}

std::vector<int32_t> RasterSurface::diamondPoints(float x1, float y1, float x2, float y2) {
  const int32_t mx = truncToInt(x1 + (x2 - x1) / 2.0);
  const int32_t my = truncToInt(y1 + (y2 - y1) / 2.0);
  return {mx, truncToInt(y1), truncToInt(x2), my, mx, truncToInt(y2), truncToInt(x1), my};
}

void RasterSurface::drawTextLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::string_view text,
                                 float spacing, float extraSpacing,
                                 const document::MultiColourSettings* multiColour) {
  RasterDc* context = dc();
  if (!context) return;
  const int32_t escapement = currentFont().escapement;
  Point at{x1, y1};
  if (unitMode() == 0) {
    if (escapement == 900)
      at = {x1, y2};
    else if (escapement == 1800)
      at = {x2, y2};
    else if (escapement == 2700)
      at = {x2, y1};
  } else {
    // The same corners with y negated on the y-up units.
    if (escapement == 0)
      at = {x1, -y1};
    else if (escapement == 900)
      at = {x1, -y2};
    else if (escapement == 1800)
      at = {x2, -y2};
    else if (escapement == 2700)
      at = {x2, -y1};
  }
  context->setBkMode(BkMode::Transparent);
  writeCharacters(*context, {text, textColor(), spacing, extraSpacing, multiColour, escapement}, at);
  // The surface keeps the colour of the last character, as the context does.
  textColor(context->textColor());
}

}  // namespace qb::render
