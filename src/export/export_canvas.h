#pragma once
// The hidden canvas a barcode picture is drawn on: the code's box at the
// picture's resolution (picture_resolution.h), white, its unit 0.01 mm. A
// linear barcode is drawn by the barcode painter, a two-dimensional code
// from its encoded symbol; the picture is taken as the bytes of a 24-bit
// BMP file.

#include <cstdint>
#include <string>
#include <vector>

#include "document/barcode_settings.h"
#include "document/code2d_settings.h"
#include "export/picture_resolution.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/canvas/canvas_surface.h"

namespace qb::exporting {

// The bytes of a whole 24-bit BMP file.
using BarcodePicture = std::vector<std::uint8_t>;

class ExportCanvas {
 public:
  // A linear barcode's module widths are drawn in `units`, the printer
  // units of the design's driver.
  explicit ExportCanvas(const render::OutputResolution& units) : units_(units) {}

  // The canvas for a box `width` x `height` (0.01 mm) at `resolution`,
  // cleared to white; false when no picture of that size can be held.
  bool resize(float width, float height, const PictureResolution& resolution);
  void clear();

  // The barcode with `text` as its data (affixes already added), drawn into
  // the box from (0, 0) in the colours of its multicolour settings.
  void drawLinear(const document::BarcodeSettings& settings, const std::string& text);
  // The symbol into the box by the code's module size, rotation and colours.
  void drawCode2D(const document::Code2DSettings& settings, const render::EncodedSymbol& symbol);

  // The bytes of a BMP file that records the canvas's resolution.
  BarcodePicture picture() const;
  int widthPixels() const { return surface_.widthPixels(); }
  int heightPixels() const { return surface_.heightPixels(); }

 private:
  // Logical units of 0.01 mm / `fineness` at the canvas's resolution,
  // origin top left.
  void useUnits(int fineness);

  render::OutputResolution units_;
  render::CanvasSurface surface_;
  PictureResolution resolution_;
  float width_ = 0;
  float height_ = 0;
};

}  // namespace qb::exporting
