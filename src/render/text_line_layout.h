#pragma once
// The box of a one-line text object on its output: the edge along the text
// follows the measured width, a width-locked fit moves the edges across
// the text inward, the alignment shifts the box inside the area width or
// spreads the characters over it, and a spread text's box covers the area.
// The printer and the page bitmap share it; each gives its own units and
// its own placement of the object's corners on the output.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/gdi/geometry/geometry.h"

namespace qb::render {

// Lengths in the layout's units (0.01 mm on the printer, output pixels on
// the page bitmap).
struct TextLineRequest {
  int rotation = 0;   // degrees; 90 and 270 run along y
  int alignment = 0;  // 0 start, 1 centre, 2 end, 3 spread
  int widthLock = 0;  // 0 none, 1 shrink, 2 narrow; others keep the stored box
  double width = 0;   // W: the measured text, or the area after a fit
  double area = 0;    // A
  int characters = 0;
  std::size_t bytes = 0;
  // The stored box's length along the text, for the spread rule.
  double boxLength = 0;
  // Set when a width lock fitted the text: the inward move across it.
  std::optional<double> fitOffset;
};

// Where the stored corners and lengths land on the output.
struct TextLinePlacement {
  // The object's corners in the layout's units.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // A layout position on the output (vertical: a y position).
  std::function<std::int32_t(double position, bool vertical)> place;
  // A layout length on the output.
  std::function<std::int32_t(double length)> length;
};

struct TextLineBox {
  platform::gdi::Rect box;  // the fill and the text's extent on the output
  std::int32_t gap = 0;     // layout units added between characters of a spread text
};

// True when a width lock of 1 or 2 must fit the text: it is wider than the
// area by more than the tolerance.
bool textNeedsFit(int widthLock, double width, double area);

TextLineBox layoutTextLine(const TextLineRequest& request, const TextLinePlacement& placement);

}  // namespace qb::render
