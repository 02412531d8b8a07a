// Printing through a real CUPS queue: the private cupsd and cups-pdf queue
// that scripts/test-services/cups.sh starts for the test run. The PDF that
// cups-pdf writes is read back, rasterised and decoded.

#include <gtest/gtest.h>

#include <QDir>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "barcode/linear/check_digits.h"
#include "platform/print/printer.h"
#include "print/print_command.h"
#include "print/printer_access.h"
#include "support/decode.h"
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

// The first PDF of the folder once pdfinfo can read it whole.
std::string waitForPdf(const std::string& folder) {
  for (int i = 0; i < 120; ++i) {
    const QStringList files = QDir(QString::fromStdString(folder)).entryList({"*.pdf"}, QDir::Files);
    for (const QString& name : files) {
      const std::string path = folder + "/" + name.toStdString();
      if (test::pdfInfo(path).pages > 0) return path;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return {};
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
  document::LabelDocument doc = test::sampleSheetLabel(4);
  PrintCommandOptions options;
  options.printerName = queue->printer;
  const PrintCommandResult result = runPrintCommand(doc, options);
  ASSERT_TRUE(result.printed) << result.job.error;
  EXPECT_TRUE(result.pdfFile.empty());
  const std::string pdf = waitForPdf(queue->out);
  ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote no PDF into " << queue->out;
  const test::PdfInfo info = test::pdfInfo(pdf);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.width, 595.3, 2.0);
  const QImage page = test::rasterPage(pdf, 1);
  ASSERT_FALSE(page.isNull());
  const SlotPosition p = slotPosition(printEngine().layout(), 1, 0);  // the fourth label
  const QImage ean = test::cropMm100(page, p.x + test::kEanX1 - 250, p.y + test::kEanY1 - 200,
                                     p.x + test::kQrX1 - 50, p.y + 3700);
  const ::qb::test::Decoded code = ::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
  ASSERT_TRUE(code.ok) << code.error;
  EXPECT_EQ(code.text, "690123456792" + barcode::computeCheckDigit(24, "690123456792", 0));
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

// The job's file on a disk with no room left (the temporary folder on a
// full file system): the queue gets nothing, the job fails with its reason
// and leaves no file behind; with room, the same job prints.
TEST(PrintCups, AJobThatCannotBeWrittenWholeFailsAndLeavesNothing) {
  const auto queue = testQueue();
  SKIP_WITHOUT_CUPS(queue);
  ::qb::test::SmallFileSystem disk(1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  ASSERT_TRUE(disk.fillLeaving(0));
  const std::optional<std::string> temporary =
      std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
  setenv("TMPDIR", disk.root().c_str(), 1);
  document::LabelDocument doc = test::sampleSheetLabel(4);
  PrintCommandOptions options;
  options.printerName = queue->printer;
  std::vector<std::string> shown;
  options.error = [&](const std::string& text) { shown.push_back(text); };
  const PrintCommandResult result = runPrintCommand(doc, options);
  if (temporary)
    setenv("TMPDIR", temporary->c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(result.job.end, JobEnd::Failed);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_NE(result.job.error.find("could not be written"), std::string::npos) << result.job.error;
  for (const auto& entry : std::filesystem::directory_iterator(disk.root()))
    EXPECT_EQ(entry.path().filename(), "filler") << entry.path();
}

}  // namespace
}  // namespace qb::print
