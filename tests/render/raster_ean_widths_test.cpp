// An EAN-13 drawn by the raster rules at printer resolutions: every bar and
// space is its module count times one whole-pixel module, and zxing-cpp
// reads it.

#include <gtest/gtest.h>

#include <vector>

#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

// The widths of the dark and light runs of row y, from the first dark pixel
// to the last.
std::vector<int> runWidths(const QImage& grey, int y) {
  const uchar* row = grey.constScanLine(y);
  int first = -1, last = -1;
  for (int x = 0; x < grey.width(); ++x) {
    if (row[x] < 128) {
      if (first < 0) first = x;
      last = x;
    }
  }
  std::vector<int> runs;
  for (int x = first; first >= 0 && x <= last;) {
    const bool dark = row[x] < 128;
    int end = x;
    while (end <= last && (row[end] < 128) == dark) ++end;
    runs.push_back(end - x);
    x = end;
  }
  return runs;
}

TEST(RasterEanWidths, WholeModulesAtEveryPrinterResolution) {
  struct Row {
    int dpi;
    int modulePixels;  // 13 mils
  } rows[] = {{203, 3}, {300, 4}, {600, 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.dpi) + " dpi");
    const document::BarcodeSettings b = test::sampleBarcode(24, "9780201379624");
    const int margin = 40;
    const QImage image =
        test::rasterBarcodeImage(b, r.dpi, margin).convertToFormat(QImage::Format_Grayscale8);
    // Halfway down the short bars, clear of the text line.
    const std::vector<int> runs = runWidths(image, margin + r.dpi * 50 / 254);
    ASSERT_EQ(runs.size(), 59u);  // 30 bars and 29 spaces
    int modules = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i] % r.modulePixels, 0) << "element " << i << " is " << runs[i] << " pixels";
      modules += runs[i] / r.modulePixels;
    }
    EXPECT_EQ(modules, 95);
    const test::Decoded decoded = test::decodeImage(image, {.format = "EAN13", .characterSet = {}});
    EXPECT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, "9780201379624");
  }
}

}  // namespace
}  // namespace qb::render
