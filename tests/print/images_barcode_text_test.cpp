// 打印到图片 of the text under linear bars against the printed page: a
// label file holding Code 39, Code 93, Codabar and EAN-13 barcodes with
// their text shown, at the font sizes labels use, printed to the built-in
// PDF printer (its vector pages and its raster pages) and written as page
// images at 300 dpi, with and without the pixel driver; and a barcode
// turned to 90 and 270 degrees. The text under each symbol spans the same
// pixels on both, within one: the image sets it with the font the printed
// page sets it with, and where it stretches the bars into their box, it
// does not stretch the text with them.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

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

// The text beside the bars of a turned barcode, alone on its page: the ink
// beside the columns the bars fill.
QRect textBesideBars(const QImage& page) {
  const QRect all = test::darkBoundsIn(page, page.rect());
  if (all.isEmpty()) return all;
  std::vector<int> dark(static_cast<size_t>(all.width()), 0);
  for (int y = all.top(); y <= all.bottom(); ++y) {
    const uchar* line = page.constScanLine(y);
    for (int x = all.left(); x <= all.right(); ++x)
      dark[static_cast<size_t>(x - all.left())] += line[x] < 128;
  }
  // Bars fill most of a column; letters a little of it.
  const int most = *std::max_element(dark.begin(), dark.end());
  int barsLeft = all.right(), barsRight = all.left();
  for (int x = all.left(); x <= all.right(); ++x)
    if (dark[static_cast<size_t>(x - all.left())] * 10 > most * 6) {
      barsLeft = std::min(barsLeft, x);
      barsRight = std::max(barsRight, x);
    }
  constexpr int kGap = 3;
  const QRect before =
      test::darkBoundsIn(page, QRect(QPoint(all.left(), all.top()), QPoint(barsLeft - kGap, all.bottom())));
  const QRect after =
      test::darkBoundsIn(page, QRect(QPoint(barsRight + kGap, all.top()), QPoint(all.right(), all.bottom())));
  return before.isEmpty() ? after : before;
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

TEST(ImagesBarcodeText, TheTextBesideTurnedBarsSpansWhatThePrintedPageHasItSpan) {
  QImageReader::setAllocationLimit(0);
  for (bool pixelDriver : {false, true})
    for (int rotation : {90, 270})
      for (const Code& code : {kCodes[0]}) {
        SCOPED_TRACE(std::string(barcode::findSymbologyRow(code.symbology)->utf8Name) + ", " +
                     std::to_string(rotation) + (pixelDriver ? " degrees, pixel driver" : " degrees"));
        QTemporaryDir dir;
        document::LabelDocument made = test::bareSheetLabel(190, 130, pixelDriver, kDpi);
        made.objectList.push_back(barcodeIn(code, 0, 9));
        made.objectList[0].object.barcode().rotation = rotation;
        render::barcodePainter().encodeObject(made, 1);
        document::LabelDocument doc = test::reopenedLabelFile(dir, made, "turned.qbx");
        PrintRun vector;
        const test::PrintedPdf pdf = test::printLabelToPdf(vector, doc, dir);
        ASSERT_TRUE(pdf.result.printed) << pdf.result.refusal;
        if (!pdf.info.ran) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
        PrintRun imaged;
        ASSERT_EQ(test::writeLabelImages(imaged, doc, dir, 8, kDpi).end, ImageJobEnd::Finished);
        const QRect inImage =
            textBesideBars(QImage(dir.filePath("page1.bmp")).convertToFormat(QImage::Format_Grayscale8));
        const QRect onPaper = textBesideBars(test::rasterPage(pdf.pdf, 1, kDpi));
        ASSERT_FALSE(inImage.isEmpty());
        ASSERT_FALSE(onPaper.isEmpty());
        EXPECT_NEAR(inImage.top(), onPaper.top(), 1) << "top";
        EXPECT_NEAR(inImage.bottom(), onPaper.bottom(), 1) << "bottom";
        EXPECT_NEAR(inImage.left(), onPaper.left(), 1) << "left";
        EXPECT_NEAR(inImage.right(), onPaper.right(), 1) << "right";
      }
}

}  // namespace
}  // namespace qb::print
