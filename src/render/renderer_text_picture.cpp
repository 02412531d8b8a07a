#include "render/renderer_text_picture.h"

#include <cstdlib>
#include <optional>

#include "platform/gdi/geometry/mapping.h"
#include "platform/gdi/objects/rop.h"
#include "platform/numbers.h"
#include "render/barcode/output_units.h"
#include "render/bitmap_conversions.h"
#include "render/device_text.h"
#include "render/text_metrics.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

constexpr gdi::Rgb kWhite = 0xFFFFFF;

// Screen pixels of a length in 0.01 mm.
gdi::Size screenPixels(std::int32_t widthMm100, std::int32_t heightMm100) {
  gdi::Mapping metric(gdi::referenceScreen());
  metric.setMode(gdi::MapMode::HiMetric);
  return {std::abs(metric.lengthXToDevice(widthMm100)), std::abs(metric.lengthYToDevice(heightMm100))};
}

// The part of the line's box (logical, y down) that the device shows: a
// box reaching metres past the page makes a picture of the page's part
// alone. A recording has no edge and takes the whole box.
gdi::Rect shownPart(const gdi::DeviceContext& dc, const gdi::Rect& box) {
  const std::optional<gdi::Rect> area = dc.drawableArea();
  if (!area) return box;
  const gdi::Mapping& mapping = dc.mapping();
  const gdi::Point from = mapping.dpToLp({area->left, area->top});
  const gdi::Point to = mapping.dpToLp({area->right, area->bottom});
  return gdi::intersected(box, gdi::normalized({from.x, from.y, to.x, to.y}));
}

}  // namespace

gdi::Rgb textPictureKey(gdi::Rgb textColour) { return textColour == kWhite ? 0x000000 : kWhite; }

void printTextAsPicture(gdi::DeviceContext& dc, const document::TextSettings& settings,
                        const PrintedTextLine& line) {
  const gdi::Rect& b = line.layout.box;
  const gdi::Rect shown = shownPart(dc, b);
  if (shown.isEmpty()) return;
  const OutputResolution& r = dc.outputResolution();
  const auto mm100 = [&r](std::int32_t dots) { return fromPixelDriverDots(r, static_cast<float>(dots)); };
  const gdi::Size pixels = screenPixels(mm100(shown.width()), mm100(shown.height()));
  if (pixels.cx <= 0 || pixels.cy <= 0) return;
  const auto background = static_cast<gdi::Rgb>(settings.backgroundColour);
  const bool transparent = background == gdi::kNoColor;
  const gdi::Rgb key = textPictureKey(static_cast<gdi::Rgb>(settings.textColour));
  MulticolourText request;
  // The whole box's origin, moved by what lies before the shown part (the
  // picture's y runs up).
  const gdi::Point origin =
      rotatedTextOrigin(0, 0, mm100(b.width()), mm100(b.height()), settings.rotation * 10);
  request.origin = {origin.x - mm100(shown.left - b.left), origin.y + mm100(shown.top - b.top)};
  request.backgroundColor = transparent ? key : background;
  request.font = line.font.font;
  request.font.escapement = escapementForRotation(settings.rotation, settings.font.escapement);
  request.text = line.text;
  request.defaultColor = static_cast<gdi::Rgb>(settings.textColour);
  request.charWidth = line.font.charWidth;
  request.height = line.font.lineHeight;
  request.spacing = line.spacing;
  request.face = line.font.face;
  request.extraSpacing =
      fitCharacterSpacing(line.text, line.font.font, platform::truncToInt(line.width), line.font.charWidth,
                          line.font.lineHeight, line.spacing, line.font.face) +
      line.layout.gap;
  request.multiColour = &settings.multiColour;
  const std::optional<gdi::Dib> picture = renderMulticolourTextBitmap(pixels.cx, pixels.cy, request);
  if (!picture) return;
  const gdi::BlitRect to{shown.left, shown.top, shown.width(), shown.height()};
  const gdi::BlitRect from{0, 0, pixels.cx, pixels.cy};
  if (transparent)
    dc.transparentDib(to, *picture, from, key);
  else
    dc.stretchDib(to, *picture, from, gdi::rop3::kSrcCopy);
}

}  // namespace qb::render
