#pragma once
// The font of every text-bearing record, and the face details a text object
// takes from the installed font it is measured with.

#include <cmath>
#include <cstdint>
#include <string>

namespace qb::document {

// "宋体" as GBK bytes: the face every fresh font starts with. Kept as bytes so
// that building a record never needs a code-page conversion.
inline constexpr const char* kDefaultFontFace = "\xCB\xCE\xCC\xE5";
inline constexpr std::int32_t kDefaultFontSize = 9;
// The largest point size a font is drawn at: 16384 device pixels, the
// largest em a device font has, at 720 dpi. A label keeps the size its file
// holds (a million points, say); drawing and measuring read it through
// drawableFontSize.
inline constexpr std::int32_t kLargestFontSize = 1638;
constexpr std::int32_t drawableFontSize(std::int32_t size) {
  return size > kLargestFontSize ? kLargestFontSize : size < -kLargestFontSize ? -kLargestFontSize : size;
}

// The em of a font of `points` on an output of `unitsPerPoint` units to the
// point (printer dots, pixels, 0.01 mm): the drawable size scaled once and
// rounded, halves away from zero, so that every output asks for the same em.
inline std::int32_t fontEmUnits(std::int32_t points, double unitsPerPoint) {
  return static_cast<std::int32_t>(std::lround(drawableFontSize(points) * unitsPerPoint));
}

struct FontSpec {
  std::int32_t escapement = 0;  // tenths of a degree
  std::int32_t bold = 0;
  std::int32_t italic = 0;
  std::int32_t strikeOut = 0;
  std::int32_t underline = 0;
  std::int32_t size = kDefaultFontSize;  // points
  std::string face = kDefaultFontFace;   // GBK

  bool operator==(const FontSpec&) const = default;
};

// Length of the zero-padded face-name buffer of a Windows-style font record.
inline constexpr std::size_t kFaceNameBufferSize = 33;

// What the installed face adds to a text object's font (one byte each, as in
// a LOGFONT), with the face-name buffer; written by the text layout.
struct FontFaceDetails {
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::string faceName = std::string(kFaceNameBufferSize, '\0');  // raw bytes

  bool operator==(const FontFaceDetails&) const = default;
};

}  // namespace qb::document
