#include "render/renderer_text.h"

#include "platform/gdi/color.h"
#include "platform/gdi/mapping.h"
#include "render/barcode/device_linear_target.h"
#include "render/barcode/output_units.h"
#include "render/barcode/printer_barcode.h"
#include "render/text_area.h"
#include "render/text_metrics.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// The text's shift along its direction inside the area, in printer units.
// Without an area there is nothing to align in.
std::int32_t areaShift(const document::TextSettings& settings, const FontSpec& font,
                       const std::string& text) {
  if (settings.areaWidth <= 0.0f || text.empty()) return 0;
  const float spacing = settings.printAlignment == kAreaDistributed ? 0.0f : settings.letterSpacing * 100;
  const std::int32_t height =
      settings.lineHeight != 0 ? settings.lineHeight : -gdi::mulDiv(font.size, 2540, 72);
  const double width = measureTextWidth(font, text, settings.characterWidth, height, spacing,
                                        settings.faceDetails, settings.extraSpacing);
  return placeTextInArea(settings.printAlignment, settings.areaWidth, width, countCharacters(text),
                         toPixelDriverDots)
      .shift;
}

}  // namespace

void drawTextStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                  const std::string& text) {
  const auto& settings = object.text;
  document::FontSpec font = settings.font;
  if (settings.fontSize > 0.0f) font.size = static_cast<std::int32_t>(std::lround(settings.fontSize));
  const std::int32_t shift = areaShift(settings, font, text);
  font.escapement = settings.rotation * 10;
  DeviceLinearTarget target(dc, printerUnitsPerPoint());
  target.setFont(font);
  target.setTextColor(static_cast<WinColor>(settings.textColour));
  if (static_cast<gdi::Rgb>(settings.backgroundColour) != gdi::kNoColor) {
    dc.setBkMode(gdi::BkMode::Opaque);
    dc.setBkColor(static_cast<gdi::Rgb>(settings.backgroundColour));
  }
  gdi::Rect r = box.normalised();
  if (settings.rotation == 90 || settings.rotation == 270)
    r.top += shift;
  else
    r.left += shift;
  target.writeText(r.left, r.top, text);
}

}  // namespace qb::render
