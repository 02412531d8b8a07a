#pragma once
// Lengths between the document (0.01 mm) and the output: printer dots when
// the label uses the pixel driver, pixels of a bitmap at its resolution.
// Halves are rounded away from zero. Every conversion is given the
// resolution of the output it is for, which travels with the device
// context being drawn on.

#include <cstdint>

#include "platform/gdi/geometry/output_resolution.h"

namespace qb::render {

using platform::gdi::OutputResolution;

// Printer units as the pixels of the bitmap being drawn: the printer's
// drawing steps, which measure in pixel-driver dots, then draw on a page
// bitmap at its resolution.
OutputResolution pixelDriverAtOutputDpi(const OutputResolution& r);
// The pixel driver at `dpi` (the standard driver for 0 or less), at the
// output dpi of `base`.
OutputResolution withPixelDriverDpi(int dpi, const OutputResolution& base = {});

// A length in 0.01 mm as pixels at `dpi`: round(length / 100 × dpi / 25.4),
// halves away from zero.
int toPixelsAtDpi(double hundredthsMm, int dpi);
// The same at the output's resolution r.dpi.
int toOutputPixels(const OutputResolution& r, double hundredthsMm);

// Printer dots (pixel driver) or 0.01 mm to whole 0.01 mm.
std::int32_t fromPixelDriverDots(const OutputResolution& r, float length);
// 0.01 mm to whole printer dots (pixel driver) or whole 0.01 mm.
std::int32_t toPixelDriverDots(const OutputResolution& r, float length);
// A module width in mils snapped to whole printer dots (at least one) with
// the pixel driver on; unchanged with it off.
float snapModuleWidthToPrinterDots(const OutputResolution& r, float mils);
// The module width in mils that spreads `modules` narrow modules over
// `length` (0.01 mm), to 3 decimals with halves away from zero: the one
// rounding of every refit of a module width (painter and width lock alike).
double moduleMilsForLength(double length, double modules);
// Whole printer dots of a module width in mils at the pixel-driver resolution.
std::int32_t milsToPrinterDots(const OutputResolution& r, float mils);

}  // namespace qb::render
