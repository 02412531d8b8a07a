#pragma once
// A plain rasteriser for element strings, for decoding tests: every element
// of n units becomes `unitPixels[n - 1]` pixel columns, short bars fill the
// lower two fifths, the one-thirteenth marks are ignored.

#include <QImage>
#include <array>
#include <string_view>

namespace qb::test {

struct ElementRasterOptions {
  std::array<int, 4> unitPixels = {2, 4, 6, 8};  // widths of 1-, 2-, 3- and 4-unit elements
  int quietPixels = 40;
  int height = 80;
};

// Wide elements at 2.5 times the narrow width, for the ratio symbologies.
inline ElementRasterOptions ratioRaster() {
  ElementRasterOptions options;
  options.unitPixels = {2, 5, 7, 9};
  return options;
}

QImage rasterizeElements(std::string_view elements, const ElementRasterOptions& options = {});

}  // namespace qb::test
