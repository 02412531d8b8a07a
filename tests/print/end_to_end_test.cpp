// Labels printed to the built-in PDF printer, read back with pdfinfo,
// rasterised with pdftoppm at 300 dpi and decoded with zxing-cpp.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "barcode/linear/check_digits.h"
#include "platform/text.h"
#include "print/run/print_command.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

std::string eanOf(long long twelve) {
  std::string digits = std::to_string(twelve);
  return digits + barcode::computeCheckDigit(barcode::Symbology::Ean13, digits, 0);
}

TEST(PrintEndToEnd, SheetOfSamplesDecodesLabelByLabel) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(10);
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  EXPECT_EQ(printed.result.job.labelsDrawn, 10);
  if (!printed.info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(printed.info.pages, 1);
  EXPECT_NEAR(printed.info.width, 595.3, 1.0);
  EXPECT_NEAR(printed.info.height, 841.9, 1.0);

  const QImage page = test::rasterPage(printed.pdf, 1);
  ASSERT_FALSE(page.isNull()) << "pdftoppm failed";
  const PageLayout& layout = run.layout();
  for (int label = 0; label < 10; ++label) {
    SCOPED_TRACE("label " + std::to_string(label + 1));
    const SlotPosition p = slotPosition(layout, label / 3, label % 3);
    const QImage ean = test::cropMm100(page, p.x + test::kEanX1 - 250, p.y + test::kEanY1 - 200,
                                       p.x + test::kQrX1 - 50, p.y + 3700);
    const ::qb::test::Decoded code = ::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
    ASSERT_TRUE(code.ok) << code.error;
    EXPECT_EQ(code.text, eanOf(690123456789LL + label));
    const QImage qr =
        test::cropMm100(page, p.x + test::kQrX1 - 200, p.y + test::kQrY1 - 200, p.x + 6000, p.y + 3900);
    const ::qb::test::Decoded q = ::qb::test::decodeImage(qr, {.format = "QRCode", .characterSet = {}});
    ASSERT_TRUE(q.ok) << q.error;
    EXPECT_EQ(q.text, "https://quilbar.example/label");
  }
  // The serial goes on after the job.
  EXPECT_EQ(doc.objectList[2].object.barcode().data, eanOf(690123456799LL));
  // The page number sits centred above the bottom edge, and nowhere else.
  EXPECT_GT(test::darkShare(page, 9700, 28600, 11300, 29200), 0.005);
  EXPECT_EQ(test::darkShare(page, 2000, 28600, 9000, 29200), 0.0);
  // Registration marks of cut line style 1 at the first label's corners.
  EXPECT_GT(test::darkShare(page, 480, 380, 520, 420), 0.5);
}

TEST(PrintEndToEnd, PagesFromStartSlotWithoutTrailingBlankPage) {
  struct Row {
    int line;
    int labels, startSlot, pages;
  };
  const Row rows[] = {
      {__LINE__, 21, 1, 1}, {__LINE__, 22, 1, 2}, {__LINE__, 25, 20, 3}, {__LINE__, 2, 21, 2}};
  QTemporaryDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument doc = test::sampleSheetLabel(row.labels);
    doc.labelSettings.startPosition = row.startSlot;
    PrintRun run;
    test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, std::to_string(row.line) + ".pdf");
    ASSERT_TRUE(printed.result.printed);
    EXPECT_EQ(printed.result.job.pagesStarted, row.pages);
    if (printed.info.ran) {
      EXPECT_EQ(printed.info.pages, row.pages);
    }
  }
}

// A sample label whose header is an EAN-13 serial of its own, centred 5 mm
// above the bottom edge; the page numbers that would sit there are off.
document::LabelDocument sampleWithGraphicHeader(int labels) {
  document::LabelDocument doc = test::sampleSheetLabel(labels);
  document::LayerEntry header = test::eanSerialObject("4006381333931", 0, 0, 3200, 1700);
  header.name = "HeaderCode";
  doc.objectList.push_back(header);
  auto& settings = doc.labelSettings;
  settings.printPageNumbers = 0;
  settings.printHeader = 1;
  settings.header.kind = static_cast<std::int32_t>(document::HeaderKind::Graphic);
  settings.header.graphicName = "HeaderCode";
  settings.header.alignment = 1;
  settings.header.position = 1;
  settings.header.topMargin = 5.0f;
  return doc;
}

// The header's box on A4: centred, 5 mm above the bottom edge.
constexpr double kHeaderX1 = (21000 - 3200) / 2, kHeaderY1 = 29700 - 500 - 1700;

