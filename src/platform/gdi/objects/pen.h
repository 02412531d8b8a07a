#pragma once
// Pens as values: a style, a width in logical units and a colour.

#include <cstdint>

#include "platform/gdi/objects/color.h"

namespace qb::platform::gdi {

// Numbered as the platform numbers its pen styles.
enum class PenStyle : int {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Null = 5,
  InsideFrame = 6,
};

inline bool isStyled(PenStyle style) { return style >= PenStyle::Dash && style <= PenStyle::DashDotDot; }

struct Pen {
  PenStyle style = PenStyle::Solid;
  // Logical units; 0 and 1 draw one device pixel. Styled pens are always
  // one pixel wide whatever the width says.
  int32_t width = 0;
  Rgb color = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The cosmetic dash pattern of a styled pen: lengths in pixels, on first,
// then off, repeating. Empty for unstyled pens.
struct DashPattern {
  const int* lengths = nullptr;
  int count = 0;
};
DashPattern dashPattern(PenStyle style);

}  // namespace qb::platform::gdi
