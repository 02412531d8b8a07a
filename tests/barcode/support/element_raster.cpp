/*
 * Draws an element string as a greyscale image in two passes that read characters through the same
 * elementOf. The first pass adds up the width, so the image can be allocated at its final size;
 * the second moves a pen position along and paints the bars, leaving spaces as white background.
 */
#include "support/element_raster.h"

#include <algorithm>

namespace qb::test {

namespace {

struct Element {
  bool bar = false;
  bool shortBar = false;
  int units = 0;
};

// The character gives both kind and width: '2' is a space of 3 units, '6' a bar of 2 and 'C' a
// short bar of 3.
Element elementOf(char c) {
  if (c >= '0' && c <= '3') return {false, false, c - '0' + 1};
  if (c >= '5' && c <= '8') return {true, false, c - '5' + 1};
  if (c >= 'A' && c <= 'D') return {true, true, c - 'A' + 1};
  return {};  // "x", "y" and anything else take no width
}

}  // namespace

QImage rasterizeElements(std::string_view elements, const ElementRasterOptions& options) {
  int width = 2 * options.quietPixels;
  for (char c : elements) {
    Element e = elementOf(c);
    if (e.units > 0) width += options.unitPixels[static_cast<size_t>(e.units - 1)];
  }
  QImage image(width, options.height, QImage::Format_Grayscale8);
  image.fill(255);
  int x = options.quietPixels;
  for (char c : elements) {
    Element e = elementOf(c);
    if (e.units == 0) continue;
    int w = options.unitPixels[static_cast<size_t>(e.units - 1)];
    if (e.bar) {
      // With height 80 a short bar starts at 80 - 32 = 48 and fills rows 48 to 79.
      int top = e.shortBar ? options.height - options.height * 2 / 5 : 0;
      for (int y = top; y < options.height; ++y) {
        uchar* line = image.scanLine(y);
        std::fill(line + x, line + x + w, 0);
      }
    }
    x += w;
  }
  return image;
}

}  // namespace qb::test
