// Network label printers CUPS has met over DNS-SD and made no queue of, that
// sleep until a connection wakes them and answer their first request 5, 20
// or 40 seconds later, or never (scripts/test-services/cups/dnssd.sh; put to
// sleep and their queues removed as the test starts, root's to do), each
// sent three jobs one after the other, as a user at a printer that has just
// woken sends them: what answers within a job's deadline prints, and every
// job that does not print says so in the program's words, with when to try
// again, never CUPS's English alone, and nothing said to be printed that
// did not reach the printer. The printers' sequences run beside each other
// (each its own printer), so that the test takes about the longest one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "document/label_document.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ini.h"
#include "print/run/print_mode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/label_queue_program.h"
#include "support/network_printer_program.h"
#include "support/print_mode_program.h"
#include "support/started_designer.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::test::LabelQueue;
using qb::test::LatePrinter;

namespace {

using Clock = std::chrono::steady_clock;

// The deadline of the jobs to the printer that never answers: its three
// jobs end at it, and a shorter one keeps the test short.
constexpr int kNeverDeadline = 6;
constexpr int kJobsInARow = 3;

// One job of a printer's sequence, as its user saw it.
struct Job {
  int exitCode = -1;
  double seconds = 0;
  std::string said;       // standard error
  std::string printed;    // what the printer's folder got (its bytes)
  bool untouched = true;  // nothing reached the printer
};

// Standard error on one line.
std::string oneLine(const std::string& text) {
  std::istringstream lines(text);
  std::string line, joined;
  while (std::getline(lines, line))
    if (!line.empty()) joined += (joined.empty() ? "" : " | ") + line;
  return joined;
}

// The lines of standard error that say something in English alone: no
// Chinese of the program's own around CUPS's words.
std::vector<std::string> englishAlone(const std::string& said) {
  static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
  static const QRegularExpression words(QStringLiteral("[A-Za-z]{3,}"));
  std::vector<std::string> alone;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) {
    const QString text = QString::fromStdString(line);
    if (text.contains(words) && !text.contains(chinese)) alone.push_back(line);
  }
  return alone;
}

// The note of what a job did, and none of its lines CUPS's English alone.
void noteAndCheckWords(const std::string& what, const Job& job) {
  std::cout << what << ": exit " << job.exitCode << " after " << job.seconds << " s: " << oneLine(job.said)
            << std::endl;
  for (const std::string& line : englishAlone(job.said))
    ADD_FAILURE() << what << " said in English: " << line;
}

// Said printed, and one label of it on the printer, every symbol decoded.
void expectPrinted(const std::string& what, const Job& job, const document::LabelDocument& doc) {
  EXPECT_EQ(job.exitCode, qb::print::kPrintedExit) << what << ": " << job.said;
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(job.printed);
  ASSERT_EQ(dots.labels.size(), 1U) << what << ": " << dots.error;
  for (const ptest::SymbolCheck& check :
       ptest::checkSymbols(dots.labels.front(), doc, 203, ptest::pairSymbols()))
    EXPECT_TRUE(check.decoded) << what << ", " << check.name << ": read " << check.text;
}

void expectNotPrinted(const std::string& what, const Job& job) {
  EXPECT_EQ(job.exitCode, qb::print::kNothingPrintedExit) << what << ": " << job.said;
  EXPECT_TRUE(job.untouched) << what << ": the printer got something of a job said not printed";
}

// Another client (lp) has CUPS begin to make the printer's queue and goes
// away before its job is sent: the queue stays half made, not accepting
// jobs, while CUPS waits for the printer. Whether CUPS says so.
bool queueBegunByAnotherClient(const std::string& printer, const std::string& file) {
  QProcess::execute("timeout",
                    {"3", "lp", "-d", QString::fromStdString(printer), QString::fromStdString(file)});
  QProcess lpstat;
  lpstat.start("lpstat", {"-a", QString::fromStdString(printer)});
  return lpstat.waitForFinished(10000) && lpstat.readAllStandardOutput().contains("not accepting");
}

