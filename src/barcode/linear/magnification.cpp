#include "barcode/linear/magnification.h"

#include <array>

#include "barcode/symbology_table.h"
#include "platform/numbers.h"

namespace qb::barcode {

namespace {

// Nominal 18.23 mm (EAN-8) and 22.85 mm bar heights and 0.33 mm X-dimension
// times the factor of each step.
constexpr std::array<int, 15> kEan8Heights = {0,    1458, 1550, 1641, 1823, 2005, 2188, 2370,
                                              2552, 2735, 2917, 3099, 3281, 3464, 3646};
constexpr std::array<int, 15> kOtherHeights = {0,    1828, 1942, 2057, 2285, 2514, 2742, 2971,
                                               3199, 3428, 3656, 3885, 4113, 4342, 4570};
constexpr std::array<double, 15> kXDimensions = {0,     0.264, 0.281, 0.297, 0.33,  0.363, 0.396, 0.429,
                                                 0.462, 0.495, 0.528, 0.561, 0.594, 0.627, 0.66};

constexpr std::array<int, 15> kEan8SymbolHeights = {0,    1705, 1811, 1918, 2131, 2344, 2557, 2770,
                                                    2983, 3197, 3410, 3623, 3836, 4049, 4262};
constexpr std::array<int, 15> kOtherSymbolHeights = {0,    2074, 2204, 2334, 2593, 2852, 3112, 3371,
                                                     3630, 3890, 4149, 4408, 4667, 4927, 5186};
constexpr std::array<int, 15> kFontSizes = {0, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

bool validStep(int step) { return step >= 0 && step < 15; }

}  // namespace

int eanBarHeightForMagnification(int step, Symbology code) {
  if (!validStep(step)) return 0;
  return (code == Symbology::Ean8 ? kEan8Heights : kOtherHeights)[static_cast<size_t>(step)];
}

float eanTextSpacingForMagnification(int step, Symbology /*code*/) {
  if (!validStep(step)) return 0.0f;
  return static_cast<float>(platform::roundHalfAway(kXDimensions[static_cast<size_t>(step)] / 2, 2));
}

int standardSymbolHeight(int step, Symbology code) {
  if (!validStep(step)) return 0;
  return (code == Symbology::Ean8 ? kEan8SymbolHeights : kOtherSymbolHeights)[static_cast<size_t>(step)];
}

int eanFontSizeForMagnification(int step) {
  return validStep(step) ? kFontSizes[static_cast<size_t>(step)] : 0;
}

}  // namespace qb::barcode
