#pragma once
// One line of text written on a device context character by character:
// each character in the colour its object's multicolour settings give it,
// advanced by its own width plus the letter spacing and the extra spacing
// along the font's escapement, from a given start point.

#include <cstdint>
#include <string_view>
#include <vector>

#include "document/font_records.h"
#include "document/multi_colour_settings.h"
#include "platform/gdi/device/device_context.h"

namespace qb::render {

struct DeviceTextRequest {
  document::FontSpec font;  // its escapement gives the direction
  document::FontFaceDetails face;
  std::string_view text;  // GBK
  platform::gdi::Rgb defaultColor = 0;
  std::int32_t charWidth = 0;   // device units, 0 = natural width
  std::int32_t lineHeight = 0;  // device units, cell height
  double letterSpacing = 0;     // device units
  double extraSpacing = 0;      // device units
  // The drawn object's multicolour settings; null: every character in the
  // default colour.
  const document::MultiColourSettings* multiColour = nullptr;
};

// Writes the text from `origin` (logical units) with a transparent
// background. The advance follows the context's own y direction, so that
// the characters run the way the escapement turns them on a y-down page and
// on a y-up metric context alike. The previous font is put back; the text
// colour and the transparent background mode stay set.
void drawTextOnDc(platform::gdi::DeviceContext& dc, const DeviceTextRequest& request,
                  platform::gdi::Point origin);

// The characters in the context's selected font, whose escapement
// `escapement` gives the direction, over the context's background mode;
// otherwise as drawTextOnDc.
struct CharacterRun {
  std::string_view text;  // GBK
  platform::gdi::Rgb defaultColor = 0;
  double letterSpacing = 0;
  double extraSpacing = 0;
  const document::MultiColourSettings* multiColour = nullptr;
  std::int32_t escapement = 0;
  // The multicolour place of the text's first character less one (a part
  // of a longer line).
  int firstPlace = 0;
};
void writeCharacters(platform::gdi::DeviceContext& dc, const CharacterRun& run, platform::gdi::Point origin);
// Where writeCharacters writes each cluster of the text, and in which
// colour.
platform::gdi::TextOutOptions characterPlaces(const platform::gdi::DeviceContext& dc, const CharacterRun& run,
                                              platform::gdi::Point origin);

// The place (1-based) in the text of each cluster of `clusters`, which
// stand left to right: a right-to-left run's first cluster holds its last
// characters.
std::vector<int> clusterPlaces(const std::vector<platform::gdi::TextCluster>& clusters);

// The escapement that makes a text of the given rotation (degrees,
// clockwise on the label) read the way the label shows it: 90 downward, 270
// upward, 180 upside down. Any other rotation keeps `stored`.
std::int32_t escapementForRotation(int rotation, std::int32_t stored);

}  // namespace qb::render
