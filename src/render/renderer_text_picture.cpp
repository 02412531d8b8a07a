#include "render/renderer_text_picture.h"

#include <cstdlib>

#include "platform/gdi/mapping.h"
#include "platform/gdi/rop.h"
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

// The page of `dc` in its logical units: a picture is made only of the part
// of a text's box that lies on it, so that a box far larger than the page
// costs no more than the page.
gdi::Rect pageOf(const gdi::DeviceContext& dc) {
  const gdi::Point a = dc.dpToLp({0, 0});
  const gdi::Point b = dc.dpToLp({dc.caps().horzRes, dc.caps().vertRes});
  return gdi::normalized(gdi::Rect{a.x, a.y, b.x, b.y});
}

}  // namespace

gdi::Rgb textPictureKey(gdi::Rgb textColour) { return textColour == kWhite ? 0x000000 : kWhite; }

void printTextAsPicture(gdi::DeviceContext& dc, const document::TextSettings& settings,
                        const PrintedTextLine& line) {
  const gdi::Rect& box = line.layout.box;
  const gdi::Rect b = gdi::intersected(box, pageOf(dc));
  if (b.isEmpty()) return;
  const auto resolution = dc.outputResolution();
  auto mm100 = [&](std::int32_t dots) { return fromPixelDriverDots(resolution, static_cast<float>(dots)); };
  const std::int32_t wm = mm100(b.width());
  const std::int32_t hm = mm100(b.height());
  const gdi::Size pixels = screenPixels(wm, hm);
  if (pixels.cx <= 0 || pixels.cy <= 0) return;
  const auto background = static_cast<gdi::Rgb>(settings.backgroundColour);
  const bool transparent = background == gdi::kNoColor;
  const gdi::Rgb key = textPictureKey(static_cast<gdi::Rgb>(settings.textColour));
  MulticolourText request;
  // The text starts where it would in the whole box; the picture begins at
  // the part of the box on the page (0.01 mm, y upwards).
  const gdi::Point start =
      rotatedTextOrigin(0, 0, mm100(box.width()), mm100(box.height()), settings.rotation * 10);
  request.origin = {start.x - mm100(b.left - box.left), start.y + mm100(b.top - box.top)};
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
  const gdi::BlitRect to{b.left, b.top, b.width(), b.height()};
  const gdi::BlitRect from{0, 0, pixels.cx, pixels.cy};
  if (transparent)
    dc.transparentDib(to, *picture, from, key);
  else
    dc.stretchDib(to, *picture, from, gdi::rop3::kSrcCopy);
}

}  // namespace qb::render
