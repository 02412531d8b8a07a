#pragma once
// A font request shaped like the platform's logical font record, and the
// metrics a selected font answers with.

#include <cstdint>
#include <string>

namespace qb::platform::gdi {

struct FontRequest {
  // Logical units: positive asks for the cell height, negative for the
  // character height (the em, without internal leading), 0 for a default.
  int32_t height = 0;
  // Average character width in logical units; 0 keeps the natural width.
  int32_t width = 0;
  // Tenths of a degree, counter-clockwise from the x axis.
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 400;  // 700 is bold
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 1;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  // GBK bytes as the label stores them (at most 31 are used); the alias
  // table decides which installed font draws it, the name is kept as is.
  std::string faceName;

  friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// Metrics of the selected font, in logical units.
struct TextMetrics {
  int32_t height = 0;  // cell height: ascent + descent
  int32_t ascent = 0;
  int32_t descent = 0;
  int32_t internalLeading = 0;
  int32_t externalLeading = 0;
  int32_t aveCharWidth = 0;
  int32_t maxCharWidth = 0;
  int32_t weight = 400;
  uint8_t italic = 0;
  uint8_t underlined = 0;
  uint8_t struckOut = 0;
  uint8_t pitchAndFamily = 0;
  uint8_t charSet = 1;
};

}  // namespace qb::platform::gdi
