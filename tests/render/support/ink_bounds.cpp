#include "support/ink_bounds.h"

#include <algorithm>

namespace qb::render::test {

using platform::gdi::Rgb;

InkBounds inkWhere(const platform::gdi::Dib& dib, const std::function<bool(Rgb)>& isInk) {
  InkBounds b;
  for (int y = 0; y < dib.height(); ++y)
    for (int x = 0; x < dib.width(); ++x) {
      if (!isInk(dib.colorAt(x, y))) continue;
      ++b.count;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  return b;
}

InkBounds inkOfColour(const platform::gdi::Dib& dib, Rgb colour) {
  return inkWhere(dib, [colour](Rgb c) { return c == colour; });
}

InkBounds inkExcept(const platform::gdi::Dib& dib, Rgb background) {
  return inkWhere(dib, [background](Rgb c) { return c != background; });
}

}  // namespace qb::render::test
