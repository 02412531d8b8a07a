#pragma once
// For one scope, the printer units of a page bitmap's context are its
// pixels: the printer's drawing steps, which measure in pixel-driver dots,
// then draw on the bitmap at its resolution.

#include "platform/gdi/device/device_context.h"
#include "render/barcode/output_units.h"

namespace qb::render {

class PixelDriverUnits {
 public:
  explicit PixelDriverUnits(platform::gdi::DeviceContext& dc) : dc_(dc), saved_(dc.outputResolution()) {
    dc.setOutputResolution(pixelDriverAtOutputDpi(saved_));
  }
  ~PixelDriverUnits() { dc_.setOutputResolution(saved_); }
  PixelDriverUnits(const PixelDriverUnits&) = delete;
  PixelDriverUnits& operator=(const PixelDriverUnits&) = delete;

 private:
  platform::gdi::DeviceContext& dc_;
  OutputResolution saved_;
};

}  // namespace qb::render
