// Width-locked serial barcodes printed to PDF: the symbol is refitted or
// moved inside its area, and still decodes to the label's serial.

#include <gtest/gtest.h>

#include "support/decode.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

struct LockCase {
  int line;
  int mode, alignment;
  float area;
  // Where the bars may be dark and where they must not be (0.01 mm, x).
  float inkFrom, inkTo, blankFrom, blankTo;
};

TEST(PrintWidthLock, LockedSerialBarcodeDecodesInItsArea) {
  // The sample EAN-13 is 113 modules of 13 mils: 37.31 mm from x 3 mm.
  const LockCase cases[] = {
      // Shrunk to 30 mm: nothing beyond 33 mm, where the natural symbol ends near 38 mm.
      {__LINE__, 1, 0, 3000, 700, 3000, 3350, 4100},
      // No lock, centred in 60 mm: moved by 11.35 mm, so its first 11 mm stay blank.
      {__LINE__, 0, 2, 6000, 1850, 4800, 300, 1700},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.line);
    QTemporaryDir dir;
    document::LabelDocument doc = test::sampleSheetLabel(1);
    doc.labelSettings.printPageNumbers = 0;
    doc.labelSettings.cutLineStyle = 0;
    doc.objectList.resize(3);  // frame, text, EAN-13
    auto& barcode = doc.objectList[2].object.barcode();
    barcode.widthLock = c.mode;
    barcode.lockedAlignment = c.alignment;
    barcode.areaWidth = c.area;
    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    const QImage page = test::rasterPage(printed.pdf, 1);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const SlotPosition p = slotPosition(run.layout(), 0, 0);
    const float barsTop = p.y + test::kEanY1 + 100, barsBottom = p.y + test::kEanY1 + 1000;
    EXPECT_GT(test::darkShare(page, p.x + c.inkFrom, barsTop, p.x + c.inkTo, barsBottom), 0.2);
    EXPECT_EQ(test::darkShare(page, p.x + c.blankFrom, barsTop, p.x + c.blankTo, barsBottom), 0.0);
    const QImage crop = test::cropMm100(page, p.x + 100, p.y + test::kEanY1 - 200, p.x + 5900, p.y + 3700);
    const ::qb::test::Decoded code = ::qb::test::decodeImage(crop, {.format = "EAN13", .characterSet = {}});
    ASSERT_TRUE(code.ok) << code.error;
    EXPECT_EQ(code.text, "6901234567892");
  }
}

}  // namespace
}  // namespace qb::print
