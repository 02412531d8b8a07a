// Printed pages as vectors: a sheet of labels from a CSV file printed to
// the built-in PDF printer decodes label by label at several resolutions,
// its texts are text a reader finds, and a page stays small; the raster
// setting still sends every page as one picture.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "barcode/linear/check_digits.h"
#include "platform/text.h"
#include "support/decode.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kLabels = 21;

std::string eanOf(long long twelve) {
  std::string digits = std::to_string(twelve);
  return digits + barcode::computeCheckDigit(barcode::Symbology::Ean13, digits, 0);
}

std::string itemText(int n) { return "Item " + std::to_string(n); }
std::string qrText(int n) { return "https://quilbar.example/item/" + std::to_string(n); }

// The sample sheet with its text and QR Code from the lines of a CSV file.
document::LabelDocument csvSheet(const QTemporaryDir& dir) {
  const std::string csv = dir.filePath("items.csv").toStdString();
  {
    std::ofstream out(csv);
    for (int n = 1; n <= kLabels; ++n) out << itemText(n) << "," << qrText(n) << "\n";
  }
  document::LabelDocument doc = test::sampleSheetLabel(kLabels);
  const std::string source = platform::gbk("数据源1");
  test::bindToField(doc.objectList[1], source, 1);
  test::bindToField(doc.objectList[3], source, 2);
  doc.objectList.push_back(test::csvSourceObject(source, csv, kLabels));
  return doc;
}

QString pdfText(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {QString::fromStdString(pdf), "-"});
  if (!p.waitForStarted() || !p.waitForFinished()) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(VectorPages, SheetDecodesAtEveryResolutionAndReadsAsText) {
  QTemporaryDir dir;
  document::LabelDocument doc = csvSheet(dir);
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  if (!printed.info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  ASSERT_EQ(printed.info.pages, 1);
  const PageLayout& layout = run.layout();
  // Modules of two printer dots need at least the printer's resolution to read.
  for (int dpi : {300, 400}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    const QImage page = test::rasterPage(printed.pdf, 1, dpi);
    ASSERT_FALSE(page.isNull()) << "pdftoppm failed";
    for (int label = 0; label < kLabels; ++label) {
      SCOPED_TRACE("label " + std::to_string(label + 1));
      const SlotPosition p = slotPosition(layout, label / 3, label % 3);
      const QImage ean = test::cropMm100(page, p.x + test::kEanX1 - 250, p.y + test::kEanY1 - 200,
                                         p.x + test::kQrX1 - 50, p.y + 3700, dpi);
      const ::qb::test::Decoded code = ::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
      ASSERT_TRUE(code.ok) << code.error;
      EXPECT_EQ(code.text, eanOf(690123456789LL + label));
      const QImage qr = test::cropMm100(page, p.x + test::kQrX1 - 200, p.y + test::kQrY1 - 200, p.x + 6000,
                                        p.y + 3900, dpi);
      const ::qb::test::Decoded q = ::qb::test::decodeImage(qr, {.format = "QRCode", .characterSet = {}});
      ASSERT_TRUE(q.ok) << q.error;
      EXPECT_EQ(q.text, qrText(label + 1));
    }
  }
  const QString words = pdfText(printed.pdf);
  for (int n = 1; n <= kLabels; ++n)
    EXPECT_TRUE(words.contains(QString::fromStdString(itemText(n) + "\n"))) << itemText(n);
  // Twenty-one labels of paths and one embedded font, not a page picture.
  EXPECT_LT(QFile(QString::fromStdString(printed.pdf)).size(), 60000);
}

TEST(VectorPages, RasterSettingSendsPicturesOfThePage) {
  QTemporaryDir dir;
  document::LabelDocument doc = csvSheet(dir);
  qint64 rasterSize = 0;
  {
    test::PagesSetting raster("raster");
    PrintRun run;
    test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, "raster.pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    rasterSize = QFile(QString::fromStdString(printed.pdf)).size();
    if (!printed.info.ran) GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_FALSE(pdfText(printed.pdf).contains("Item"));
  }
  document::LabelDocument again = csvSheet(dir);
  PrintRun run;
  test::PrintedPdf vector = test::printLabelToPdf(run, again, dir, "vector.pdf");
  ASSERT_TRUE(vector.result.printed);
  EXPECT_TRUE(pdfText(vector.pdf).contains("Item 1"));
  EXPECT_LT(QFile(QString::fromStdString(vector.pdf)).size() * 10, rasterSize);
}

}  // namespace
}  // namespace qb::print
