// What a label printer's page costs `quilbar -Print`: the label, not the
// driver's page, decides the raster, and whatever the page's size the job
// holds no more than a band of it. Each label prints on a queue of the test
// run's private cupsd (scripts/test-services/cups.sh) that no other test
// prints to (tests print side by side), CUPS's ZPL driver at 600 dpi for
// pages a metre wide and at 203 dpi with one paper of 5000 x 5000 pt; its
// dots are read back from the device, and the job's peak memory is
// measured against the same program printing a small label to the 600-dpi
// queue.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "print/run/print_mode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/print_mode_program.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::test::LabelQueue;

namespace {

// What a job may hold beyond printing a small label: a band of the page
// drawn (16 MB), a band of the queue's rows (16 MB at most) and what the
// page's settling holds, well below a page of a metre (160 MB of dots).
constexpr long kBudgetAboveFloorKb = 64 * 1024;

int dotsOf(double mm, int dpi) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); }

class LabelPrinterMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::getenv("CUPS_SERVER") ? std::getenv("CUPS_SERVER") : "";
    for (const char* name : {"ZplBig203", "ZplWide600"})
      if (qb::test::otherLabelQueue(name).name.empty())
        GTEST_SKIP() << "no label printer " << name
                     << ": the private cupsd of scripts/test-services/cups.sh did not make it (run the tests "
                        "through ./test.sh; it needs cups-ppdc)";
  }
  std::string saved(document::LabelDocument doc, const std::string& name) {
    const std::string path = (fs::path(labels.path().toStdString()) / name).string();
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path;
  }
  qb::apptest::ProgramRun print(const std::string& queue, const std::string& label) {
    qb::apptest::PrintModeProgram program(QB_QUILBAR_PROGRAM);
    program.setEnvironment("CUPS_SERVER", server);
    program.setEnvironment("HOME", home.path().toStdString());
    program.setEnvironment("LPDEST", queue);
    return program.printMode(label);
  }
  // The peak of printing the small pair label to the 600-dpi queue.
  long floorKb() {
    const LabelQueue queue = qb::test::otherLabelQueue("ZplWide600");
    const qb::apptest::ProgramRun run = print(queue.name, saved(ptest::symbolPairLabel({}), "floor.qbx"));
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
    qb::test::takeDeviceOutput(queue);
    return run.peakResidentKb;
  }
  // The label printed, read back: one label of `width` x `height` mm, its
  // symbols decoded and measured.
  void expectPrinted(const LabelQueue& queue, const document::LabelDocument& doc, double width,
                     double height) {
    const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
    ASSERT_EQ(dots.labels.size(), 1u) << dots.error;
    const QImage& label = dots.labels.front();
    EXPECT_NEAR(label.width(), dotsOf(width, queue.dpi), 8);
    EXPECT_NEAR(label.height(), dotsOf(height, queue.dpi), 1);
    for (const ptest::SymbolCheck& check : ptest::checkSymbols(label, doc, queue.dpi, ptest::pairSymbols())) {
      EXPECT_TRUE(check.decoded) << check.name << ": " << check.text;
      EXPECT_EQ(check.widths, "") << check.name;
    }
  }

  std::string server;
  QTemporaryDir labels;
  QTemporaryDir home;
};

// The user keeps a paper of 2 x 2 m for the queue (lpoptions
// PageSize=Custom.2000x2000mm): the job's label keeps its own size.
TEST_F(LabelPrinterMemoryTest, TheUsersDefaultPaperDecidesNoJobsPage) {
  const LabelQueue queue = qb::test::otherLabelQueue("ZplWide600");
  const long floor = floorKb();
  fs::create_directories(fs::path(home.path().toStdString()) / ".cups");
  std::ofstream(fs::path(home.path().toStdString()) / ".cups" / "lpoptions")
      << "Dest " << queue.name << " PageSize=Custom.2000x2000mm\n";
  const document::LabelDocument doc = ptest::symbolPairLabel({10, true, 600});
  const qb::apptest::ProgramRun run = print(queue.name, saved(doc, "custom.qbx"));
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  expectPrinted(queue, doc, 57.15, 101.6);
  EXPECT_LE(run.peakResidentKb, floor + kBudgetAboveFloorKb) << "floor " << floor << " KB";
}

// Pages far larger than a picture a program holds: a label of the driver's
// only paper, 5000 x 5000 pt (1764 mm, 199 million dots at 203 dpi), and a
// label of 1000 x 300 mm at 600 dpi (167 million dots) drawn with the pixel
// driver. Both print in bands, within the budget, every module its dots.
TEST_F(LabelPrinterMemoryTest, APageOfAnySizePrintsWithinABudget) {
  struct Row {
    int line;
    const char* queue;
    float width, height;
    bool pixelDriver;
  };
  const Row rows[] = {{__LINE__, "ZplBig203", 5000 * 25.4f / 72, 5000 * 25.4f / 72, false},
                      {__LINE__, "ZplWide600", 1000, 300, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const LabelQueue queue = qb::test::otherLabelQueue(row.queue);
    const long floor = floorKb();
    const document::LabelDocument doc =
        ptest::symbolPairLabel({10, row.pixelDriver, row.pixelDriver ? queue.dpi : 0, row.width, row.height});
    const qb::apptest::ProgramRun run = print(queue.name, saved(doc, "large.qbx"));
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
    expectPrinted(queue, doc, row.width, row.height);
    EXPECT_LE(run.peakResidentKb, floor + kBudgetAboveFloorKb) << "floor " << floor << " KB";
  }
}

// A page beyond what the program prints (1000 x 1000 mm at 600 dpi, 558
// million dots) is refused with the reason, before anything is drawn.
TEST_F(LabelPrinterMemoryTest, APageBeyondTheBoundIsRefusedWithTheReason) {
  const LabelQueue queue = qb::test::otherLabelQueue("ZplWide600");
  const qb::apptest::ProgramRun run =
      print(queue.name, saved(ptest::symbolPairLabel({10, false, 0, 1000, 1000}), "beyond.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
  EXPECT_NE(run.standardError.toStdString().find(
                "打印页面（1000.00 × 1000.00 mm，600 dpi）超过程序能打印的最大页面（2 亿个点）"),
            std::string::npos)
      << run.standardError.toStdString();
  EXPECT_TRUE(qb::test::deviceUntouched(queue));
}

}  // namespace
