/*
 * Holds the process's single colour picker and converts lengths to pixels.
 */
#include "render/drawing_state.h"

#include "platform/numbers.h"

namespace qb::render {
namespace {

MulticolorPicker& picker() {
  static MulticolorPicker instance;
  return instance;
}

}  // namespace

void setMulticolorPicker(MulticolorPicker p) { picker() = std::move(p); }

Rgb pickMulticolorColor(int objectIndex, int element, Rgb defaultColor) {
  // An empty picker cannot be called, so the default colour is returned instead.
  const MulticolorPicker& p = picker();
  return p ? p(objectIndex, element, defaultColor) : defaultColor;
}

int toPixelsAtDpi(double hundredthsMm, int dpi) {
  // For example, 1000 (10 mm) at 203 dpi is 79.92, so 80 pixels.
  return platform::truncToInt(platform::roundHalfAway(hundredthsMm / 100.0 * dpi / 25.4, 0));
}

}  // namespace qb::render
