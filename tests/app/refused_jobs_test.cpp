// What becomes of a job once CUPS has accepted it, as a user meets it with
// `quilbar -Print <file>` and the designer's 打印, on printers of the test
// run's private cupsd (scripts/test-services/cups/other-label-printers.sh):
// a printer that refuses the job afterwards (a label of a size its
// attributes do not list: CUPS cancels it with "Printer cannot print with
// supplied options."), a queue its user stopped, and a driverless printer
// that is gone end the job with CUPS's and the printer's reasons, exit code
// 2, nothing printed and no job left to print later; so do a printer that
// refuses the queue's document (CUPS completes such a job with nothing
// printed), a driverless printer CUPS made no PPD for that takes nothing
// the program writes, and a printer that keeps saying something new and
// prints nothing by the deadline. A queue that holds the job says so and
// keeps it, to print once released. The designer's 终止打印 pressed while
// the job is followed cancels it. A printer busy with another job does
// not make the job fail, nor wait for the other job.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/print_windows/print_progress_window_names.h"
#include "document/label_document.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "print/run/print_mode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/label_queue_program.h"
#include "support/print_mode_program.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::test::LabelQueue;

namespace {

// The seconds the print server, and a job's printer, may take: a printer
// that is gone is given up after them.
constexpr int kDeadlineSeconds = 2;
// A deadline longer than the slow filters take before their first page.
constexpr int kSlowFilterDeadlineSeconds = 8;

// The jobs a queue still holds, as `lpstat -o` lists them.
std::string jobsOf(const std::string& queue) {
  QProcess lpstat;
  lpstat.start("lpstat", {"-o", QString::fromStdString(queue)});
  lpstat.waitForFinished(10000);
  return lpstat.readAllStandardOutput().trimmed().toStdString();
}

// The paper the queue's last finished job named, as the print server keeps
// it with the job (ipptool's Get-Job-Attributes); empty when it cannot say.
std::string lastJobMedia(const std::string& queue, const fs::path& folder) {
  QProcess lpstat;
  lpstat.start("lpstat", {"-W", "completed", "-o", QString::fromStdString(queue)});
  lpstat.waitForFinished(10000);
  const QStringList jobs = QString::fromUtf8(lpstat.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  if (jobs.isEmpty()) return {};
  const QString id = jobs.last().section(' ', 0, 0).section('-', -1);
  const fs::path test = folder / "job-media.test";
  std::ofstream(test)
      << "{\nOPERATION Get-Job-Attributes\nGROUP operation-attributes-tag\n"
         "ATTR charset attributes-charset utf-8\n"
         "ATTR naturalLanguage attributes-natural-language en\nATTR uri printer-uri $uri\n"
         "ATTR integer job-id $job\nATTR keyword requested-attributes media\nDISPLAY media\n}\n";
  QProcess ipptool;
  ipptool.start("ipptool", {"-d", "job=" + id,
                            QString::fromStdString("ipp://" + std::string(std::getenv("CUPS_SERVER")) +
                                                   "/printers/" + queue),
                            QString::fromStdString(test.string())});
  ipptool.waitForFinished(10000);
  const QStringList lines =
      QString::fromUtf8(ipptool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return lines.size() == 3 ? lines.last().trimmed().toStdString() : std::string();
}

// Every file a driverless printer's folder holds, one a job, read once the
// queue has no job left; empty when it still had one after a minute.
std::vector<std::string> everyJobPrinted(const LabelQueue& queue) {
  for (int i = 0; i < 600 && !jobsOf(queue.name).empty(); ++i) QThread::msleep(100);
  std::vector<std::string> jobs;
  if (!jobsOf(queue.name).empty()) return jobs;
  for (const fs::directory_entry& entry : fs::directory_iterator(queue.device)) {
    std::ifstream in(entry.path(), std::ios::binary);
    jobs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return jobs;
}

// Whether a driver's queue had nothing written to its device: its filter
// stopped before the driver wrote (the device may have been opened).
bool nothingWritten(const LabelQueue& queue) {
  std::error_code ec;
  return !(fs::file_size(queue.device, ec) > 0 && !ec);
}

// The designer started with `queue` as its printer (LPDEST, until the
// test's end), its new label one for a label printer, sized further by
// `label`.
std::unique_ptr<qb::apptest::StartedProgram> designerPrintingTo(const LabelQueue& queue,
                                                                std::function<void(QWidget&)> label = {}) {
  ::setenv("LPDEST", queue.name.c_str(), 1);
  qb::apptest::ProgramStart start;
  start.printServer = true;
  start.newLabel = [label = std::move(label)](QWidget& newLabel) {
    qb::apptest::clickNamed(newLabel, qb::newlabel::new_label_window::标签打印机单选框);
    if (label) label(newLabel);
  };
  return qb::apptest::startedProgram(start);
}

// What is wrong with a printed job: empty when it holds one label whose
// every symbol decodes.
std::string wrongLabel(const std::string& bytes, const document::LabelDocument& doc, int dpi) {
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(bytes);
  if (dots.labels.size() != 1) return std::to_string(dots.labels.size()) + " labels printed " + dots.error;
  std::string wrong;
  for (const ptest::SymbolCheck& check :
       ptest::checkSymbols(dots.labels.front(), doc, dpi, ptest::pairSymbols()))
    if (!check.decoded) wrong += check.name + ": read " + check.text + "; ";
  return wrong;
}

class RefusedJobsTest : public qb::apptest::LabelQueueProgramTest {
 protected:
  RefusedJobsTest()
      : LabelQueueProgramTest(QB_QUILBAR_PROGRAM,
                              {"IppNoSize203", "IppSlow203", "IppGone203", "ZplStopped203"}) {}
  // The printer a test's designer printed to is no later test's.
  void TearDown() override { ::unsetenv("LPDEST"); }
};

// A job its printer does not take ends with why, as CUPS and the printer
// say it; nothing reaches the printer and no job is left on the queue to
// print once it goes on.
TEST_F(RefusedJobsTest, AJobThePrinterDoesNotTakeEndsWithItsReason) {
  struct Row {
    int line;
    const char* queue;
    float width, height;  // the label, mm
    const char* reason;
  };
  const Row rows[] = {
      {__LINE__, "IppNoSize203", 100, 150,
       "打印机“IppNoSize203”没有打印作业：CUPS 取消了作业（processing-to-stop-point）：Printer cannot print "
       "with supplied options."},
      {__LINE__, "ZplStopped203", 57.15f, 101.6f,
       "打印机“ZplStopped203”没有打印作业：打印机已停止（paused）：the roll is out"},
      {__LINE__, "IppGone203", 57.15f, 101.6f, "打印机“IppGone203”没有打印作业：作业 2 秒后仍未开始"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const LabelQueue queue = qb::test::otherLabelQueue(row.queue);
    const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, row.width, row.height});
    const qb::apptest::ProgramRun run =
        printingTo(queue.name, kDeadlineSeconds)->printMode(saved(doc, "refused.qbx"));
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
    EXPECT_NE(run.standardError.toStdString().find(row.reason), std::string::npos)
        << run.standardError.toStdString();
    EXPECT_EQ(jobsOf(queue.name), "");
    EXPECT_TRUE(qb::test::deviceUntouched(queue));
  }
}

// A printer that takes seconds over each job, busy with one: the next job
// is CUPS's to print once the first is done, and `-Print` says it printed
// at once, the first job still printing; then both print.
TEST_F(RefusedJobsTest, APrinterBusyWithAnotherJobDoesNotMakeTheJobFail) {
  const LabelQueue queue = qb::test::otherLabelQueue("IppSlow203");
  const document::LabelDocument doc = ptest::symbolPairLabel({13, false, 0, 57.15f, 101.6f});
  const std::string file = saved(doc, "busy.qbx");
  const auto program = printingTo(queue.name, kDeadlineSeconds);
  for (const char* job : {"the first job, the printer idle", "the second, the printer busy with the first"}) {
    SCOPED_TRACE(job);
    const qb::apptest::ProgramRun run = program->printMode(file);
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
  }
  // The first job is still printing: the second did not wait for it.
  EXPECT_NE(jobsOf(queue.name), "");
  const std::vector<std::string> printed = everyJobPrinted(queue);
  ASSERT_EQ(printed.size(), 2u);
  for (const std::string& bytes : printed) EXPECT_EQ(wrongLabel(bytes, doc, queue.dpi), "");
  for (const fs::directory_entry& entry : fs::directory_iterator(queue.device)) fs::remove(entry.path());
}

// Printers that take longer than the deadline before they count a job's
// first page (a filter slow over the page, quiet or saying how far it is)
// are printing the job: `-Print` follows it, does not give it up, and it
// prints. One that says how far it is and then fails ends with its reason.
TEST_F(RefusedJobsTest, APrinterSlowBeforeItsFirstPageIsFollowedNotGivenUp) {
  struct Row {
    int line;
    const char* queue;
    const char* reason;  // empty: printed
  };
  const Row rows[] = {
      {__LINE__, "ZplSlowQuiet203", ""},
      {__LINE__, "ZplSlowSaying203", ""},
      {__LINE__, "ZplSlowFailing203",
       "打印机“ZplSlowFailing203”没有打印作业：CUPS 停止了作业（job-completed-with-errors）：The print head "
       "is "
       "too hot"},
  };
  if (skippedWithout({"ZplSlowQuiet203", "ZplSlowSaying203", "ZplSlowFailing203"})) return;
  const document::LabelDocument doc = ptest::symbolPairLabel({13, false, 0, 57.15f, 101.6f});
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const LabelQueue queue = qb::test::otherLabelQueue(row.queue);
    const qb::apptest::ProgramRun run =
        printingTo(queue.name, kSlowFilterDeadlineSeconds)->printMode(saved(doc, "slow.qbx"));
    const std::string said = run.standardError.toStdString();
    if (*row.reason != '\0') {
      EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
      EXPECT_NE(said.find(row.reason), std::string::npos) << said;
      EXPECT_EQ(jobsOf(queue.name), "");
      EXPECT_TRUE(nothingWritten(queue));
      continue;
    }
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said;
    EXPECT_EQ(said, "");
    EXPECT_EQ(wrongLabel(qb::test::takeDeviceOutput(queue), doc, queue.dpi), "");
  }
}

// A printer that says something new for ever and never its first page is
// given up at the deadline counted from the job's handing over, not a
// deadline later: the job is cancelled, and said to be.
TEST_F(RefusedJobsTest, APrinterThatKeepsSayingSomethingNewIsGivenUpAtTheDeadline) {
  if (skippedWithout({"ZplSlowForever203"})) return;
  const LabelQueue queue = qb::test::otherLabelQueue("ZplSlowForever203");
  const document::LabelDocument doc = ptest::symbolPairLabel({13, false, 0, 57.15f, 101.6f});
  const qb::apptest::ProgramRun run =
      printingTo(queue.name, kSlowFilterDeadlineSeconds)->printMode(saved(doc, "forever.qbx"));
  const std::string said = run.standardError.toStdString();
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
  EXPECT_NE(
      said.find("打印机“ZplSlowForever203”没有打印作业：作业 " + std::to_string(kSlowFilterDeadlineSeconds) +
                " 秒后仍未开始（job-printing）：Warming up, step"),
      std::string::npos)
      << said;
  // One deadline and the program's own start and end, far from two.
  EXPECT_LT(run.took, std::chrono::seconds(kSlowFilterDeadlineSeconds * 3 / 2)) << said;
  EXPECT_NE(said.find("作业已取消，不会打印"), std::string::npos) << said;
  EXPECT_EQ(jobsOf(queue.name), "");
  EXPECT_TRUE(nothingWritten(queue));
}

// Driverless printers CUPS could not describe (no PPD): one whose PWG
// raster resolution is usable gets its own dots and prints them, on its
// own paper of the label's size; one that lists no paper at all (which
// refuses every job naming one, as `lp` with a media option is refused)
// prints the label, the job naming none; one whose only raster has no
// resolution is refused with why; one that refuses the queue's document,
// which CUPS completes with no page taken, is not said to have printed.
// Nothing is left on the queues.
TEST_F(RefusedJobsTest, ADriverlessPrinterWithoutPpdGetsWhatItTakesOrTheJobEndsWithWhy) {
  struct Row {
    int line;
    const char* queue;
    const char* reason;  // empty: printed
    const char* paper;   // the paper the job named (the printer's own), for a printed row
  };
  const Row rows[] = {
      {__LINE__, "IppRes0203", "", "oe_4x6-label_4x6in"},
      {__LINE__, "IppNoMedia203", "", ""},
      {__LINE__, "IppUrfRs0", "打印机“IppUrfRs0”接受Apple光栅，却没有给出可用的分辨率", ""},
      {__LINE__, "IppChanged203",
       "打印机“IppChanged203”没有打印这个作业：CUPS 把它标为已完成，打印机却没有收下任何一页"
       "（processing-to-stop-point：“Unable to add document to print job.”）",
       ""},
  };
  if (skippedWithout({"IppRes0203", "IppNoMedia203", "IppUrfRs0", "IppChanged203"})) return;
  // A label of the printers' roll (4 x 6 in), which they list by their own name.
  const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, 101.6f, 152.4f});
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const LabelQueue queue = qb::test::otherLabelQueue(row.queue);
    const qb::apptest::ProgramRun run =
        printingTo(queue.name, kDeadlineSeconds)->printMode(saved(doc, "driverless.qbx"));
    const std::string said = run.standardError.toStdString();
    if (*row.reason != '\0') {
      EXPECT_EQ(jobsOf(queue.name), "");
      EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
      EXPECT_NE(said.find(row.reason), std::string::npos) << said;
      EXPECT_TRUE(qb::test::deviceUntouched(queue));
      continue;
    }
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said;
    const std::string bytes = qb::test::takeDeviceOutput(queue);
    const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(bytes);
    EXPECT_EQ(dots.language, qb::test::LabelLanguage::PwgRaster);
    EXPECT_EQ(dots.dpiX, queue.dpi);
    EXPECT_EQ(wrongLabel(bytes, doc, queue.dpi), "");
    // A printer that lists no paper refuses a job naming one: it printed.
    if (*row.paper != '\0') {
      EXPECT_EQ(lastJobMedia(queue.name, labels.path().toStdString()), row.paper);
    }
  }
}

