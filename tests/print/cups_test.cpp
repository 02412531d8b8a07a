// Printing through a real CUPS queue: the private cupsd and cups-pdf queue
// that scripts/test-services/cups.sh starts for the test run. The PDF that
// cups-pdf writes is read back, rasterised and decoded.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "barcode/linear/check_digits.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/print/paper_fit.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/output/printer_access.h"
#include "print/run/print_command.h"
#include "support/decode.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_queues.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"
#include "support/small_file_system.h"

namespace qb::print {
namespace {

struct CupsQueue {
  std::string printer;
  std::string out;
};

std::optional<CupsQueue> testQueue() {
  const char* printer = std::getenv("QB_TEST_CUPS_PRINTER");
  const char* out = std::getenv("QB_TEST_CUPS_OUT");
  if (printer == nullptr || out == nullptr) return std::nullopt;
  return CupsQueue{printer, out};
}

// The label saved as `name` in `folder` and opened from that file, as a
// user prints a label: its job is named after the file.
document::LabelDocument openedFromFile(document::LabelDocument doc, const QTemporaryDir& folder,
                                       const std::string& name) {
  std::string path = platform::fromNativePath(folder.filePath(QString::fromStdString(name)).toStdString());
  document::LabelDocument opened;
  if (!file::saveLabelFile(path, doc) || !file::openLabelFile(path, opened, {}).opened) return {};
  return opened;
}

// The PDF cups-pdf made of the job named `title` (a label file's path),
// once pdfinfo can read it whole; empty when none came within half a
// minute. cups-pdf names the file after the job: the path's separators as
// '_', its extension cut, 64 characters at most, maybe the job's number
// after; other tests print into the same queue at the same time.
std::string waitForJobPdf(const std::string& folder, const std::string& title) {
  QString stem = QFileInfo(QString::fromStdString(title)).path() + "/" +
                 QFileInfo(QString::fromStdString(title)).completeBaseName();
  while (stem.startsWith('/')) stem.remove(0, 1);
  stem = stem.replace('/', '_').left(64);
  for (int i = 0; i < 120; ++i) {
    for (const QString& name :
         QDir(QString::fromStdString(folder)).entryList({stem + "*.pdf"}, QDir::Files)) {
      const std::string path = folder + "/" + name.toStdString();
      if (test::pdfInfo(path).pages > 0) return path;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return {};
}

// The label printed with the temporary folder (TMPDIR, where a job's spool
// file is made) on `disk`.
PrintCommandResult printWithTemporaryFolder(const ::qb::test::SmallFileSystem& disk,
                                            document::LabelDocument doc, const PrintCommandOptions& options) {
  const std::optional<std::string> temporary =
      std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
  setenv("TMPDIR", disk.root().c_str(), 1);
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  if (temporary)
    setenv("TMPDIR", temporary->c_str(), 1);
  else
    unsetenv("TMPDIR");
  return result;
}

#define SKIP_WITHOUT_CUPS(queue)                                       \
  if (!(queue))                                                        \
  GTEST_SKIP() << "no test CUPS queue: cupsd could not be started by " \
                  "scripts/test-services/cups.sh (run the tests through ./test.sh)"

TEST(PrintCups, QueueIsListedWithItsResolution) {
  const auto queue = testQueue();
  SKIP_WITHOUT_CUPS(queue);
  const auto info = platform::gdi::findPrinter(queue->printer);
  ASSERT_TRUE(info.has_value());
  EXPECT_FALSE(info->builtIn);
  const int dpi = getPrinterPrintQuality(queue->printer);
  EXPECT_GT(dpi, 0);
  EXPECT_GT(normalizePrinterResolution(dpi), 0) << dpi;
}

TEST(PrintCups, LabelsPrintedThroughCupsPdfDecode) {
  const auto queue = testQueue();
  SKIP_WITHOUT_CUPS(queue);
  const QTemporaryDir folder;
  document::LabelDocument doc = openedFromFile(test::sampleSheetLabel(4), folder, "four-labels.qbx");
  ASSERT_FALSE(doc.currentFilePath.empty());
  PrintCommandOptions options;
  options.printerName = queue->printer;
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.job.error;
  EXPECT_TRUE(result.pdfFile.empty());
  const std::string pdf = waitForJobPdf(queue->out, doc.currentFilePath);
  ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote no PDF into " << queue->out;
  const test::PdfInfo info = test::pdfInfo(pdf);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.width, 595.3, 2.0);
  const QImage page = test::rasterPage(pdf, 1);
  ASSERT_FALSE(page.isNull());
  const SlotPosition p = slotPosition(run.layout(), 1, 0);  // the fourth label
  const QImage ean = test::cropMm100(page, p.x + test::kEanX1 - 250, p.y + test::kEanY1 - 200,
                                     p.x + test::kQrX1 - 50, p.y + 3700);
  const ::qb::test::Decoded code = ::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
  ASSERT_TRUE(code.ok) << code.error;
  EXPECT_EQ(code.text,
            "690123456792" + barcode::computeCheckDigit(barcode::Symbology::Ean13, "690123456792", 0));
}

// The label printers of the test run (CUPS's own label drivers), as libcups
// describes them: drivers that take raster, their resolutions and papers.
TEST(PrintCups, LabelPrintersHaveTheirDriversResolutionsAndPapers) {
  if (::qb::test::labelQueues().empty())
    GTEST_SKIP() << "no label printers: the private cupsd of scripts/test-services/cups.sh did not start "
                    "(run the tests through ./test.sh)";
  for (const ::qb::test::LabelQueue& queue : ::qb::test::labelQueues()) {
    SCOPED_TRACE(queue.name);
    const std::optional<platform::gdi::PrinterInfo> info = platform::gdi::findPrinter(queue.name);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->rasterDriver);
    EXPECT_EQ(info->defaultDpi, queue.dpi);
    EXPECT_NE(std::find(info->resolutions.begin(), info->resolutions.end(), queue.dpi),
              info->resolutions.end());
    EXPECT_EQ(normalizePrinterResolution(getPrinterPrintQuality(queue.name)), queue.dpi);
    // The drivers' own label sizes: 4 x 5 in (101.6 x 127 mm) by default.
    EXPECT_FALSE(info->papers.empty());
    EXPECT_EQ(info->defaultPaper.widthTenthMm, 1016);
    EXPECT_EQ(info->defaultPaper.heightTenthMm, 1270);
  }
  const std::optional<platform::gdi::PrinterInfo> zpl =
      platform::gdi::findPrinter(::qb::test::labelQueue("Zpl", 300).name);
  ASSERT_TRUE(zpl.has_value());
  EXPECT_EQ(zpl->resolutions, (std::vector<int>{203, 300, 600}));
  // A queue that takes PDF keeps its pages as they are.
  if (const char* pdfQueue = std::getenv("QB_TEST_CUPS_PRINTER")) {
    const std::optional<platform::gdi::PrinterInfo> pdf = platform::gdi::findPrinter(pdfQueue);
    ASSERT_TRUE(pdf.has_value());
    EXPECT_FALSE(pdf->rasterDriver);
  }
}

// How a job draws its pages for a queue: a queue whose driver takes raster
// gets its own dots at its own resolution, whatever [Print] Pages asks; a
// queue that takes PDF gets paths and text, or with Pages=raster pictures
// at the queue's own resolution.
TEST(PrintCups, RasterDriversGetTheirDotsAndOtherQueuesTheirPages) {
  const auto queue = testQueue();
  SKIP_WITHOUT_CUPS(queue);
  auto startJob = [](const std::string& printer, platform::gdi::PageDrawing drawing) {
    platform::gdi::PrintJobOptions options;
    options.printerName = printer;
    options.paperWidthTenthMm = 1000;
    options.paperHeightTenthMm = 500;
    options.drawing = drawing;
    auto job = std::make_unique<platform::gdi::PrintJob>(options);
    EXPECT_TRUE(job->start()) << job->error();
    return job;
  };
  for (const ::qb::test::LabelQueue& label : ::qb::test::labelQueues())
    for (platform::gdi::PageDrawing drawing :
         {platform::gdi::PageDrawing::Vector, platform::gdi::PageDrawing::Raster}) {
      SCOPED_TRACE(label.name);
      const auto job = startJob(label.name, drawing);
      EXPECT_TRUE(job->drawsDriverRaster());
      EXPECT_NE(job->rasterDc(), nullptr);
      EXPECT_EQ(job->pageCaps().logPixelsX, label.dpi);
      // 100 x 50 mm in whole dots of the printer.
      EXPECT_EQ(job->pageCaps().horzRes, std::lround(100 / 25.4 * label.dpi));
      job->abort();
    }
  const auto pdf = platform::gdi::findPrinter(queue->printer);
  ASSERT_TRUE(pdf.has_value());
  const auto vector = startJob(queue->printer, platform::gdi::PageDrawing::Vector);
  EXPECT_FALSE(vector->drawsDriverRaster());
  EXPECT_EQ(vector->rasterDc(), nullptr);
  vector->abort();
  const auto pictures = startJob(queue->printer, platform::gdi::PageDrawing::Raster);
  EXPECT_FALSE(pictures->drawsDriverRaster());
  ASSERT_NE(pictures->rasterDc(), nullptr);
  EXPECT_EQ(pictures->pageCaps().logPixelsX, pdf->defaultDpi);
  pictures->abort();
}

// The label printers of other kinds: a job for each draws its pages at the
// printer's own dots on each axis and writes the raster the printer takes
// (a driverless printer's PWG or Apple raster, which CUPS passes on as it
// is; CUPS raster for a driver), and the printer tells its largest paper.
TEST(PrintCups, EveryKindOfLabelPrinterGetsItsOwnRasterAtItsOwnDots) {
  struct Row {
    int line;
    const char* queue;
    platform::gdi::QueueRaster raster;
    int dpiX, dpiY;
    int32_t largestWidth;  // 0.1 mm
  };
  using enum platform::gdi::QueueRaster;
  const Row rows[] = {{__LINE__, "IppPwg203", Pwg, 203, 203, 1038},
                      {__LINE__, "IppUrf203", Apple, 203, 203, 1038},
                      {__LINE__, "Dymo300", Cups, 300, 300, 572},
                      {__LINE__, "Zpl300x600", Cups, 300, 600, 2032},
                      {__LINE__, "Zpl406", Cups, 406, 406, 2032}};
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    if (::qb::test::otherLabelQueue(row.queue).name.empty())
      GTEST_SKIP() << "no label printer " << row.queue << " (run the tests through ./test.sh)";
    const std::optional<platform::gdi::PrinterInfo> info = platform::gdi::findPrinter(row.queue);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->rasterDriver);
    EXPECT_EQ(info->defaultDpi, row.dpiX);
    EXPECT_EQ(platform::gdi::choosePaper(*info, 100000, 100).largest.widthTenthMm, row.largestWidth);
    platform::gdi::PrintJobOptions options;
    options.printerName = row.queue;
    // The DYMO's 2.25 x 4 in, a size every one of them takes.
    options.paperWidthTenthMm = 571;
    options.paperHeightTenthMm = 1016;
    platform::gdi::PrintJob job(options);
    ASSERT_TRUE(job.start()) << job.error();
    EXPECT_TRUE(job.drawsDriverRaster());
    EXPECT_EQ(job.driverRasterFormat().raster, row.raster);
    EXPECT_EQ(job.pageCaps().logPixelsX, row.dpiX);
    EXPECT_EQ(job.pageCaps().logPixelsY, row.dpiY);
    EXPECT_EQ(job.pageCaps().horzRes, std::lround(57.1 / 25.4 * row.dpiX));
    EXPECT_EQ(job.pageCaps().vertRes, std::lround(101.6 / 25.4 * row.dpiY));
    job.abort();
  }
}

