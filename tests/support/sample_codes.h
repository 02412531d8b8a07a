#pragma once
// The barcode and 2D code records the tests draw, print and decode: one
// set of test defaults, which a test changes where its case needs another.

#include <string>

#include "document/barcode_settings.h"
#include "document/code2d_settings.h"

namespace qb::test {

// A linear barcode: black on white, the text shown below in 8-point Arial,
// 13-mil modules at a 2.5 ratio, 10 mm bars, a 0.5 mm text gap.
document::BarcodeSettings sampleBarcode(int symbology, std::string data, int rotation = 0);

// A 2D code of 15-mil modules with the settings the tests of each
// symbology start from (the automatic start mode and mask of QR Code, the
// PDF417 and MicroPDF417 shapes, the automatic Data Matrix size, the Aztec
// level); the colours are the record's defaults.
document::Code2DSettings sampleCode2D(int symbology, std::string data);

}  // namespace qb::test