// A queue that holds every job: the job is said to be held, and to print
// once released, not to have printed nor to be nothing; it stays held, and
// prints once released.
TEST_F(RefusedJobsTest, AHeldJobIsSaidAsHeldAndKeptForItsRelease) {
  if (skippedWithout({"ZplHeld203"})) return;
  const LabelQueue queue = qb::test::otherLabelQueue("ZplHeld203");
  const document::LabelDocument doc = ptest::symbolPairLabel({13, false, 0, 57.15f, 101.6f});
  const qb::apptest::ProgramRun run =
      printingTo(queue.name, kDeadlineSeconds)->printMode(saved(doc, "held.qbx"));
  const std::string said = run.standardError.toStdString();
  // Not "nothing printed": a script that sent it again would print it twice.
  EXPECT_EQ(run.exitCode, qb::print::kStillQueuedExit);
  EXPECT_NE(
      said.find(
          "被扣留在打印机“ZplHeld203”的队列中（job-hold-until-specified）：它还没有打印，放行后才会打印"),
      std::string::npos)
      << said;
  EXPECT_NE(said.find("Quilbar: 还没有打印：作业仍在打印机的队列中，可能还会打印"), std::string::npos)
      << said;
  EXPECT_EQ(said.find("Quilbar: 没有打印"), std::string::npos) << said;
  const std::string held = jobsOf(queue.name);
  ASSERT_NE(held, "");
  EXPECT_TRUE(qb::test::deviceUntouched(queue));
  // Released, it prints the label.
  QProcess release;
  release.start("lp", {"-i", QString::fromStdString(held.substr(0, held.find(' '))), "-H", "resume"});
  ASSERT_TRUE(release.waitForFinished(10000));
  EXPECT_EQ(wrongLabel(qb::test::takeDeviceOutput(queue), doc, queue.dpi), "");
}

