#pragma once
// One canvas control's picture: a raster device over a bitmap of the
// control's pixel size. Its logical unit is the canvas unit (0.01 mm on the
// reference screen, y down); while the objects of a label are drawn it maps
// document units at the view's zoom and origin instead, so that the output
// steps of the printer draw on it unchanged.

#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/gdi/objects/color.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::render {

class CanvasSurface {
 public:
  CanvasSurface(int widthPixels = 1, int heightPixels = 1);

  int widthPixels() const;
  int heightPixels() const;
  // The drawable size in canvas units.
  int drawableWidth() const;
  int drawableHeight() const;
  // A new size in pixels (at least one); the picture is cleared.
  void resize(int widthPixels, int heightPixels);

  platform::gdi::Rgb background() const { return background_; }
  void setBackground(platform::gdi::Rgb colour) { background_ = colour; }
  // The whole picture in the background colour; the style is reset.
  void clear();
  // Copies the whole picture of `from` at (0, 0); sizes may differ.
  void copyFrom(const CanvasSurface& from);

  platform::gdi::RasterDc& dc() { return *dc_; }
  const platform::gdi::RasterDc& dc() const { return *dc_; }
  QImage image() const { return dc_->dib().toImage(); }
  platform::gdi::Rgb pixel(int x, int y) const;

  // Logical units: canvas units, origin at the top-left pixel.
  void useCanvasUnits();
  // Logical units: document units (0.01 mm of label) at `zoom` canvas units
  // per document unit, document (0, 0) at canvas point `origin`.
  void useDocumentUnits(double zoom, double originX, double originY);

 private:
  std::unique_ptr<platform::gdi::RasterDc> dc_;
  platform::gdi::Rgb background_ = 0xFFFFFF;
};

}  // namespace qb::render
