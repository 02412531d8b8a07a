#pragma once
// Lengths between the document (0.01 mm) and the printer: printer dots when
// the label uses the pixel driver. Halves are rounded away from zero. Pixels
// of the output being produced are `toOutputPixels` of the drawing state.

#include <cstdint>

#include "render/drawing_state.h"

namespace qb::render {

struct OutputResolution {
  bool pixelDriver = false;         // the label prints through the pixel driver
  std::int32_t pixelDriverDpi = 0;  // dots per inch of the pixel driver; 0 with the standard driver
};

// The resolutions in force for the drawing in progress (UI thread only).
OutputResolution& outputResolution();

// Printer dots (pixel driver) or 0.01 mm to whole 0.01 mm.
std::int32_t fromPixelDriverDots(float length);
// 0.01 mm to whole printer dots (pixel driver) or whole 0.01 mm.
std::int32_t toPixelDriverDots(float length);
// A module width in mils snapped to whole printer dots (at least one) with
// the pixel driver on; unchanged with it off.
float snapModuleWidthToPrinterDots(float mils);
// The module width in mils that spreads `modules` narrow modules over
// `length` (0.01 mm), to 3 decimals with halves away from zero: the one
// rounding of every refit of a module width (painter and width lock alike).
double moduleMilsForLength(double length, double modules);
// Whole printer dots of a module width in mils at the pixel-driver resolution.
std::int32_t milsToPrinterDots(float mils);

}  // namespace qb::render
