#pragma once
// Process-wide drawing state that several renderers read: the colour picker
// the objects' multicolour settings answer through (installed once at
// start-up).

#include <functional>

#include "platform/gdi/color.h"

namespace qb::render {

using platform::gdi::Rgb;

// (object index, element number from 1, default colour) → colour. The
// barcode painter installs the picker of the multicolour settings; until
// then every element takes the default colour.
using MulticolorPicker = std::function<Rgb(int objectIndex, int element, Rgb defaultColor)>;
void setMulticolorPicker(MulticolorPicker picker);
Rgb pickMulticolorColor(int objectIndex, int element, Rgb defaultColor);

// A length in 0.01 mm as pixels at `dpi`: round(length / 100 × dpi / 25.4),
// halves away from zero.
int toPixelsAtDpi(double hundredthsMm, int dpi);

}  // namespace qb::render
