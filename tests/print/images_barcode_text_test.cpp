// 打印到图片 of the text under linear bars against the printed page: a
// label file holding Code 39, Code 93, Codabar and EAN-13 barcodes with
// their text shown, at the font sizes labels use, printed to the built-in
// PDF printer (its vector pages and its raster pages) and written as page
// images at 300 dpi, with and without the pixel driver. The text under each
// symbol spans the same pixels on all three, within one: the image sets
// it with the font the printed page sets it with.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>
#include <algorithm>

#include "barcode/symbology_table.h"
#include "print/run/print_run.h"
#include "render/barcode/barcode_painter.h"
#include "support/label_files.h"
#include "support/label_images.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_codes.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;
// Rows of 30 mm; each barcode's box starts 170 x 20 mm, its bars 10 mm high.
constexpr float kRowHeight = 3000, kBoxWidth = 17000, kBoxHeight = 2000, kBarHeight = 1000, kMargin = 500;

struct Code {
  barcode::Symbology symbology;
  std::string data;
};

const Code kCodes[] = {
    {barcode::Symbology::Code39, "QUILBAR-2026 LABEL"},
    {barcode::Symbology::Code93, "CODE93 LABEL 42"},
    {barcode::Symbology::Codabar, "A40156-2026B"},
    {barcode::Symbology::Ean13, "6901234567892"},
};

QRect boxOf(size_t i) {
  return QRect(int(kMargin), int(kMargin + float(i) * kRowHeight), int(kBoxWidth), int(kBoxHeight));
}

document::LayerEntry barcodeIn(const Code& code, size_t i, int points) {
  const QRect box = boxOf(i);
  document::LayerEntry entry =
      test::eanSerialObject(code.data, float(box.left()), float(box.top()), float(box.left()) + kBoxWidth,
                            float(box.top()) + kBoxHeight);
  document::BarcodeSettings& b = entry.object.barcode();
  b = ::qb::test::sampleBarcode(barcode::storedCode(code.symbology), code.data);
  b.barHeight = kBarHeight;
  b.font.size = points;
  return entry;
}

// The label file of every code with its text at `points`, written and
// opened again as the designer opens it.
document::LabelDocument labelFile(const QTemporaryDir& dir, int points, bool pixelDriver) {
  document::LabelDocument made = test::bareSheetLabel(190, 130, pixelDriver, kDpi);
  for (size_t i = 0; i < std::size(kCodes); ++i) {
    made.objectList.push_back(barcodeIn(kCodes[i], i, points));
    // The box the designer gives the symbol: its natural width.
    render::barcodePainter().encodeObject(made, static_cast<int>(i) + 1);
  }
  return test::reopenedLabelFile(dir, made, "barcodes.qbx");
}

// The dark pixels' bounds of the text under the bars of code `i` of the
// label at `p`: its lowest third, below where EAN-13's guard bars end.
QRect textBounds(const QImage& page, const SlotPosition& p, size_t i) {
  const QRect box = boxOf(i);
  const QRect band = test::darkBounds(page, p.x + box.left() - 300, p.y + box.top() + kBarHeight + 20,
                                      p.x + box.right() + 300, p.y + box.top() + kRowHeight - 200, kDpi);
  if (band.isEmpty()) return band;
  return test::darkBoundsIn(page, band.adjusted(0, band.height() - band.height() / 3 - 1, 0, 0));
}

struct Page {
  const char* what;
  QImage image;
  SlotPosition slot;
};

TEST(ImagesBarcodeText, TheTextUnderTheBarsSpansWhatThePrintedPageHasItSpan) {
  QImageReader::setAllocationLimit(0);
  for (bool pixelDriver : {false, true})
    for (int points : {8, 9, 12}) {
      SCOPED_TRACE(std::to_string(points) + (pixelDriver ? " points, pixel driver" : " points"));
      QTemporaryDir dir;
      document::LabelDocument doc = labelFile(dir, points, pixelDriver);
      PrintRun vector;
      const test::PrintedPdf pdf = test::printLabelToPdf(vector, doc, dir);
      ASSERT_TRUE(pdf.result.printed) << pdf.result.refusal;
      if (!pdf.info.ran) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
      PrintRun raster;
      PrintRun imaged;
      ASSERT_EQ(test::writeLabelImages(imaged, doc, dir, 8, kDpi).end, ImageJobEnd::Finished);
      const Page printed[] = {
          {"vector page", test::rasterPage(pdf.pdf, 1, kDpi), slotPosition(vector.layout(), 0, 0)},
          {"raster page", test::printedRasterPage(raster, doc, dir, kDpi),
           slotPosition(raster.layout(), 0, 0)},
      };
      const QImage image = QImage(dir.filePath("page1.bmp")).convertToFormat(QImage::Format_Grayscale8);
      ASSERT_FALSE(image.isNull());
      for (size_t i = 0; i < std::size(kCodes); ++i) {
        SCOPED_TRACE(barcode::findSymbologyRow(kCodes[i].symbology)->utf8Name);
        const QRect inImage = textBounds(image, slotPosition(imaged.layout(), 0, 0), i);
        ASSERT_FALSE(inImage.isEmpty());
        for (const Page& page : printed) {
          SCOPED_TRACE(page.what);
          ASSERT_FALSE(page.image.isNull());
          const QRect onPaper = textBounds(page.image, page.slot, i);
          EXPECT_NEAR(inImage.left(), onPaper.left(), 1) << "left";
          EXPECT_NEAR(inImage.right(), onPaper.right(), 1) << "right";
          EXPECT_NEAR(inImage.bottom(), onPaper.bottom(), 1) << "bottom";
        }
      }
    }
}

}  // namespace
}  // namespace qb::print
