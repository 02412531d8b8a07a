#pragma once
// A linear barcode object drawn by the raster rules on a raster device at a
// given resolution, as an image for decoding.

#include <QImage>
#include <string>

#include "document/barcode_settings.h"

namespace qb::test {

// A barcode record with the test defaults: black on white, text shown below
// in 8-point Arial, 13-mil modules, 10 mm bars, a 0.5 mm text gap.
document::BarcodeSettings testBarcode(int symbology, std::string data, int rotation = 0);

// Draws the barcode at `dpi` with a quiet margin of `margin` pixels around
// its box, the text coloured as the multicolour settings of object
// `objectIndex` say.
QImage rasterBarcodeImage(const document::BarcodeSettings& settings, int dpi = 300, int margin = 80,
                          int objectIndex = 0);

}  // namespace qb::test
