// Fonts, text colours, measuring and writing of the raster surface.

#include <cmath>

#include "platform/gdi/fonts/font_families.h"
#include "render/raster_surface_base.h"
#include "render/text_metrics.h"

namespace qb::render {

using namespace platform::gdi;

namespace {

// Logical units per inch of the fixed units (0.1 mm … twips).
constexpr int32_t kUnitsPerInch[] = {254, 2540, 100, 1000, 1440};

}  // namespace

FontSpec RasterSurfaceBase::font(const FontSpec* spec) {
  RasterDc* context = dc();
  if (!spec || !context) return fontSpec_;
  const int32_t k = unitMode_ == 0 ? context->caps().logPixelsY : kUnitsPerInch[unitMode_ - 1];
  return fontAtEm(*spec, mulDiv(document::drawableFontSize(spec->size), k, 72));
}

FontSpec RasterSurfaceBase::fontAtEm(const FontSpec& spec, int32_t em) {
  RasterDc* context = dc();
  if (!context) return fontSpec_;
  // The described family when the face is installed; otherwise the
  // standard interface font draws it and the stored face stays as designed.
  const std::optional<LogFontRecord> family = findInstalledFont(spec.face);
  const LogFontRecord start = family.value_or(iconTitleFont());
  LogFontRecord request = start;
  request.height = -em;
  request.width = 0;
  applyFontStyle(spec, request);
  request.charSet = 1;
  request.outPrecision = 3;
  context->selectFont(request);
  const int32_t extra = unitMode_ == 0 ? (start.pitchAndFamily & 0x0F) : 0;
  lineHeight_ = context->textMetrics().height + extra;
  fontSpec_ = spec;
  return fontSpec_;
}

bool RasterSurfaceBase::selectFont(const FontSpec& spec, int32_t width, int32_t height,
                                   const FontFaceDetails& face) {
  RasterDc* context = dc();
  if (!context) return false;
  LogFontRecord request;
  request.width = width;
  request.height = height;
  applyFontStyle(spec, request);
  applyFaceDetails(face, request);
  context->selectFont(request);
  fontSpec_ = spec;
  return true;
}

Rgb RasterSurfaceBase::textColor(std::optional<Rgb> color) {
  if (color) {
    textColor_ = *color;
    if (dc()) dc()->setTextColor(*color);
  }
  return textColor_;
}

Rgb RasterSurfaceBase::textBackColor(std::optional<Rgb> color) {
  if (color) {
    textBackColor_ = *color;
    if (RasterDc* context = dc()) {
      const bool transparent = *color == kNoColor;
      context->setBkMode(transparent ? BkMode::Transparent : BkMode::Opaque);
      context->setBkColor(transparent ? textColor_ : *color);
    }
  }
  return textBackColor_;
}

int32_t RasterSurfaceBase::characterExtra(std::optional<int32_t> extra) {
  RasterDc* context = dc();
  if (!context) return -1;
  if (extra) {
    characterExtra_ = *extra;
    context->setTextCharacterExtra(*extra);
  }
  return context->textCharacterExtra();
}

int32_t RasterSurfaceBase::textWidth(std::string_view text) const {
  return dc() ? dc()->textExtent(text).cx : 0;
}

Size RasterSurfaceBase::textExtent(std::string_view text) const {
  return dc() ? dc()->textExtent(text) : Size{};
}

int32_t RasterSurfaceBase::textHeight(std::string_view text) const {
  if (!dc() || text.empty()) return lineHeight_;
  return dc()->textExtent(text).cy;
}

void RasterSurfaceBase::setTextPosition(std::optional<int32_t> x, std::optional<int32_t> y) {
  if (x) textPosition_.x = *x;
  if (y) textPosition_.y = *y;
}

void RasterSurfaceBase::newLine() {
  if (textPosition_.y + lineHeight_ < logicalHeight_ - 1e-7) {
    textPosition_.x = 0;
    textPosition_.y += lineHeight_;
  }
}

void RasterSurfaceBase::writeClippedLine(Point at, std::string_view line) {
  if (!dc()) return;
  TextOutOptions options;
  options.clip = rectOf(0, 0, logicalWidth_, logicalHeight_);
  dc()->textOut({at.x, yOf(at.y)}, line, options);
}

void RasterSurfaceBase::writeLine(std::string_view text) {
  for (const std::string& line : splitLines(text)) {
    writeClippedLine(textPosition_, line);
    textPosition_.x = 0;
    textPosition_.y += lineHeight_;
  }
}

void RasterSurfaceBase::writeText(std::string_view text) {
  bool first = true;
  for (const std::string& line : splitLines(text)) {
    if (!first) {
      textPosition_.x = 0;
      textPosition_.y += lineHeight_;
    }
    first = false;
    writeClippedLine(textPosition_, line);
    textPosition_.x = std::min(textPosition_.x + textWidth(line), logicalWidth_);
  }
}

void RasterSurfaceBase::writeLines(std::optional<int32_t> x, std::optional<int32_t> y,
                                   std::string_view text) {
  Point at{x.value_or(textPosition_.x), y.value_or(textPosition_.y)};
  for (const std::string& line : splitLines(text)) {
    writeClippedLine(at, line);
    at.y += lineHeight_;
  }
}

void RasterSurfaceBase::textOut(std::optional<int32_t> x, std::optional<int32_t> y, std::string_view text) {
  if (!dc()) return;
  dc()->textOut({x.value_or(textPosition_.x), yOf(y.value_or(textPosition_.y))}, text);
}

std::vector<TextCluster> RasterSurfaceBase::textClusters(std::string_view text) const {
  return dc() ? dc()->textClusters(text) : std::vector<TextCluster>{};
}

void RasterSurfaceBase::textOutClusters(std::string_view text, TextOutOptions placed) {
  if (!dc() || placed.clusterOrigins.empty()) return;
  for (Point& origin : placed.clusterOrigins) origin.y = yOf(origin.y);
  dc()->textOut(placed.clusterOrigins.front(), text, placed);
}

int32_t RasterSurfaceBase::spacedTextWidth(std::string_view text, float spacingA, float spacingB) const {
  if (!dc()) return 0;
  return spacedWidthOn(*dc(), text, static_cast<double>(spacingA) + spacingB, fontSpec_.italic == 1);
}

float RasterSurfaceBase::fitCharacterSpacing(std::string_view text, float boxWidth, float spacing) const {
  if (!dc()) return 0;
  if (fontSpec_.italic == 1) boxWidth = static_cast<float>(boxWidth - dc()->textExtent("A").cx / 3.0);
  return static_cast<float>(gapToFill(*dc(), text, boxWidth, spacing));
}

}  // namespace qb::render
