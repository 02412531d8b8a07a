#pragma once
// Grey and black-and-white conversions of bitmaps (threshold, a tunable
// three-neighbour error diffusion, Burkes error diffusion), the pixel
// readers they use, multicolour text drawn into a bitmap, and arrow heads.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/font_records.h"
#include "document/multi_colour_settings.h"
#include "platform/gdi/device/device_context.h"
#include "platform/gdi/pictures/dib.h"

namespace qb::render {

int32_t clampToRange(int32_t low, int32_t value, int32_t high);
// Grey of the pixel at 0-based column x of a row: 8 bits the byte, 24 and
// 32 bits the weighted sum; other depths 0.
int32_t pixelGrayAverage(std::span<const uint8_t> row, int bitsPerPixel, int32_t x);
int32_t pixelLuminance(std::span<const uint8_t> row, int bitsPerPixel, int32_t x);

// Every pixel's three bytes set to their mean (in place); returns a copy.
platform::gdi::Dib convertBitmapToGray(platform::gdi::Dib& bitmap);
// A new 8-bit black-and-white bitmap: mode 0 threshold 128, above 0 error
// diffusion of mode/16 to three neighbours, below 0 threshold |mode|,
// 6 Burkes. A 1-bit bitmap comes back as a copy.
std::optional<platform::gdi::Dib> convertBitmapToMonochrome(const platform::gdi::Dib& bitmap, int mode);
std::optional<platform::gdi::Dib> ditherBitmapBurkes(const platform::gdi::Dib& bitmap);

struct MulticolourText {
  std::optional<platform::gdi::Rgb> backgroundColor;  // fills the bitmap first
  std::string backgroundPicture;                      // picture bytes tiled as background
  document::FontSpec font;
  std::string text;  // GBK
  platform::gdi::Rgb defaultColor = 0;
  int32_t charWidth = 0;
  int32_t height = 0;
  double spacing = 0;
  document::FontFaceDetails face;
  double extraSpacing = 0;
  const document::MultiColourSettings* multiColour = nullptr;  // null: the default colour
  platform::gdi::Point origin{};  // where the text starts (0.01 mm, y up), see rotatedTextOrigin
};
// A 24-bit bitmap of the given pixel size with the text drawn over the
// background picture from the request's origin, character by
// character in the colours of the object's multicolour settings.
std::optional<platform::gdi::Dib> renderMulticolourTextBitmap(int32_t width, int32_t height,
                                                              const MulticolourText& request);

// The triangle of an arrow head with its tip at (x2, y2) pointing away from
// (x1, y1), `size` long and wide; empty when the points coincide.
std::vector<platform::gdi::Point> arrowHeadPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                                  int32_t size);
// Draws it filled in the pen colour, with a one-unit pen; the pen and brush
// stay so afterwards.
void drawArrowHead(platform::gdi::DeviceContext& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   int32_t size);

}  // namespace qb::render
