/*
 * Fills in one settings record per call from the caller's symbology number, data and, for a
 * barcode, rotation. Fields not set here keep the defaults of the record's own type.
 */
#include "support/sample_codes.h"

#include <utility>

namespace qb::test {

document::BarcodeSettings sampleBarcode(int symbology, std::string data, int rotation) {
  document::BarcodeSettings b;
  b.symbology = barcode::symbologyOfCode(symbology);
  b.data = std::move(data);
  b.rotation = rotation;
  b.barColour = 0;
  b.backgroundColour = 0xFFFFFF;
  b.textColour = 0;
  b.showText = 1;
  b.font.face = "Arial";
  b.font.size = 8;
  b.options.moduleWidth = 13;
  b.options.ratio = 2.5f;
  b.textGap = 0.5f;
  b.barHeight = 1000;
  return b;
}

document::Code2DSettings sampleCode2D(int symbology, std::string data) {
  document::Code2DSettings c;
  c.symbology = barcode::symbologyOfCode(symbology);
  c.data = std::move(data);
  c.moduleSize = 15;
  // The braces fill the members in their declared order, so reordering those members would change
  // what these numbers set.
  c.pdf417 = {2, -1, -1, 3, 0};
  c.microPdf417.aspect = 2;
  c.qr.errorLevel = 1;
  c.qr.startMode = 9;
  c.qr.mask = -1;
  c.dataMatrix.size = -1;
  c.aztec.errorLevel = 2;
  return c;
}

}  // namespace qb::test
