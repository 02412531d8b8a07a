#pragma once
// A linear barcode object drawn by the raster rules on a raster device at a
// given resolution, as an image for decoding.

#include <QImage>

#include "document/barcode_settings.h"

namespace qb::test {

// Draws the barcode at `dpi` with a quiet margin of `margin` pixels around
// its box, the text coloured as its multicolour settings say.
QImage rasterBarcodeImage(const document::BarcodeSettings& settings, int dpi = 300, int margin = 80);

}  // namespace qb::test
