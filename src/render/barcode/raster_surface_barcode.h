#pragma once
// Linear barcodes on the raster surface, in output pixels: the parameters of
// one barcode object, then its drawing in a box or the box it needs. The
// layout is the one of every output, with the raster rules (whole-pixel
// lengths and element widths).

#include "document/barcode_settings.h"
#include "render/barcode/linear_symbol.h"
#include "render/raster_surface.h"

namespace qb::render {

// What of a linear barcode a drawing puts on the surface: all of it, or
// the bars (with the background) and the text in two drawings.
enum class LinearInk { BarsAndText, Bars, Text };

// The raster surface as a linear-barcode target; font sizes are points.
// Text is measured whatever `ink` draws.
class RasterSurfaceLinearTarget : public LinearTarget {
 public:
  explicit RasterSurfaceLinearTarget(RasterSurface& surface, LinearInk ink = LinearInk::BarsAndText)
      : surface_(surface), ink_(ink) {}
  void setFillColor(WinColor color) override { surface_.fillColor(color); }
  void fillRect(int x1, int y1, int x2, int y2) override;
  void setTextColor(WinColor color) override { surface_.textColor(color); }
  void setTextBackground(WinColor color) override { surface_.textBackColor(color); }
  void setFont(const document::FontSpec& font) override;
  int textWidth(std::string_view gbk) override { return surface_.textWidth(gbk); }
  int textHeight(std::string_view gbk) override { return surface_.textHeight(gbk); }
  void writeText(int x, int y, std::string_view gbk) override {
    if (ink_ != LinearInk::Bars) surface_.textOut(x, y, gbk);
  }
  std::vector<platform::gdi::TextCluster> textClusters(std::string_view gbk) override {
    return surface_.textClusters(gbk);
  }
  void writeClusters(std::string_view gbk, const platform::gdi::TextOutOptions& placed) override;

 private:
  RasterSurface& surface_;
  LinearInk ink_;
};

// How one drawing of a barcode reaches the surface.
struct RasterBarcodeDrawing {
  LinearInk ink = LinearInk::BarsAndText;
  double stretchAlong = 1.0;  // LinearOutputRules::stretchAlong
};

class RasterSurfaceBarcode {
 public:
  explicit RasterSurfaceBarcode(RasterSurface& surface, RasterBarcodeDrawing drawing = {});

  // The appearance of the object, with `dataText` the data of this label.
  void setBarcodeParameters(const document::BarcodeSettings& settings, std::string dataText);
  // Draws the symbol from (x1, y1) of the box (output pixels); returns its
  // length along the reading direction.
  float drawLinearBarcode(SymbolBox box, const LinearSymbolOptions& options);
  // The width and height of the box the symbol takes, drawing nothing.
  void measureLinearBarcode(SymbolBox box, const LinearSymbolOptions& options, int& width, int& height);

  LinearSymbolRenderer& renderer() { return renderer_; }

 private:
  RasterSurface& surface_;
  RasterSurfaceLinearTarget target_;
  double stretchAlong_;
  LinearSymbolRenderer renderer_;
};

}  // namespace qb::render
