// What becomes of a job once CUPS has accepted it, as a user meets it with
// `quilbar -Print <file>` and the designer's 打印, on printers of the test
// run's private cupsd (scripts/test-services/cups/other-label-printers.sh):
// a printer that refuses the job afterwards (a label of a size its
// attributes do not list: CUPS cancels it with "Printer cannot print with
// supplied options."), a queue its user stopped, and a driverless printer
// that is gone end the job with CUPS's and the printer's reasons, exit code
// 2, nothing printed and no job left to print later; a printer busy with
// another job does not make the job fail, nor wait for the other job.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "newlabel/new_label_window_names.h"
#include "platform/paths.h"
#include "platform/ui/scripted_dialogs.h"
#include "print/run/print_mode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/print_mode_program.h"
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

// The jobs a queue still holds, as `lpstat -o` lists them.
std::string jobsOf(const std::string& queue) {
  QProcess lpstat;
  lpstat.start("lpstat", {"-o", QString::fromStdString(queue)});
  lpstat.waitForFinished(10000);
  return lpstat.readAllStandardOutput().trimmed().toStdString();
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

class RefusedJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::getenv("CUPS_SERVER") ? std::getenv("CUPS_SERVER") : "";
    for (const char* name : {"IppNoSize203", "IppSlow203", "IppGone203", "ZplStopped203"})
      if (qb::test::otherLabelQueue(name).name.empty())
        GTEST_SKIP() << "no printer " << name
                     << ": the private cupsd of scripts/test-services/cups.sh did not make it (run the tests "
                        "through ./test.sh; the driverless ones need cups-ipp-utils, dbus-daemon and an IPv6 "
                        "loopback)";
  }
  std::string saved(document::LabelDocument doc, const std::string& name) {
    const std::string path = (fs::path(labels.path().toStdString()) / name).string();
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path;
  }
  std::unique_ptr<qb::apptest::PrintModeProgram> printingTo(const std::string& queue) {
    auto program = std::make_unique<qb::apptest::PrintModeProgram>(QB_QUILBAR_PROGRAM);
    program->setting("Print", "ServerTimeout", std::to_string(kDeadlineSeconds));
    program->setEnvironment("CUPS_SERVER", server);
    program->setEnvironment("LPDEST", queue);
    return program;
  }

  std::string server;
  QTemporaryDir labels;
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
       "the printer \"IppNoSize203\" did not print the job: CUPS cancelled it (processing-to-stop-point): "
       "Printer cannot print with supplied options."},
      {__LINE__, "ZplStopped203", 57.15f, 101.6f,
       "the printer \"ZplStopped203\" did not print the job: the printer is stopped (paused): the roll is "
       "out"},
      {__LINE__, "IppGone203", 57.15f, 101.6f,
       "the printer \"IppGone203\" did not print the job: it had not started after 2 seconds"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const LabelQueue queue = qb::test::otherLabelQueue(row.queue);
    const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, row.width, row.height});
    const qb::apptest::ProgramRun run = printingTo(queue.name)->printMode(saved(doc, "refused.qbx"));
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
  const auto program = printingTo(queue.name);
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

// The designer's own 打印 of a label its printer refuses: the user is told
// why, as `-Print` tells it.
TEST_F(RefusedJobsTest, TheDesignerSaysWhyThePrinterDidNotPrint) {
  const LabelQueue queue = qb::test::otherLabelQueue("IppNoSize203");
  ::setenv("LPDEST", queue.name.c_str(), 1);
  qb::apptest::ProgramStart start;
  start.printServer = true;
  start.newLabel = [](QWidget& newLabel) {
    qb::apptest::clickNamed(newLabel, qb::newlabel::new_label_window::标签打印机单选框);
    qb::apptest::typeKeysInto(newLabel, qb::newlabel::new_label_window::标签宽度框, QString("100"));
    qb::apptest::typeKeysInto(newLabel, qb::newlabel::new_label_window::标签高度框, QString("150"));
  };
  const auto program = qb::apptest::startedProgram(start);
  ASSERT_TRUE(program->running());
  qb::apptest::printFromMenu(*program);
  ::unsetenv("LPDEST");
  EXPECT_NE(qb::apptest::messagesOf(program->dialogs())
                .find("the printer \"IppNoSize203\" did not print the job: CUPS cancelled it "
                      "(processing-to-stop-point): Printer cannot print with supplied options."),
            std::string::npos)
      << qb::apptest::messagesOf(program->dialogs());
  EXPECT_EQ(jobsOf(queue.name), "");
  EXPECT_TRUE(qb::test::deviceUntouched(queue));
}

}  // namespace
