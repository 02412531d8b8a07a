// Narrow module widths of the EAN/UPC magnifications 80 % to 200 % of the
// nominal 0.33 mm module (12.992 mils).
#include "file/magnification_widths.h"

namespace qb::file {

const std::array<float, kMagnificationCount>& magnificationWidths() {
  static const std::array<float, kMagnificationCount> widths = {
      10.393f, 11.045f, 11.693f, 12.992f, 14.288f, 15.591f, 16.891f,
      18.189f, 19.49f,  20.786f, 22.086f, 23.385f, 24.685f, 25.984f,
  };
  return widths;
}

}  // namespace qb::file
