// The resolution a barcode picture is drawn at, by the code's module: the
// module a whole number of pixels near 300 dpi, two at least, and never
// above 1200 dpi however narrow the module.
#include "export/picture_resolution.h"

#include <gtest/gtest.h>

namespace qb::exporting {
namespace {

TEST(PictureResolution, WholePixelModulesNearAPrintersResolution) {
  struct Row {
    int line;
    double mils;
    double pixelsPerModule;
    int dpi;
  } const rows[] = {
      {__LINE__, 10, 3, 300},
      {__LINE__, 7.5, 2, 267},
      {__LINE__, 13, 4, 308},
      {__LINE__, 19.821, 6, 303},
      {__LINE__, 40, 12, 300},
      {__LINE__, 3, 2, 667},
      // Two pixels would need more than 1200 dpi: 1200 dpi it is.
      {__LINE__, 1, 1.2, 1200},
      {__LINE__, 0.5, 0.6, 1200},
      // No module given: the codes' 10 mil.
      {__LINE__, 0, 3, 300},
      {__LINE__, -4, 3, 300},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const PictureResolution resolution = pictureResolutionForModule(r.mils);
    EXPECT_DOUBLE_EQ(resolution.pixelsPerModule, r.pixelsPerModule);
    EXPECT_EQ(resolution.dotsPerInch(), r.dpi);
    // A module of the code covers its pixels exactly.
    if (r.mils > 0) {
      EXPECT_NEAR(r.mils * 2.54 * resolution.pixelsPerUnit(), r.pixelsPerModule, 1e-9);
    }
  }
}

}  // namespace
}  // namespace qb::exporting
