#pragma once
// A change of the current EAN or UPC barcode as the EAN/UPC group of the
// linear page asks for it: the options it sets, each absent unless set. The
// group's binding table stores into it; the group's own rules (a standard
// magnification sets the whole geometry, a changed option leaves it custom)
// apply it.
#include <optional>

namespace qb::editor {

struct EanUpcChange {
  std::optional<int> magnification;  // 0 custom, 1..14 the standard steps
  std::optional<int> quietZoneMarks;
  std::optional<int> truncated;
  std::optional<int> addOn;  // the data is then taken from the data box
  std::optional<int> addOnLength;
  std::optional<int> addOnStyle;
  std::optional<int> addOnGap;       // modules
  std::optional<float> moduleWidth;  // mils
  std::optional<float> guardHeight;  // mm
};

}  // namespace qb::editor
