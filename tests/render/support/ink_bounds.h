#pragma once
// Where a bitmap holds ink: the bounding box of the pixels of one colour,
// or of every pixel that is not the background.

#include <climits>
#include <functional>

#include "platform/gdi/pictures/dib.h"

namespace qb::render::test {

struct InkBounds {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive pixels
  int count = 0;
  bool empty() const { return count == 0; }
};

InkBounds inkWhere(const platform::gdi::Dib& dib, const std::function<bool(platform::gdi::Rgb)>& isInk);
InkBounds inkOfColour(const platform::gdi::Dib& dib, platform::gdi::Rgb colour);
InkBounds inkExcept(const platform::gdi::Dib& dib, platform::gdi::Rgb background = 0xFFFFFF);

}  // namespace qb::render::test
