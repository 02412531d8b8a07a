// A printed text placed inside its area by the print alignment.

#include <gtest/gtest.h>

#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

TEST(PrintTextArea, TextSitsAtTheStartOrTheEndOfItsArea) {
  struct Row {
    int line, alignment;
    float inkFrom, inkTo, blankFrom, blankTo;  // 0.01 mm along x inside the label
  };
  // The sample's text starts at x 3 mm and is much shorter than its 53 mm area.
  const Row rows[] = {
      {__LINE__, 0, 300, 1500, 4500, 5600},
      {__LINE__, 2, 4500, 5600, 300, 1500},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    QTemporaryDir dir;
    document::LabelDocument doc = test::sampleSheetLabel(1);
    doc.labelSettings.printPageNumbers = 0;
    doc.labelSettings.cutLineStyle = 0;
    doc.objectList.resize(2);  // frame and text
    doc.objectList[1].object.text().areaWidth = 5300;
    doc.objectList[1].object.text().printAlignment = r.alignment;
    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    const QImage page = test::rasterPage(printed.pdf, 1);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const SlotPosition p = slotPosition(run.layout(), 0, 0);
    EXPECT_GT(test::darkShare(page, p.x + r.inkFrom, p.y + 250, p.x + r.inkTo, p.y + 900), 0.02);
    EXPECT_EQ(test::darkShare(page, p.x + r.blankFrom, p.y + 250, p.x + r.blankTo, p.y + 900), 0.0);
  }
}

TEST(PrintTextArea, WidthLockShrinksTheTextIntoItsArea) {
  struct Row {
    int line, lock;
  };
  for (const Row& r : {Row{__LINE__, 1}, Row{__LINE__, 2}}) {
    SCOPED_TRACE(r.line);
    QTemporaryDir dir;
    document::LabelDocument doc = test::sampleSheetLabel(1);
    doc.labelSettings.printPageNumbers = 0;
    doc.labelSettings.cutLineStyle = 0;
    doc.objectList.resize(2);
    // A 10 mm area, far shorter than the text at its size.
    doc.objectList[1].object.text().areaWidth = 1000;
    doc.objectList[1].object.text().widthLock = r.lock;
    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    const QImage page = test::rasterPage(printed.pdf, 1);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const SlotPosition p = slotPosition(run.layout(), 0, 0);
    // Shrunk, the text is 3 pt high (a millimetre): its characters are as
    // wide as its half-width cell asks (0.53 mm), 4 % narrower than the
    // printer's font of 13 dots (12.5 asked) draws them, and hold 1.9 %
    // of the window.
    EXPECT_GT(test::darkShare(page, p.x + 300, p.y + 200, p.x + 1300, p.y + 1000), 0.017);
    EXPECT_EQ(test::darkShare(page, p.x + 1450, p.y + 200, p.x + 5600, p.y + 1000), 0.0);
  }
}

}  // namespace
}  // namespace qb::print