class LateNetworkPrintersTest : public qb::apptest::NetworkPrinterProgramTest {
 protected:
  LateNetworkPrintersTest() : NetworkPrinterProgramTest(QB_QUILBAR_PROGRAM) {}
  void SetUp() override {
    keepRunServer();
    printers = qb::test::lateNetworkPrinters();
    halfMade = qb::test::halfMadeNetworkPrinters();
    if (printers.size() < 4 || halfMade.size() < 2)
      GTEST_SKIP() << "no late network printers: scripts/test-services/cups/dnssd.sh did not make them (run "
                      "the tests through ./test.sh as root; it needs avahi-daemon, avahi-utils, libnss-mdns "
                      "and cups-ipp-utils)";
    useNetworkServer();
    LabelQueueProgramTest::SetUp();
    // Each printer as a user meets it in the morning: asleep, and no queue
    // of it at CUPS (a run of the test before left them awake and made).
    for (const std::vector<LatePrinter>* list : {&printers, &halfMade})
      for (const LatePrinter& late : *list) {
        std::ofstream(std::filesystem::path(late.printer.device).parent_path() / "asleep").put('\n');
        QProcess::execute("lpadmin", {"-x", QString::fromStdString(late.printer.name)});
      }
  }

  // `count` jobs to the printer one after the other, the first waking it.
  std::vector<Job> jobsInARow(const LatePrinter& late, const std::string& label,
                              int count = kJobsInARow) const {
    auto program = printingOnTheNetwork(late.printer.name, late.wakeSeconds < 0 ? kNeverDeadline : 0);
    std::vector<Job> jobs;
    for (int i = 0; i < count; ++i) {
      const qb::apptest::ProgramRun run = program->printMode(label);
      Job& job = jobs.emplace_back();
      job.exitCode = run.exitCode;
      job.seconds = std::chrono::duration<double>(run.took).count();
      job.said = run.standardError.toStdString();
      if (run.exitCode == qb::print::kPrintedExit) job.printed = qb::test::takeDeviceOutput(late.printer);
      job.untouched = qb::test::deviceUntouched(late.printer);
    }
    return jobs;
  }

  std::vector<LatePrinter> printers;
  std::vector<LatePrinter> halfMade;
};

// Every printer's three jobs: the ones that answer within the job's
// deadline (30 seconds) print every job, the first once it has woken; the
// one that wakes after the deadline has its first job said not answered in
// time and prints the next, which it answers; the one that never answers
// has every job end at the deadline, said so. A job said printed put one
// label on the printer, read back and decoded; one said not printed put
// nothing there, also a while later.
TEST_F(LateNetworkPrintersTest, APrinterPrintsOnceAwakeAndAJobItDoesNotAnswerSaysWhenToTryAgain) {
  const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, 57.15f, 101.6f});
  const std::string label = saved(doc, "label.qbx");
  std::vector<std::future<std::vector<Job>>> running;
  for (const LatePrinter& late : printers)
    running.push_back(std::async(std::launch::async, [&, late] { return jobsInARow(late, label); }));
  std::vector<std::vector<Job>> sequences;
  for (auto& sequence : running) sequences.push_back(sequence.get());
  // A job not printed that reached its printer later would show now.
  std::this_thread::sleep_for(std::chrono::seconds(2));

  for (size_t p = 0; p < printers.size(); ++p) {
    const LatePrinter& late = printers[p];
    const int deadline = late.wakeSeconds < 0 ? kNeverDeadline : 30;
    for (size_t i = 0; i < sequences[p].size(); ++i) {
      const Job& job = sequences[p][i];
      const std::string what =
          "printer waking after " + std::to_string(late.wakeSeconds) + " s, job " + std::to_string(i + 1);
      noteAndCheckWords(what, job);
      // Answered in time: printed; the first job of the printer that wakes
      // after the deadline, and every one of the printer that never does,
      // not.
      const bool answered = late.wakeSeconds >= 0 && (late.wakeSeconds < deadline || i > 0);
      if (answered) {
        expectPrinted(what, job, doc);
        continue;
      }
      expectNotPrinted(what, job);
      // Why, and when to try again, in the program's words.
      EXPECT_NE(job.said.find("网络打印机“" + late.printer.name + "”在 " + std::to_string(deadline) +
                              " 秒内没有应答"),
                std::string::npos)
          << what << ": " << job.said;
      EXPECT_NE(job.said.find("再试"), std::string::npos) << what << ": " << job.said;
      EXPECT_LT(job.seconds, deadline + 10) << what;
    }
  }
  for (const LatePrinter& late : printers)
    EXPECT_TRUE(qb::test::deviceUntouched(late.printer))
        << late.printer.name << " got a job said not printed";
}

