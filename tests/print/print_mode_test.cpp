// `quilbar -Print <file>`: the command line, the exit codes, and the sample
// label shipped in examples/ printed to the built-in PDF printer.

#include "print/print_mode.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "file/label_file_writer.h"
#include "platform/gdi/printer.h"
#include "platform/process.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

const std::string kExample = std::string(QB_SOURCE_DIR) + "/examples/sample-labels.qbx";

PrintModeOptions quietOptions(const QTemporaryDir& dir, const std::string& pdf) {
  PrintModeOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath(QString::fromStdString(pdf)).toStdString();
  options.lockFolder = dir.path().toStdString();
  options.message = [](const std::string&) {};
  return options;
}

TEST(PrintMode, CommandLine) {
  EXPECT_EQ(splitCommandLine("-Print \"/tmp/my labels/a.qbx\"  x"),
            (std::vector<std::string>{"-Print", "/tmp/my labels/a.qbx", "x"}));
  EXPECT_EQ(splitCommandLine("\t a\x01\x62 "), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(isPrintMode({"-Print", "a.qbx"}));
  EXPECT_FALSE(isPrintMode({"-print", "a.qbx"}));
  EXPECT_FALSE(isPrintMode({"-Print"}));
  EXPECT_FALSE(isPrintMode({"-Print", "a.qbx", "b"}));
}

// With QB_WRITE_EXAMPLES set, writes the shipped sample again.
TEST(PrintMode, ShippedSamplePrints) {
  if (std::getenv("QB_WRITE_EXAMPLES") != nullptr) {
    document::LabelDocument doc = test::sampleSheetLabel(24);
    ASSERT_TRUE(file::saveLabelFile(kExample, doc));
  }
  QTemporaryDir dir;
  PrintModeOptions options = quietOptions(dir, "sample.pdf");
  ASSERT_EQ(runPrintMode(kExample, options), kPrintedExit);
  const test::PdfInfo info = test::pdfInfo(options.pdfFile.string());
  if (!info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(info.pages, 2);  // 24 labels, 21 to an A4 sheet
  EXPECT_NEAR(info.width, 595.3, 1.0);
}

TEST(PrintMode, ExitCodesTellWhatHappened) {
  QTemporaryDir dir;
  EXPECT_EQ(runPrintMode(dir.filePath("missing.qbx").toStdString(), quietOptions(dir, "a.pdf")),
            kNotOpenedExit);

  document::LabelDocument doc = test::sampleSheetLabel(3);
  doc.labelPage.width = 400;  // fits no sheet
  const std::string tooWide = dir.filePath("wide.qbx").toStdString();
  ASSERT_TRUE(file::saveLabelFile(tooWide, doc));
  EXPECT_EQ(runPrintMode(tooWide, quietOptions(dir, "b.pdf")), kNothingPrintedExit);

  platform::SingleInstanceLock running(dir.path().toStdString());
  ASSERT_TRUE(running.tryAcquire());
  EXPECT_EQ(runPrintMode(kExample, quietOptions(dir, "c.pdf")), kAlreadyRunningExit);
}

}  // namespace
}  // namespace qb::print
