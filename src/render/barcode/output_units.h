#pragma once
// Lengths between the document (0.01 mm) and the output devices: printer
// dots when the label uses the pixel driver, pixels of an image written at
// the image output resolution. Halves are rounded away from zero.

#include <cstdint>

namespace qb::render {

struct OutputResolution {
  bool pixelDriver = false;         // the label prints through the pixel driver
  std::int32_t pixelDriverDpi = 0;  // dots per inch of the pixel driver; 0 with the standard driver
  std::int32_t imageOutputDpi = 0;  // dots per inch of image output; 0 until set
};

// The resolutions in force for the drawing in progress (UI thread only).
OutputResolution& outputResolution();

// Printer dots (pixel driver) or 0.01 mm to whole 0.01 mm.
std::int32_t fromPixelDriverDots(float length);
// 0.01 mm to whole printer dots (pixel driver) or whole 0.01 mm.
std::int32_t toPixelDriverDots(float length);
// 0.01 mm to whole pixels at the image output resolution.
std::int32_t toOutputPixels(double length);
// A module width in mils snapped to whole printer dots (at least one) with
// the pixel driver on; unchanged with it off.
float snapModuleWidthToPrinterDots(float mils);
// Whole printer dots of a module width in mils at the pixel-driver resolution.
std::int32_t milsToPrinterDots(float mils);

}  // namespace qb::render
