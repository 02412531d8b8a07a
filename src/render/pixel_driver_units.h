#pragma once
// For one scope, printer units are the pixels of the output being produced:
// the printer's drawing steps, which measure in pixel-driver dots, then
// draw on a page bitmap at the output resolution.

#include "render/barcode/output_units.h"

namespace qb::render {

class PixelDriverUnits {
 public:
  PixelDriverUnits() : saved_(outputResolution()) { outputResolution() = {true, outputDpi()}; }
  ~PixelDriverUnits() { outputResolution() = saved_; }
  PixelDriverUnits(const PixelDriverUnits&) = delete;
  PixelDriverUnits& operator=(const PixelDriverUnits&) = delete;

 private:
  OutputResolution saved_;
};

}  // namespace qb::render