// The designer's own 打印 of a label its printer refuses: the user is told
// why, as `-Print` tells it.
TEST_F(RefusedJobsTest, TheDesignerSaysWhyThePrinterDidNotPrint) {
  const LabelQueue queue = qb::test::otherLabelQueue("IppNoSize203");
  const auto program = designerPrintingTo(queue, [](QWidget& newLabel) {
    qb::apptest::typeKeysInto(newLabel, qb::newlabel::new_label_window::标签宽度框, QString("100"));
    qb::apptest::typeKeysInto(newLabel, qb::newlabel::new_label_window::标签高度框, QString("150"));
  });
  ASSERT_TRUE(program->running());
  qb::apptest::printFromMenu(*program);
  EXPECT_NE(
      qb::apptest::messagesOf(program->dialogs())
          .find("打印机“IppNoSize203”没有打印作业：CUPS 取消了作业（processing-to-stop-point）：Printer "
                "cannot print with supplied options."),
      std::string::npos)
      << qb::apptest::messagesOf(program->dialogs());
  EXPECT_EQ(jobsOf(queue.name), "");
  EXPECT_TRUE(qb::test::deviceUntouched(queue));
}

// The designer's 终止打印 pressed while the job is being followed, its
// printer saying something new and printing nothing: the job is cancelled
// and said not to have printed.
TEST_F(RefusedJobsTest, TheStopButtonWhileTheJobIsFollowedCancelsIt) {
  if (skippedWithout({"ZplSlowForever203"})) return;
  const LabelQueue queue = qb::test::otherLabelQueue("ZplSlowForever203");
  const auto program = designerPrintingTo(queue);
  ASSERT_TRUE(program->running());
  // The user presses the stop button once the print server has the job.
  bool pressed = false;
  QTimer stopper;
  stopper.setInterval(300);
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    if (pressed || jobsOf(queue.name).empty()) return;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* stop =
              qb::platform::findControl<QPushButton>(*window, qb::app::print_progress_window::终止打印按钮);
          stop && window->isVisible()) {
        pressed = true;
        qb::apptest::clickButton(stop);
      }
  });
  stopper.start();
  qb::apptest::printFromMenu(*program);
  stopper.stop();
  ASSERT_TRUE(pressed) << "the print window was not there while the job was followed";
  const std::string said = qb::apptest::messagesOf(program->dialogs());
  EXPECT_NE(said.find("在打印机收下之前被终止打印；作业已取消，不会打印"), std::string::npos) << said;
  EXPECT_EQ(jobsOf(queue.name), "");
  EXPECT_TRUE(nothingWritten(queue));
}

}  // namespace
