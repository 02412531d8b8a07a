#pragma once
// Process-wide drawing state that several renderers read: the resolution of
// the output being produced and the colour picker the objects' multicolour
// settings answer through (installed once at start-up).

#include <functional>

#include "platform/gdi/color.h"

namespace qb::render {

using platform::gdi::Rgb;

// Dots per inch of the print or image job being produced.
int outputDpi();
void setOutputDpi(int dpi);

// (object index, element number from 1, default colour) → colour. The
// barcode painter installs the picker of the multicolour settings; until
// then every element takes the default colour.
using MulticolorPicker = std::function<Rgb(int objectIndex, int element, Rgb defaultColor)>;
void setMulticolorPicker(MulticolorPicker picker);
Rgb pickMulticolorColor(int objectIndex, int element, Rgb defaultColor);

// A length in 0.01 mm as pixels of the output: round(length / 100 ×
// outputDpi / 25.4), halves away from zero.
int toOutputPixels(double hundredthsMm);
// The same at an explicit resolution.
int toPixelsAtDpi(double hundredthsMm, int dpi);

}  // namespace qb::render
