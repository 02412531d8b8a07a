#pragma once
// Brushes as values: solid, null, hatched (the six line hatches and the
// 8 × 8 patterns after them) or a pattern bitmap.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/gdi/objects/color.h"

namespace qb::platform::gdi {

class Dib;

enum class BrushStyle : int { Solid = 0, Null = 1, Hatched = 2, Pattern = 3 };

// Hatch indices 0-5 are the platform's six hatches; 6-53 the 8 × 8
// patterns that brush codes 8-55 name.
enum HatchIndex : int {
  kHatchHorizontal = 0,
  kHatchVertical = 1,
  kHatchForwardDiagonal = 2,   // "\\\\", falling to the right
  kHatchBackwardDiagonal = 3,  // "////", rising to the right
  kHatchCross = 4,
  kHatchDiagonalCross = 5,
  kHatchCount = 54,
};

// Eight rows, bit 7 the leftmost pixel; a set bit is a line (brush colour),
// a clear bit a gap (background colour, painted only in opaque mode).
using HatchRows = std::array<uint8_t, 8>;
// nullptr for an index outside 0-53.
const HatchRows* hatchRows(int index);

struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Rgb color = 0xFFFFFF;
  int hatch = 0;
  // Pattern brushes: the bitmap, tiled from the brush origin.
  std::shared_ptr<const Dib> pattern;

  static Brush solid(Rgb color) { return Brush{BrushStyle::Solid, color, 0, nullptr}; }
  static Brush null() { return Brush{BrushStyle::Null, 0, 0, nullptr}; }
  // A hatch index outside 0-53 gives a null brush (the caller's choice is
  // then "no brush"): check with isValidHatch first when that matters.
  static Brush hatched(int index, Rgb color);
  static Brush patterned(std::shared_ptr<const Dib> bitmap);

  friend bool operator==(const Brush&, const Brush&) = default;
};

inline bool isValidHatch(int index) { return index >= 0 && index < kHatchCount; }

}  // namespace qb::platform::gdi
