#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb::document {

enum class MultiColourOrder : std::int32_t {
  Sequential = 0,
  RandomFromList = 1,
  SystemRandom = 2,
};

// "-65535": every character of a text or linear barcode.
inline constexpr const char* kAllCharactersRange = "-65535";
// Pattern style a two-dimensional code's colour code starts with.
inline constexpr const char* kDefaultCodePatternStyle = "1";

// The list a multicolour switch puts into an empty record: red, green, blue,
// black, teal, violet, orange, dark green, dark red (Windows RGB).
inline const std::vector<std::int32_t>& defaultMultiColours() {
  static const std::vector<std::int32_t> colours = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0x808000,
                                                    0xFF0090, 0x0080FF, 0x008000, 0x000080};
  return colours;
}

// Multicolour drawing of texts and linear barcodes, and the colour code of
// two-dimensional codes (whose range holds the pattern style 1..8).
struct MultiColourSettings {
  std::int32_t enabled = 0;
  std::vector<std::int32_t> colours = {0};  // a fresh record holds one colour 0
  std::int32_t order = 0;
  std::string range;

  bool operator==(const MultiColourSettings&) const = default;
};

}  // namespace qb::document