TEST(PrintEndToEnd, GraphicHeaderShowsTheLabelOfItsPageNumber) {
  QTemporaryDir dir;
  // One label at the last slot of page 1, one at the first of page 2.
  document::LabelDocument doc = sampleWithGraphicHeader(2);
  doc.labelSettings.startPosition = 21;
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  ASSERT_EQ(printed.result.job.pagesStarted, 2);
  const QImage first = test::rasterPage(printed.pdf, 1);
  if (first.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const QImage second = test::rasterPage(printed.pdf, 2);
  const long long headerStart = 400638133393LL;
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const QImage area = test::cropMm100(page == 1 ? first : second, kHeaderX1 - 500, kHeaderY1 - 300,
                                        kHeaderX1 + 3700, kHeaderY1 + 2000);
    const ::qb::test::Decoded code = ::qb::test::decodeImage(area, {.format = "EAN13", .characterSet = {}});
    ASSERT_TRUE(code.ok) << code.error;
    // On a sheet the header shows the label numbered as its page.
    EXPECT_EQ(code.text, eanOf(headerStart + page - 1));
  }
  // The header object is not drawn in the label itself.
  const PageLayout& layout = run.layout();
  const SlotPosition p = slotPosition(layout, 0, 0);
  EXPECT_EQ(test::darkShare(second, p.x + 300, p.y + 870, p.x + 3100, p.y + 970), 0.0);
}

TEST(PrintEndToEnd, GraphicHeaderWithoutItsObjectPrintsTheLabelsOnly) {
  QTemporaryDir dir;
  document::LabelDocument doc = sampleWithGraphicHeader(3);
  doc.labelSettings.header.graphicName = "Renamed";
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  EXPECT_EQ(printed.result.job.labelsDrawn, 3);
  const QImage page = test::rasterPage(printed.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_EQ(test::darkShare(page, kHeaderX1 - 500, kHeaderY1 - 300, kHeaderX1 + 3700, kHeaderY1 + 2000), 0.0);
}

TEST(PrintEndToEnd, HeaderObjectSharingItsSourceIsRefused) {
  QTemporaryDir dir;
  document::LabelDocument doc = sampleWithGraphicHeader(3);
  doc.objectList.push_back(test::csvSourceObject("Items", "", 3));
  test::bindToField(doc.objectList[4], "Items", 1);  // the header object
  test::bindToField(doc.objectList[1], "Items", 2);  // a label's text
  doc.labelSettings.printHeader = 0;                 // refused with the header off too
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  EXPECT_FALSE(printed.result.printed);
  EXPECT_EQ(printed.result.refusal,
            platform::gbk("页眉图形“HeaderCode”连接的数据源不能被其他图形连接，请设置为独享！"));
  EXPECT_FALSE(std::filesystem::exists(printed.pdf));
}

TEST(PrintEndToEnd, RefusalsPrintNothing) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(3);
  doc.labelPage.width = 300;  // wider than A4
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  EXPECT_FALSE(printed.result.printed);
  EXPECT_EQ(printed.result.refusal, pageCountRefusal(kNothingFits));
  EXPECT_FALSE(std::filesystem::exists(printed.pdf));

  doc = test::sampleSheetLabel(3);
  doc.labelSettings.printerKind = 1;
  doc.labelSettings.orientation = 1;
  printed = test::printLabelToPdf(run, doc, dir);
  EXPECT_FALSE(printed.result.printed);
  EXPECT_FALSE(printed.result.refusal.empty());
}

}  // namespace
}  // namespace qb::print

