#include "render/renderer_text.h"

#include <cmath>

#include "platform/gdi/color.h"
#include "platform/gdi/mapping.h"
#include "render/barcode/device_linear_target.h"
#include "render/barcode/output_units.h"
#include "render/barcode/printer_barcode.h"
#include "render/text_area.h"
#include "render/text_fit.h"
#include "render/text_metrics.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// Where and how the text is written: its shift inside the area, and when a
// width lock fitted it, the fitted font and the inward offset (0.01 mm).
struct TextPlacement {
  std::int32_t shift = 0;
  bool fitted = false;
  std::int32_t offset = 0;
  TextFitState fit;
};

TextPlacement placeText(const document::TextSettings& settings, const FontSpec& font,
                        const std::string& text) {
  TextPlacement placement;
  if (settings.areaWidth <= 0.0f || text.empty()) return placement;
  const float spacing = settings.printAlignment == kAreaDistributed ? 0.0f : settings.letterSpacing * 100;
  const std::int32_t height =
      settings.lineHeight != 0 ? settings.lineHeight : measureFontMetrics(font.size, font).lineHeight;
  double width = measureTextWidth(font, text, settings.characterWidth, height, spacing, settings.faceDetails,
                                  settings.extraSpacing);
  const double area = std::trunc(settings.areaWidth);
  if ((settings.widthLock == kFitShrinkSize || settings.widthLock == kFitNarrow) &&
      width > settings.areaWidth + 1e-7) {
    TextFitRequest request{text,    static_cast<float>(area), font, settings.faceDetails,
                           spacing, settings.widthLock};
    placement.fit = {settings.extraSpacing, settings.characterWidth, height};
    placement.offset = fitTextToBox(request, placement.fit);
    placement.fitted = true;
    width = area;
  }
  placement.shift = placeTextInArea(settings.printAlignment, settings.areaWidth, width, countCharacters(text),
                                    toPixelDriverDots)
                        .shift;
  return placement;
}

}  // namespace

void drawTextStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                  const std::string& text) {
  const auto& settings = object.text;
  document::FontSpec font = settings.font;
  if (settings.fontSize > 0.0f) font.size = static_cast<std::int32_t>(std::lround(settings.fontSize));
  font.escapement = 0;
  const TextPlacement placement = placeText(settings, font, text);
  font.escapement = settings.rotation * 10;
  DeviceLinearTarget target(dc, printerUnitsPerPoint());
  target.setFont(font);
  if (placement.fitted)
    dc.selectFont(recordFromFace(font, settings.faceDetails, toPixelDriverDots(placement.fit.charWidth),
                                 toPixelDriverDots(placement.fit.lineHeight)));
  target.setTextColor(static_cast<WinColor>(settings.textColour));
  if (static_cast<gdi::Rgb>(settings.backgroundColour) != gdi::kNoColor) {
    dc.setBkMode(gdi::BkMode::Opaque);
    dc.setBkColor(static_cast<gdi::Rgb>(settings.backgroundColour));
  }
  gdi::Rect r = box.normalised();
  const std::int32_t offset = toPixelDriverDots(static_cast<float>(placement.offset));
  if (settings.rotation == 90 || settings.rotation == 270) {
    r.top += placement.shift;
    r.left += offset;
  } else {
    r.left += placement.shift;
    r.top += offset;
  }
  target.writeText(r.left, r.top, text);
}

}  // namespace qb::render
