// 打印到图片 of two-dimensional codes against the printed page: a label file
// holding a code of every symbology, each in a box larger than its symbol
// (every other box stored from its far corner, as a drag from the right
// leaves it), at 0, 90, 180 and 270 degrees, with and without the pixel
// driver, printed to the built-in PDF printer and written as page images at
// 300 dpi. Each symbol lies at the same place with the same size on both
// (within a pixel), and a reader reads it from the image.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>
#include <algorithm>

#include "barcode/symbology_table.h"
#include "print/run/print_run.h"
#include "support/decode.h"
#include "support/label_files.h"
#include "support/label_images.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;
// Cells of 62 x 42 mm, three across; each code's box is 54 x 34 mm.
constexpr float kCellWidth = 6200, kCellHeight = 4200, kBoxWidth = 5400, kBoxHeight = 3400, kMargin = 400;

struct Symbol {
  barcode::Symbology symbology;
  std::string data;
  const char* format;  // zxing-cpp's reader; empty: none reads it here
  float moduleMils;
  std::string layout = {};
};

// Modules of a fraction of a pixel at 300 dpi (15 mils are 4.5 pixels).
const Symbol kSymbols[] = {
    {barcode::Symbology::QrCode, "Quilbar QR", "QRCode", 15},
    {barcode::Symbology::Gs1QrCode, "0109501101530003", "QRCode", 15, "2-14"},
    {barcode::Symbology::DataMatrix, "Quilbar Data Matrix", "DataMatrix", 15},
    {barcode::Symbology::Gs1DataMatrix, "0109501101530003", "DataMatrix", 15, "2-14"},
    {barcode::Symbology::Aztec, "Quilbar Aztec", "Aztec", 15},
    {barcode::Symbology::Pdf417, "Quilbar PDF417", "PDF417", 13},
    // zxing-cpp 1.4 has no MicroPDF417 reader: its place is compared.
    {barcode::Symbology::MicroPdf417, "Quilbar", "", 13},
    {barcode::Symbology::MaxiCode, "Hexagons", "", 29.742f},
};

QRect cellOf(size_t i) {
  return QRect(int(kMargin + float(i % 3) * kCellWidth), int(kMargin + float(i / 3) * kCellHeight),
               int(kBoxWidth), int(kBoxHeight));
}

document::LayerEntry codeIn(const Symbol& s, size_t i, int rotation) {
  const QRect cell = cellOf(i);
  document::LayerEntry entry =
      test::codeObject(s.symbology, s.data, float(cell.left()), float(cell.top()),
                       float(cell.left()) + kBoxWidth, float(cell.top()) + kBoxHeight, s.moduleMils);
  entry.object.code2d().rotation = rotation;
  entry.object.code2d().gs1Layout = s.layout;
  if (i % 2 == 1) std::swap(entry.object.points[0], entry.object.points[1]);
  return entry;
}

// The label file of every code at `rotation`, written and opened again as
// the designer opens it.
document::LabelDocument labelFile(const QTemporaryDir& dir, int rotation, bool pixelDriver) {
  document::LabelDocument made = test::bareSheetLabel(190, 130, pixelDriver, kDpi);
  for (size_t i = 0; i < std::size(kSymbols); ++i)
    made.objectList.push_back(codeIn(kSymbols[i], i, rotation));
  return test::reopenedLabelFile(dir, made, "codes.qbx");
}

// The dark pixels' bounds in the code's cell of the label at `p`.
QRect inkBounds(const QImage& page, const SlotPosition& p, size_t i) {
  const QRect cell = cellOf(i);
  return test::darkBounds(page, p.x + cell.left() - 200, p.y + cell.top() - 200, p.x + cell.right() + 200,
                          p.y + cell.bottom() + 200, kDpi);
}

struct Pages {
  QImage paper, image;
  SlotPosition onPaper, inImage;
};

Pages printedAndImaged(const QTemporaryDir& dir, document::LabelDocument& doc) {
  Pages pages;
  PrintRun printed;
  const test::PrintedPdf pdf = test::printLabelToPdf(printed, doc, dir);
  EXPECT_TRUE(pdf.result.printed) << pdf.result.refusal;
  if (pdf.info.ran) pages.paper = test::rasterPage(pdf.pdf, 1, kDpi);
  pages.onPaper = slotPosition(printed.layout(), 0, 0);
  PrintRun imaged;
  EXPECT_EQ(test::writeLabelImages(imaged, doc, dir, 8, kDpi).end, ImageJobEnd::Finished);
  pages.image = QImage(dir.filePath("page1.bmp")).convertToFormat(QImage::Format_Grayscale8);
  pages.inImage = slotPosition(imaged.layout(), 0, 0);
  return pages;
}

TEST(ImagesCodes, EverySymbolLiesWhereThePrintedPageHasItAtEveryRotation) {
  QImageReader::setAllocationLimit(0);
  for (bool pixelDriver : {false, true})
    for (int rotation : {0, 90, 180, 270}) {
      SCOPED_TRACE(std::to_string(rotation) + (pixelDriver ? " degrees, pixel driver" : " degrees"));
      QTemporaryDir dir;
      document::LabelDocument doc = labelFile(dir, rotation, pixelDriver);
      const Pages pages = printedAndImaged(dir, doc);
      if (pages.paper.isNull()) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
      ASSERT_FALSE(pages.image.isNull());
      for (size_t i = 0; i < std::size(kSymbols); ++i) {
        const Symbol& s = kSymbols[i];
        SCOPED_TRACE(barcode::findSymbologyRow(s.symbology)->utf8Name +
                     std::string(i % 2 ? ", far corner first" : ""));
        const QRect onPaper = inkBounds(pages.paper, pages.onPaper, i);
        const QRect inImage = inkBounds(pages.image, pages.inImage, i);
        ASSERT_FALSE(onPaper.isEmpty());
        EXPECT_NEAR(inImage.left(), onPaper.left(), 1) << "left";
        EXPECT_NEAR(inImage.top(), onPaper.top(), 1) << "top";
        EXPECT_NEAR(inImage.right(), onPaper.right(), 1) << "right";
        EXPECT_NEAR(inImage.bottom(), onPaper.bottom(), 1) << "bottom";
        if (*s.format == '\0') continue;
        const ::qb::test::Decoded decoded = ::qb::test::decodeImage(
            pages.image.copy(inImage.adjusted(-40, -40, 40, 40)), {.format = s.format, .characterSet = {}});
        EXPECT_EQ(decoded.bytes, s.data) << decoded.error;
      }
    }
}

}  // namespace
}  // namespace qb::print