namespace qb::print {
namespace {

TEST(PrintEndToEnd, PicturesFromAFileAndFromTheLabel) {
  QTemporaryDir dir;
  // A black square picture of 10 x 10 mm at 254 dpi.
  QImage square(100, 100, QImage::Format_RGB32);
  square.fill(Qt::black);
  const QString png = dir.filePath("square.png");
  ASSERT_TRUE(square.save(png));
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.resize(1);
  document::LayerEntry linked;
  linked.name = "图片1";
  linked.object.setKind(document::ObjectType::Picture);
  linked.object.points = {document::DocPoint{1000, 1000}, document::DocPoint{2000, 2000}};
  linked.object.picture().sourceKind = static_cast<int>(document::PictureSourceKind::LinkedFile);
  linked.object.picture().path = png.toStdString();
  // No transparent colour: black is a colour like any other.
  linked.object.picture().transparentColour = static_cast<std::int32_t>(0xFF000000u);
  doc.objectList.push_back(linked);
  document::LayerEntry embedded = linked;
  embedded.object.points = {document::DocPoint{3000, 1000}, document::DocPoint{5000, 3000}};
  embedded.object.picture().sourceKind = static_cast<int>(document::PictureSourceKind::Embedded);
  {
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    embedded.object.picture().pictureData = file.readAll().toStdString();
  }
  embedded.object.picture().path.clear();
  doc.objectList.push_back(embedded);
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed);
  const QImage page = test::rasterPage(printed.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  EXPECT_GT(test::darkShare(page, p.x + 1050, p.y + 1050, p.x + 1950, p.y + 1950), 0.98);
  EXPECT_GT(test::darkShare(page, p.x + 3050, p.y + 1050, p.x + 4950, p.y + 2950), 0.98);
  EXPECT_LT(test::darkShare(page, p.x + 2100, p.y + 1050, p.x + 2900, p.y + 2950), 0.02);
}

}  // namespace
}  // namespace qb::print

namespace qb::print {
namespace {

TEST(PrintEndToEnd, ParagraphLinesStackFromTheTopOfTheBox) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.clear();
  document::LayerEntry paragraph;
  paragraph.name = "段落1";
  paragraph.object.setKind(document::ObjectType::Paragraph);
  paragraph.object.points = {document::DocPoint{500, 500}, document::DocPoint{5500, 3500}};
  auto& p = paragraph.object.paragraph();
  p.lines = {"WWWWWWWW", "WWWWWWWW"};
  p.font.face = "Arial";
  p.font.size = 20;
  p.textColour = 0;
  p.backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  doc.objectList.push_back(paragraph);
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed);
  const QImage page = test::rasterPage(printed.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const SlotPosition s = slotPosition(run.layout(), 0, 0);
  // 20 points is a line of about 8 mm: two bands of ink, then none.
  EXPECT_GT(test::darkShare(page, s.x + 500, s.y + 600, s.x + 3000, s.y + 1200), 0.1);
  EXPECT_GT(test::darkShare(page, s.x + 500, s.y + 1400, s.x + 3000, s.y + 2000), 0.1);
  EXPECT_EQ(test::darkShare(page, s.x + 500, s.y + 2300, s.x + 3000, s.y + 3400), 0.0);
}

}  // namespace
}  // namespace qb::print

namespace qb::print {
namespace {

// 3 x 8 labels of 60 x 34 mm on A4, the first label in slot 5 (row 2,
// column 2), with cut line style 1 around the grid.
TEST(PrintEndToEnd, ThreeByEightFromAStartSlotWithCutLines) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(2);
  doc.labelPage.height = 34;
  doc.objectList[0].object.points[1].y = 3300;
  doc.labelSettings.startPosition = 5;
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 3;
  doc.labelSettings.cutLineLength = 3;
  doc.labelSettings.bleed = 0;
  doc.labelSettings.cutLineWidth = 0.3f;
  PrintRun run;
  test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  ASSERT_TRUE(printed.result.printed);
  EXPECT_EQ(run.getLabelsAcross(), 3);
  EXPECT_EQ(run.getLabelsDown(), 8);
  const QImage page = test::rasterPage(printed.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const PageLayout& layout = run.layout();
  // Slots 1 to 4 stay empty; slot 5 holds the first label.
  const SlotPosition empty = slotPosition(layout, 0, 0);
  EXPECT_EQ(test::darkShare(page, empty.x + 300, empty.y + 300, empty.x + 5700, empty.y + 3000), 0.0);
  const SlotPosition first = slotPosition(layout, 1, 1);
  const QImage ean = test::cropMm100(page, first.x + test::kEanX1 - 250, first.y + test::kEanY1 - 200,
                                     first.x + test::kQrX1 - 50, first.y + 3300);
  const ::qb::test::Decoded code = ::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
  ASSERT_TRUE(code.ok) << code.error;
  EXPECT_EQ(code.text, "6901234567892");
  // The corner mark left of the grid's top edge: (X0 - L, Y0) to (X0, Y0).
  const double x0 = layout.leftMargin * 100.0, y0 = layout.topMargin * 100.0;
  EXPECT_GT(test::darkShare(page, x0 - 250, y0 - 10, x0 - 50, y0 + 20), 0.5);
  EXPECT_EQ(test::darkShare(page, x0 - 250, y0 + 200, x0 - 50, y0 + 400), 0.0);
}

}  // namespace
}  // namespace qb::print
