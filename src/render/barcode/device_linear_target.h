#pragma once
// The linear barcode target bound to a device context of the platform layer
// (raster bitmap, printer page or metafile), in the context's logical units.

#include "platform/gdi/device/device_context.h"
#include "render/barcode/linear_target.h"

namespace qb::render {

// Units of one typographic point on a surface in 0.01 mm (the design
// canvas at zoom 1, the document's own measure).
inline constexpr double kHundredthsMmPerPoint = 2540.0 / 72.0;

class DeviceLinearTarget : public LinearTarget {
 public:
  // `unitsPerPoint`: logical units of one typographic point, which sizes the
  // font (96 / 72 on the screen canvas, dpi / 72 on a raster or printer page
  // in pixels, 2540 / 72 in 0.01 mm).
  DeviceLinearTarget(platform::gdi::DeviceContext& dc, double unitsPerPoint);

  void setFillColor(WinColor color) override { fill_ = color; }
  void fillRect(int x1, int y1, int x2, int y2) override;
  // With barsOnDeviceGrid, each edge of a bar goes to the device pixel
  // nearest where the layout puts it.
  void fillBar(double x1, double y1, double x2, double y2) override;
  // Bars on the device's own grid, each edge rounded once from where the
  // layout puts it, when a unit is finer than a device pixel (a printer
  // page in 0.01 mm): edges cut to whole units first and then rounded to
  // pixels would be two roundings, each bar and space a pixel wider or
  // narrower than its neighbours at random.
  void setBarsOnDeviceGrid(bool on) { barsOnDeviceGrid_ = on; }
  void setTextColor(WinColor color) override;
  void setTextBackground(WinColor color) override;
  void setFont(const document::FontSpec& font) override;
  int textWidth(std::string_view gbk) override;
  int textHeight(std::string_view gbk) override;
  void writeText(int x, int y, std::string_view gbk) override;
  std::vector<platform::gdi::TextCluster> textClusters(std::string_view gbk) override;
  void writeClusters(std::string_view gbk, const platform::gdi::TextOutOptions& placed) override;
  // The context drawn on, whose resolution sizes the symbol.
  const platform::gdi::DeviceContext& dc() const { return dc_; }

 private:
  platform::gdi::DeviceContext& dc_;
  double unitsPerPoint_;
  WinColor fill_ = 0xFFFFFF;
  bool barsOnDeviceGrid_ = false;
};

}  // namespace qb::render
