#include "platform/gdi/objects/brush.h"

#include "platform/gdi/objects/pen.h"

namespace qb::platform::gdi {

Brush Brush::hatched(int index, Rgb color) {
  if (!isValidHatch(index)) return null();
  return Brush{BrushStyle::Hatched, color, index, nullptr};
}

Brush Brush::patterned(std::shared_ptr<const Dib> bitmap) {
  if (!bitmap) return null();
  return Brush{BrushStyle::Pattern, 0, 0, std::move(bitmap)};
}

DashPattern dashPattern(PenStyle style) {
  // The platform's cosmetic styles, in pixels: on, off, on, off, …
  static const int dash[] = {18, 6};
  static const int dot[] = {3, 3};
  static const int dashDot[] = {9, 6, 3, 6};
  static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PenStyle::Dash:
      return {dash, 2};
    case PenStyle::Dot:
      return {dot, 2};
    case PenStyle::DashDot:
      return {dashDot, 4};
    case PenStyle::DashDotDot:
      return {dashDotDot, 6};
    default:
      return {};
  }
}

}  // namespace qb::platform::gdi
