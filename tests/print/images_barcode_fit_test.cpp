// Serial barcodes written to page images: fitted to their box through the
// scratch bitmap, or moved and refitted by the width lock in their area, at
// the common printer resolutions in 1-bit and 24-bit depth; every symbol is
// read back with zxing-cpp.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "print/run/print_run.h"
#include "support/decode.h"
#include "support/label_images.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

struct FitCase {
  int line;
  int pixelDriver;
  int mode, alignment;
  float area;
  // Where the bars must be dark and where they must not be (0.01 mm, x).
  float inkFrom, inkTo, blankFrom, blankTo;
};

TEST(ImagesBarcodeFit, SerialBarcodeKeepsItsBoxOrItsAreaAtEveryResolution) {
  QImageReader::setAllocationLimit(0);  // an A4 page at 600 dpi
  // The EAN-13 of 113 modules of 13 mils has whole-pixel modules: 42.4 mm
  // at 203 dpi, 38.3 mm at 300 and 600 dpi; its box runs from 3 to 35 mm.
  const FitCase cases[] = {
      // No area: the natural symbol is stretched into its box.
      {__LINE__, 0, 0, 0, 0, 800, 3200, 3550, 4100},
      // The maximum locked to 30 mm: shrunk to exactly 30 mm.
      {__LINE__, 0, 1, 0, 3000, 700, 3000, 3350, 4100},
      // The whole width locked to 25 mm, right-aligned: the width is the
      // area, so the start stays.
      {__LINE__, 0, 2, 1, 2500, 600, 2500, 2850, 4100},
      // No lock, centred in 60 mm: natural width, moved by 9 to 11 mm.
      {__LINE__, 0, 0, 2, 6000, 1850, 4800, 300, 1500},
      // The pixel driver at 300 dpi: straight onto the page, modules of
      // whole printer dots (10 mils), so the symbol is under 30 mm.
      {__LINE__, 1, 1, 0, 3000, 700, 2700, 3350, 4100},
  };
  for (const FitCase& c : cases) {
    for (const int dpi : {203, 300, 600}) {
      for (const int format : {1, 24}) {
        SCOPED_TRACE("line " + std::to_string(c.line) + ", " + std::to_string(dpi) + " dpi, format " +
                     std::to_string(format));
        QTemporaryDir dir;
        document::LabelDocument doc = test::sampleSheetLabel(1);
        doc.labelSettings.printPageNumbers = 0;
        doc.labelSettings.cutLineStyle = 0;
        doc.labelSettings.pixelDriver = c.pixelDriver;
        doc.labelSettings.designDpi = c.pixelDriver ? 300 : 0;
        doc.objectList.resize(3);  // frame, text, EAN-13
        auto& barcode = doc.objectList[2].object.barcode();
        barcode.widthLock = c.mode;
        barcode.lockedAlignment = c.alignment;
        barcode.areaWidth = c.area;
        PrintRun run;
        ASSERT_EQ(test::writeLabelImages(run, doc, dir, format, dpi).end, ImageJobEnd::Finished);
        const QImage page = QImage(dir.filePath("page1.bmp")).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(page.isNull());
        const SlotPosition p = slotPosition(run.layout(), 0, 0);
        const float barsTop = p.y + test::kEanY1 + 100, barsBottom = p.y + test::kEanY1 + 1000;
        EXPECT_GT(test::darkShare(page, p.x + c.inkFrom, barsTop, p.x + c.inkTo, barsBottom, dpi), 0.2);
        EXPECT_EQ(test::darkShare(page, p.x + c.blankFrom, barsTop, p.x + c.blankTo, barsBottom, dpi), 0.0);
        const QImage crop =
            test::cropMm100(page, p.x + 100, p.y + test::kEanY1 - 200, p.x + 5900, p.y + 3700, dpi);
        const ::qb::test::Decoded code =
            ::qb::test::decodeImage(crop, {.format = "EAN13", .characterSet = {}});
        ASSERT_TRUE(code.ok) << code.error;
        EXPECT_EQ(code.text, "6901234567892");
      }
    }
  }
}

TEST(ImagesBarcodeFit, WrongCheckDigitIsDrawnWithoutAsking) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.objectList.resize(3);
  auto& barcode = doc.objectList[2].object.barcode();
  barcode.contentMode = 0;         // fixed
  barcode.data = "6901234567890";  // the check digit is 2
  PrintRun run;
  ASSERT_EQ(test::writeLabelImages(run, doc, dir, 24, 300).end, ImageJobEnd::Finished);
  const QImage page = QImage(dir.filePath("page1.bmp")).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_FALSE(page.isNull());
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  EXPECT_GT(test::darkShare(page, p.x + 800, p.y + test::kEanY1 + 100, p.x + 3200, p.y + test::kEanY1 + 1000),
            0.2);
}

}  // namespace
}  // namespace qb::print
