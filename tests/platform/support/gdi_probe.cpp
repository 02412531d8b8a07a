/*
 * Makes small bitmap devices and turns their pixels into text, so a test can compare a drawing
 * with a picture typed in its source.
 */
#include "support/gdi_probe.h"

#include <stdexcept>

namespace qb::platform::gdi::test {

RasterDc makeDc(int width, int height, Rgb background, int depth) {
  auto dib = Dib::create(width, height, DibOptions{depth, 0, 0});
  if (!dib) throw std::runtime_error("bitmap not made");
  RasterDc dc(std::move(*dib));
  dc.fillRect({0, 0, width, height}, Brush::solid(background));
  return dc;
}

std::string ascii(const RasterDc& dc) {
  std::string out;
  for (int y = 0; y < dc.dib().height(); ++y) {
    // The break goes before every row but the first, so the text has no trailing newline.
    if (y) out += '\n';
    for (int x = 0; x < dc.dib().width(); ++x) {
      // Colours are 0xBBGGRR, with red in the lowest byte: 0x0000FF is red and 0xFF0000 blue.
      switch (dc.dib().colorAt(x, y)) {
        case 0xFFFFFF:
          out += '.';
          break;
        case 0x000000:
          out += '#';
          break;
        case 0x0000FF:
          out += 'r';
          break;
        case 0x00FF00:
          out += 'g';
          break;
        case 0xFF0000:
          out += 'b';
          break;
        default:
          out += '?';
          break;
      }
    }
  }
  return out;
}

}  // namespace qb::platform::gdi::test