// A job that meets a queue CUPS is still making: the printer that answers
// within the job's deadline has it made and the job prints; the job to the
// one that never answers ends at its deadline, said in the program's words
// with when CUPS drops the half-made queue (a job after that has it made
// anew), never CUPS's "not accepting jobs" alone.
TEST_F(LateNetworkPrintersTest, AJobMeetingAHalfMadeQueuePrintsOnceItIsMadeOrSaysWhenToTryAgain) {
  const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, 57.15f, 101.6f});
  const std::string label = saved(doc, "label.qbx");
  const std::string other = (std::filesystem::path(labels.path().toStdString()) / "other.txt").string();
  std::ofstream(other) << "another client's job\n";
  std::vector<std::future<std::vector<Job>>> running;
  for (const LatePrinter& late : halfMade)
    running.push_back(std::async(std::launch::async, [&, late] {
      EXPECT_TRUE(queueBegunByAnotherClient(late.printer.name, other)) << late.printer.name;
      return jobsInARow(late, label, 1);
    }));
  for (size_t p = 0; p < halfMade.size(); ++p) {
    const LatePrinter& late = halfMade[p];
    const Job job = running[p].get().front();
    const std::string what =
        "half-made queue of the printer waking after " + std::to_string(late.wakeSeconds) + " s";
    noteAndCheckWords(what, job);
    if (late.wakeSeconds >= 0) {
      expectPrinted(what, job, doc);
      continue;
    }
    expectNotPrinted(what, job);
    EXPECT_NE(job.said.find("网络打印机“" + late.printer.name + "”在 " + std::to_string(kNeverDeadline) +
                            " 秒内没有应答，CUPS 没有建好它的打印队列：请在 "),
              std::string::npos)
        << what << ": " << job.said;
    EXPECT_NE(job.said.find(" 秒后再试"), std::string::npos) << what << ": " << job.said;
  }
}

// The designer's own 打印 of a new label, to the printer that answers after
// 5 seconds and to the one that never answers (the deadline made short):
// the first prints, nothing said; the second is said not answered in time,
// with when to try again, in the program's words, and prints nothing.
TEST_F(LateNetworkPrintersTest, TheDesignerPrintsOnceThePrinterWakesAndSaysWhenToTryAgain) {
  for (const LatePrinter& late : {printers[0], printers[3]}) {
    SCOPED_TRACE(late.printer.name);
    ::setenv("LPDEST", late.printer.name.c_str(), 1);
    qb::apptest::ProgramStart start;
    start.printServer = true;
    start.newLabel = [](QWidget& newLabel) {
      qb::apptest::clickNamed(newLabel, qb::newlabel::new_label_window::标签打印机单选框);
    };
    const auto program = qb::apptest::startedProgram(start);
    ASSERT_TRUE(program->running());
    if (late.wakeSeconds < 0)
      qb::platform::settingsFile().writeString("Print", "ServerTimeout", std::to_string(kNeverDeadline));
    qb::apptest::printFromMenu(*program);
    const std::string said = qb::apptest::messagesOf(program->dialogs());
    std::cout << "the designer to the printer waking after " << late.wakeSeconds << " s: " << oneLine(said)
              << std::endl;
    if (late.wakeSeconds >= 0) {
      EXPECT_EQ(said, "");
      EXPECT_EQ(qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(late.printer)).labels.size(), 1U);
      continue;
    }
    EXPECT_NE(said.find("网络打印机“" + late.printer.name + "”在 " + std::to_string(kNeverDeadline) +
                        " 秒内没有应答（可能正在休眠或没有开机）：请在打印机醒来后再试"),
              std::string::npos)
        << said;
    EXPECT_TRUE(qb::test::deviceUntouched(late.printer));
  }
}

}  // namespace
