// Printers and print jobs: the built-in PDF printer is always there and
// writes pages of the requested size (checked with pdfinfo).

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "support/pdf_info.h"

namespace qb::platform::gdi {
namespace {

using qb::test::PdfInfo;
using qb::test::pdfInfo;

TEST(Printer, BuiltInPdfPrinterIsAlwaysListed) {
  auto printers = installedPrinters();
  ASSERT_FALSE(printers.empty());
  EXPECT_EQ(printers.back().name, kBuiltInPdfPrinter);
  EXPECT_TRUE(printers.back().builtIn);
  EXPECT_EQ(printers.back().defaultDpi, kBuiltInPdfDpi);
  EXPECT_EQ(printers.back().defaultPaper.widthTenthMm, 2100);
  int defaults = 0;
  for (const auto& p : printers) defaults += p.isDefault;
  EXPECT_EQ(defaults, 1);
  EXPECT_FALSE(defaultPrinterName().empty());
  EXPECT_EQ(printerPrintQuality(kBuiltInPdfPrinter), kBuiltInPdfDpi);
  EXPECT_EQ(printerPrintQuality("no such printer"), -1);
}

TEST(Printer, PdfJobHasTheRequestedPageSizeAndPages) {
  QTemporaryDir dir;
  PrintJobOptions options;
  options.printerName = kBuiltInPdfPrinter;
  options.outputFile = dir.filePath("labels.pdf").toStdString();
  options.paperWidthTenthMm = 1000;
  options.paperHeightTenthMm = 500;
  options.dpi = 203;
  // Reading pixels back needs the page as pixels.
  options.drawing = PageDrawing::Raster;
  PrintJob job(options);
  ASSERT_TRUE(job.start()) << job.error();
  EXPECT_EQ(job.state(), PrintJobState::Printing);
  EXPECT_EQ(job.pageCaps().logPixelsX, 203);
  EXPECT_EQ(job.pageCaps().horzRes, 799);  // 100 mm at 203 dpi
  EXPECT_EQ(job.pageCaps().horzSizeMm, 100);
  DeviceContext* dc = job.dc();
  ASSERT_NE(dc, nullptr);
  dc->setMapMode(MapMode::HiMetric);
  dc->selectBrush(Brush::solid(0));
  dc->rectangle({500, -500, 9500, -4500});
  ASSERT_TRUE(job.newPage());
  EXPECT_EQ(dc->getPixel({200, -200}), 0xFFFFFFu);  // a new page starts blank
  dc->ellipse({500, -500, 9500, -4500});
  ASSERT_TRUE(job.end());
  EXPECT_EQ(job.state(), PrintJobState::Finished);
  EXPECT_EQ(job.dc(), nullptr);
  EXPECT_EQ(job.pagesPrinted(), 2);
  PdfInfo info = pdfInfo(dir.filePath("labels.pdf").toStdString());
  if (!info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(info.pages, 2);
  // The media box is the paper itself, in points.
  EXPECT_NEAR(info.width, 283.46, 0.01);
  EXPECT_NEAR(info.height, 141.73, 0.01);
}

TEST(Printer, LandscapeA4ByDefaultPaper) {
  QTemporaryDir dir;
  PrintJobOptions options;
  options.printerName = kBuiltInPdfPrinter;
  options.outputFile = dir.filePath("a4.pdf").toStdString();
  options.orientation = Orientation::Landscape;
  options.dpi = 72;
  PrintJob job(options);
  ASSERT_TRUE(job.start()) << job.error();
  EXPECT_GT(job.pageCaps().horzRes, job.pageCaps().vertRes);
  ASSERT_TRUE(job.end());
  PdfInfo info = pdfInfo(dir.filePath("a4.pdf").toStdString());
  if (!info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_NEAR(info.width, 841.89, 0.5);
  EXPECT_NEAR(info.height, 595.28, 0.5);
}

TEST(Printer, JobsFailClearlyOnBadRequests) {
  QTemporaryDir dir;
  PrintJobOptions noFile;
  noFile.printerName = kBuiltInPdfPrinter;
  PrintJob a(noFile);
  EXPECT_FALSE(a.start());
  EXPECT_EQ(a.state(), PrintJobState::Failed);
  EXPECT_FALSE(a.error().empty());
  EXPECT_EQ(a.dc(), nullptr);

  PrintJobOptions huge = noFile;
  huge.outputFile = dir.filePath("huge.pdf").toStdString();
  huge.paperWidthTenthMm = 90000;
  huge.paperHeightTenthMm = 90000;
  huge.dpi = 1200;
  PrintJob b(huge);
  EXPECT_FALSE(b.start());

  PrintJobOptions unknown = noFile;
  unknown.printerName = "no such printer";
  PrintJob c(unknown);
  EXPECT_FALSE(c.start());
  EXPECT_FALSE(c.newPage());
  EXPECT_FALSE(c.end());
}

TEST(Printer, AbortLeavesNoFile) {
  QTemporaryDir dir;
  PrintJobOptions options;
  options.printerName = kBuiltInPdfPrinter;
  options.outputFile = dir.filePath("aborted.pdf").toStdString();
  options.dpi = 72;
  PrintJob job(options);
  ASSERT_TRUE(job.start());
  job.abort();
  EXPECT_EQ(job.state(), PrintJobState::Aborted);
  EXPECT_FALSE(QFile::exists(dir.filePath("aborted.pdf")));
}

}  // namespace
}  // namespace qb::platform::gdi
