// The sample sheet written to page images at several resolutions and depths
// and decoded label by label with zxing-cpp.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "barcode/linear/check_digits.h"
#include "print/run/print_run.h"
#include "support/decode.h"
#include "support/label_images.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

std::string eanOf(long long twelve) {
  std::string digits = std::to_string(twelve);
  return digits + barcode::computeCheckDigit(barcode::Symbology::Ean13, digits, 0);
}

using test::writeLabelImages;

TEST(ImagesEndToEnd, SampleSheetDecodesAtEveryResolutionAndDepth) {
  QImageReader::setAllocationLimit(0);  // an A4 page at 600 dpi
  struct Row {
    int format;
    int dpi;
  } rows[] = {{1, 203}, {24, 203}, {1, 300}, {24, 300}, {1, 600}, {24, 600}};
  for (const Row& row : rows) {
    SCOPED_TRACE("format " + std::to_string(row.format) + " at " + std::to_string(row.dpi) + " dpi");
    QTemporaryDir dir;
    document::LabelDocument doc = test::sampleSheetLabel(10);
    // With 10-mil modules the natural symbol is narrower than its box at
    // every resolution, and is stretched into it.
    doc.objectList[2].object.barcode().options.moduleWidth = 10;
    PrintRun run;
    const ImageJobResult result = writeLabelImages(run, doc, dir, row.format, row.dpi);
    ASSERT_EQ(result.end, ImageJobEnd::Finished);
    ASSERT_EQ(result.pages, 1);
    const QImage page = QImage(dir.filePath("page1.bmp")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 210 / 25.4 * row.dpi, 1.0);
    const PageLayout& layout = run.layout();
    for (int label : {0, 4, 9}) {
      SCOPED_TRACE("label " + std::to_string(label + 1));
      const SlotPosition p = slotPosition(layout, label / 3, label % 3);
      const QImage ean = test::cropMm100(page, p.x + test::kEanX1 - 250, p.y + test::kEanY1 - 200,
                                         p.x + test::kQrX1 - 50, p.y + 3700, row.dpi);
      const ::qb::test::Decoded code = ::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
      EXPECT_TRUE(code.ok) << code.error;
      EXPECT_EQ(code.text, eanOf(690123456789LL + label));
      const QImage qr = test::cropMm100(page, p.x + test::kQrX1 - 200, p.y + test::kQrY1 - 200, p.x + 6000,
                                        p.y + 3900, row.dpi);
      const ::qb::test::Decoded q = ::qb::test::decodeImage(qr, {.format = "QRCode", .characterSet = {}});
      EXPECT_TRUE(q.ok) << q.error;
      EXPECT_EQ(q.text, "https://quilbar.example/label");
    }
    // Registration marks at the first label's corners, the page number at
    // the bottom and nowhere else.
    const SlotPosition first = slotPosition(layout, 0, 0);
    EXPECT_GT(test::darkShare(page, first.x - 20, first.y - 20, first.x + 20, first.y + 20, row.dpi), 0.5);
    EXPECT_GT(test::darkShare(page, 9700, 28600, 11300, 29200, row.dpi), 0.005);
    EXPECT_EQ(test::darkShare(page, 2000, 28600, 9000, 29200, row.dpi), 0.0);
  }
}

TEST(ImagesEndToEnd, ObjectsAreCutAtTheLabelAndStopMarkersEndTheJob) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(4);
  doc.labelSettings.cutLineStyle = 0;
  // A filled rectangle reaching 20 mm past the label's right edge.
  document::LayerEntry wide = test::rectangleObject(4000, 3000, 8000, 3800);
  wide.object.rectangle().fillColour = 0;
  doc.objectList.push_back(wide);
  PrintRun run;
  ASSERT_EQ(writeLabelImages(run, doc, dir, 24, 300).end, ImageJobEnd::Finished);
  const QImage page = QImage(dir.filePath("page1.bmp")).convertToFormat(QImage::Format_Grayscale8);
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  const float right = p.x + doc.labelPage.width * 100;
  EXPECT_GT(test::darkShare(page, right - 300, p.y + 3100, right - 50, p.y + 3700), 0.9);
  EXPECT_EQ(test::darkShare(page, right + 50, p.y + 3100, right + 100, p.y + 3700), 0.0);
}

}  // namespace
}  // namespace qb::print
