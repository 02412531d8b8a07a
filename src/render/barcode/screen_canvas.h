#pragma once
// An off-screen canvas: a raster device with its linear-barcode target, one
// canvas pixel per unit. Fonts are sized for the reference screen (96 dpi)
// unless the canvas stands for another measure.

#include <memory>

#include "platform/gdi/raster/raster_dc.h"
#include "render/barcode/device_linear_target.h"

namespace qb::render {

class ScreenCanvas : public LinearTarget {
 public:
  ScreenCanvas(int width, int height, double unitsPerPoint = 96.0 / 72.0);

  platform::gdi::RasterDc& dc() { return dc_; }
  void setFillColor(WinColor color) override { target_.setFillColor(color); }
  void fillRect(int x1, int y1, int x2, int y2) override { target_.fillRect(x1, y1, x2, y2); }
  void setTextColor(WinColor color) override { target_.setTextColor(color); }
  void setFont(const document::FontSpec& font) override { target_.setFont(font); }
  int textWidth(std::string_view gbk) override { return target_.textWidth(gbk); }
  int textHeight(std::string_view gbk) override { return target_.textHeight(gbk); }
  void writeText(int x, int y, std::string_view gbk) override { target_.writeText(x, y, gbk); }
  std::vector<platform::gdi::TextCluster> textClusters(std::string_view gbk) override {
    return target_.textClusters(gbk);
  }
  void writeClusters(std::string_view gbk, const platform::gdi::TextOutOptions& placed) override {
    target_.writeClusters(gbk, placed);
  }

 private:
  platform::gdi::RasterDc dc_;
  DeviceLinearTarget target_;
};

}  // namespace qb::render