// CUPS's filters turn the job into PostScript for cups-pdf, which makes a
// PDF of it again: the text of a TrueType face survives both steps (its
// glyphs are named after their characters), so the PDF that comes out
// still reads as the label's text.
TEST(PrintCups, TheTextOfATrueTypeFaceSurvivesTheFilters) {
  const auto queue = testQueue();
  SKIP_WITHOUT_CUPS(queue);
  document::LabelDocument doc = test::sampleSheetLabel(1);
  const char* const words = "Banana àéü Привет";
  document::LayerEntry text = test::textObject(platform::gbk(words), 300, 3000, 5700, 3700);
  text.object.text().font.face = platform::gbk("Arial");
  doc.objectList.push_back(text);
  const QTemporaryDir folder;
  doc = openedFromFile(doc, folder, "truetype-text.qbx");
  ASSERT_FALSE(doc.currentFilePath.empty());
  PrintCommandOptions options;
  options.printerName = queue->printer;
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.job.error;
  const std::string pdf = waitForJobPdf(queue->out, doc.currentFilePath);
  ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote no PDF into " << queue->out;
  EXPECT_NE(test::pageText(pdf, 1).find(words), std::string::npos) << test::pageText(pdf, 1);
}

// The job's file on a disk with no room left (the temporary folder on a
// full file system): the queue gets nothing, the job fails with its reason
// and leaves no file behind; with room, the same job prints.
TEST(PrintCups, AJobThatCannotBeWrittenWholeFailsAndLeavesNothing) {
  const auto queue = testQueue();
  SKIP_WITHOUT_CUPS(queue);
  ::qb::test::SmallFileSystem disk(1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  ASSERT_TRUE(disk.fillLeaving(0));
  PrintCommandOptions options;
  options.printerName = queue->printer;
  std::vector<std::string> shown;
  options.error = [&](const std::string& text) { shown.push_back(text); };
  const PrintCommandResult result = printWithTemporaryFolder(disk, test::sampleSheetLabel(4), options);
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(result.job.end, JobEnd::Failed);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_NE(result.job.error.find(platform::gbk("无法写入")), std::string::npos) << result.job.error;
  for (const auto& entry : std::filesystem::directory_iterator(disk.root()))
    EXPECT_EQ(entry.path().filename(), "filler") << entry.path();
}

// A label printer's job on a disk that fills while its raster is written:
// the job fails with the disk's own reason (the write's error, not one an
// earlier call left), nothing is left behind, and no PDF goes to the queue
// in its place.
TEST(PrintCups, ARasterJobThatCannotBeWrittenFailsWithItsReasonAndSendsNoPdf) {
  // A queue of this test's own: the others print side by side.
  const ::qb::test::LabelQueue zpl203 = ::qb::test::otherLabelQueue("ZplDisk203");
  if (zpl203.name.empty())
    GTEST_SKIP() << "no label printer ZplDisk203: the private cupsd of scripts/test-services/cups.sh did not "
                    "start (run the tests through ./test.sh)";
  ::qb::test::SmallFileSystem disk(1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  ASSERT_TRUE(disk.fillLeaving(4096));
  // A label of many pages, each its own rows: more than the disk holds.
  document::LabelDocument doc = test::symbolTableLabel({13, 13, false, 0});
  doc.labelSettings.labelQuantity = 8;
  PrintCommandOptions options;
  options.printerName = zpl203.name;
  options.error = [](const std::string&) {};
  const PrintCommandResult result = printWithTemporaryFolder(disk, doc, options);
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(result.job.end, JobEnd::Failed);
  EXPECT_NE(result.job.error.find(platform::gbk("无法写入")), std::string::npos) << result.job.error;
  EXPECT_NE(result.job.error.find(platform::gbk(platform::fileErrorText(ENOSPC))), std::string::npos)
      << result.job.error;
  for (const auto& entry : std::filesystem::directory_iterator(disk.root()))
    EXPECT_EQ(entry.path().filename(), "filler") << entry.path();
  EXPECT_TRUE(::qb::test::deviceUntouched(zpl203));
}

}  // namespace
}  // namespace qb::print
