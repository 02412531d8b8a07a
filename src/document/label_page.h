#pragma once

#include <cstdint>
#include <string>

namespace qb::document {

enum class LabelShape : std::int32_t {
  Rectangle = 0,
  Ellipse = 1,
  RoundedRectangle = 2,
  Diamond = 3,
};

// The label's size and outline.
struct LabelPage {
  float width = 0.0f;      // mm
  float height = 0.0f;     // mm
  std::int32_t shape = 0;  // LabelShape
  std::int32_t backgroundColour = 0;
  std::int32_t texture = 0;  // hatch style
  std::int32_t textureColour = 0;
  std::string reservedBytes;  // kept as held
  float cornerSize = 0.0f;    // mm, shape 2
  std::int32_t reservedInt = 0;
  std::string reservedText;

  bool operator==(const LabelPage&) const = default;
};

// A reference line across the design canvas.
struct GuideLine {
  std::int32_t orientation = 0;  // 1 vertical line at x, 0 horizontal at y
  float position = 0.0f;         // 0.01 mm

  bool operator==(const GuideLine&) const = default;
};

}  // namespace qb::document
