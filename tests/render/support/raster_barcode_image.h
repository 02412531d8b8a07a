#pragma once
// A linear barcode object drawn by the raster rules on a raster device at a
// given resolution, as an image for decoding.

#include <QImage>

#include "document/barcode_settings.h"

namespace qb::test {

// Draws the barcode with a quiet margin of `margin` pixels around its box.
QImage rasterBarcodeImage(const document::BarcodeSettings& settings, int dpi = 300, int margin = 80);
// The same at the output resolution in force, which it leaves alone, with the
// text coloured as the multicolour settings of object `objectIndex` say.
QImage rasterBarcodeImageAtOutputDpi(const document::BarcodeSettings& settings, int margin = 80,
                                     int objectIndex = 0);

}  // namespace qb::test
