// A print server beside network label printers it has met over DNS-SD and
// made no queue of, as a user's office has them
// (scripts/test-services/cups/dnssd.sh): two that answer, one that takes
// connections and never answers, an ordinary queue of CUPS's ZPL driver and
// a queue whose PPD lists ten thousand papers. Listing the printers (the
// designer's start-up, 新建, 打印设置, every `-Print`) leaves the server as it
// was: no queue made (`lpstat -v` the same, no CUPS-Create-Local-Printer in
// its access log), and only the printer a job or a window needs is read
// (no other queue's PPD fetched). A job to a network printer has its queue
// made then, as lp's job has it made, and prints its own dots. The tests
// run one after the other on the one server: what one leaves made, the
// next would see.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "print/run/print_mode.h"
#include "support/label_printer_checks.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"
#include "support/label_printer_queues.h"
#include "support/label_queue_program.h"
#include "support/network_printer_program.h"
#include "support/print_mode_program.h"
#include "support/program_windows.h"
#include "support/started_designer.h"
#include "support/started_program.h"
#include "support/stop_presser.h"
#include "support/user_steps.h"

namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::test::LabelQueue;

namespace {

// What the server was asked from the moment it was made.
class AccessLog {
 public:
  AccessLog() : from_(std::filesystem::file_size(qb::test::networkCupsLog())) {}
  std::string since() const {
    std::ifstream log(qb::test::networkCupsLog(), std::ios::binary);
    log.seekg(static_cast<std::streamoff>(from_));
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }

 private:
  std::uintmax_t from_;
};

size_t countOf(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

// The queues the server has, as `lpstat -v` lists them.
std::string serverQueues() {
  QProcess lpstat;
  lpstat.start("lpstat", {"-v"});
  if (!lpstat.waitForFinished(30000)) return "lpstat did not end";
  return lpstat.readAllStandardOutput().toStdString();
}

// Every symbol of the label read back from what reached the queue's
// printer; what is wrong, one line each.
std::vector<std::string> printedWrong(const document::LabelDocument& doc, const LabelQueue& queue) {
  const qb::test::PrintedDots dots = qb::test::readLabelPrinterOutput(qb::test::takeDeviceOutput(queue));
  if (dots.labels.size() != 1)
    return {queue.name + ": " + std::to_string(dots.labels.size()) + " labels printed " + dots.error};
  std::vector<std::string> wrong;
  for (const ptest::SymbolCheck& check :
       ptest::checkSymbols(dots.labels.front(), doc, queue.dpi, ptest::pairSymbols())) {
    if (!check.decoded) wrong.push_back(queue.name + ", " + check.name + ": read " + check.text);
    if (!check.widths.empty()) wrong.push_back(queue.name + ", " + check.name + ": " + check.widths);
  }
  return wrong;
}

class NetworkPrintersTest : public qb::apptest::NetworkPrinterProgramTest {
 protected:
  NetworkPrintersTest() : NetworkPrinterProgramTest(QB_QUILBAR_PROGRAM) {}
  void SetUp() override {
    keepRunServer();
    const std::vector<LabelQueue> queues = qb::test::networkServerQueues();
    if (queues.size() < 2 || qb::test::networkLabelQueues().empty() ||
        qb::test::silentNetworkPrinter().empty())
      GTEST_SKIP() << "no network label printers: scripts/test-services/cups/dnssd.sh did not make them (run "
                      "the tests through ./test.sh as root; it needs avahi-daemon, avahi-utils, libnss-mdns "
                      "and cups-ipp-utils)";
    ordinary = queues[0];
    manyPapers = queues[1];
    useNetworkServer();
    LabelQueueProgramTest::SetUp();
  }

  LabelQueue ordinary;
  LabelQueue manyPapers;
};

// `-Print` to the ordinary queue, then the designer's start-up (its
// new-label window reads the default printer's resolution), 新建 and
// 打印设置: the server has the queues it had, was asked to make none, and
// gave out the PPD of the printer printed to and shown, not the one of ten
// thousand papers beside it.
TEST_F(NetworkPrintersTest, ListingPrintersChangesNothingAndReadsOnlyThePrinterInUse) {
  const std::string before = serverQueues();
  ASSERT_NE(before.find(ordinary.name), std::string::npos) << before;
  const AccessLog log;

  const document::LabelDocument doc = ptest::symbolPairLabel({10, true, 203, 57.15f, 101.6f});
  const qb::apptest::ProgramRun run = printingOnTheNetwork(ordinary.name)->printMode(saved(doc, "label.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  for (const std::string& wrong : printedWrong(doc, ordinary)) ADD_FAILURE() << wrong;

  ::setenv("LPDEST", ordinary.name.c_str(), 1);
  {
    const AccessLog startUp;
    qb::apptest::ProgramStart start;
    start.printServer = true;
    const auto designer = qb::apptest::startedProgram(start);
    ASSERT_TRUE(designer->running());
    EXPECT_TRUE(designer->newLabelWindowShown());
    // One listing for the whole start (the status line's printer, the first
    // label's resolution), made while the start window shows.
    const std::string started = startUp.since();
    EXPECT_EQ(countOf(started, "CUPS-Get-Printers"), 1) << started;
    qb::apptest::newLabelFromMenu(designer->window(), {});
    qb::apptest::answerNextModalWindow(QString::fromUtf8("取消"));
    qb::apptest::runMenu(designer->window(), "打印设置(&U)");
    EXPECT_TRUE(designer->dialogs().messages().empty()) << qb::apptest::messagesOf(designer->dialogs());
  }

  EXPECT_EQ(serverQueues(), before);
  const std::string asked = log.since();
  EXPECT_EQ(asked.find("CUPS-Create-Local-Printer"), std::string::npos) << asked;
  EXPECT_EQ(asked.find("/printers/" + manyPapers.name + ".ppd"), std::string::npos) << asked;
  // The log would show it: the printer in use was read there.
  EXPECT_NE(asked.find("/printers/" + ordinary.name + ".ppd"), std::string::npos) << asked;
}

// Labels to a network printer CUPS has no queue of: the job has its queue
// made (that printer's alone, not the others'), and the printer gets each
// label as its own dots, in the PWG raster it takes.
TEST_F(NetworkPrintersTest, ANetworkPrinterIsMadeAQueueByItsJobAndPrintsItsOwnDots) {
  const std::vector<LabelQueue> printers = qb::test::networkLabelQueues();
  const LabelQueue& printer = printers.front();
  const AccessLog log;
  for (const bool pixelDriver : {false, true}) {
    const document::LabelDocument doc =
        ptest::symbolPairLabel({10, pixelDriver, pixelDriver ? printer.dpi : 0, 57.15f, 101.6f});
    const qb::apptest::ProgramRun run =
        printingOnTheNetwork(printer.name)->printMode(saved(doc, "label.qbx"));
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
    for (const std::string& wrong : printedWrong(doc, printer)) ADD_FAILURE() << wrong;
  }
  const std::string queues = serverQueues();
  EXPECT_NE(queues.find("device for " + printer.name + ":"), std::string::npos) << queues;
  for (const LabelQueue& other : printers) {
    if (other.name == printer.name) continue;
    EXPECT_EQ(queues.find(other.name), std::string::npos) << queues;
  }
  EXPECT_EQ(queues.find(qb::test::silentNetworkPrinter()), std::string::npos) << queues;
  EXPECT_NE(log.since().find("CUPS-Create-Local-Printer"), std::string::npos);
}

// A job to the network printer that never answers ends at the job's
// deadline (made short) with the reason, nothing printed.
TEST_F(NetworkPrintersTest, ANetworkPrinterThatNeverAnswersEndsItsJobAtTheDeadline) {
  const std::string silent = qb::test::silentNetworkPrinter();
  const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, 57.15f, 101.6f});
  const qb::apptest::ProgramRun run = printingOnTheNetwork(silent, 3)->printMode(saved(doc, "label.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
  EXPECT_NE(run.standardError.toStdString().find("网络打印机“" + silent + "”在 3 秒内没有应答"),
            std::string::npos)
      << run.standardError.toStdString();
}

// The designer's job to the printer that never answers: while it is woken,
// before CUPS is asked to make its queue, the print window is there and its
// 终止打印 ends the wait long before the deadline (the settings' default,
// 30 seconds), so the window's thread never hangs on the network with
// nothing to press; the words say what was waited for, not CUPS.
TEST_F(NetworkPrintersTest, ThePrintWindowsStopEndsTheWaitForANetworkPrinter) {
  using Clock = std::chrono::steady_clock;
  const std::string silent = qb::test::silentNetworkPrinter();
  // The queue CUPS half-made for the test before (it keeps it a minute,
  // not accepting jobs) goes, so that this job waits as the first one did.
  QProcess::execute("lpadmin", {"-x", QString::fromStdString(silent)});
  const document::LabelDocument doc = ptest::symbolPairLabel({10, false, 0, 57.15f, 101.6f});
  ::setenv("LPDEST", silent.c_str(), 1);
  qb::apptest::ProgramStart start;
  start.args = {saved(doc, "label.qbx")};
  start.printServer = true;
  const auto program = qb::apptest::startedProgram(start);
  ASSERT_TRUE(program->running());
  const Clock::time_point started = Clock::now();
  qb::apptest::StopPresser stopper([&] { return Clock::now() - started >= std::chrono::seconds(1); });
  EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
  const Clock::time_point ended = Clock::now();
  stopper.stop();
  const auto pressed = stopper.firstPressed();
  ASSERT_TRUE(pressed.has_value()) << "the print window was not there to stop: "
                                   << qb::apptest::messagesOf(program->dialogs());
  EXPECT_LT(ended - started, std::chrono::seconds(20));
  const std::string said = qb::apptest::messagesOf(program->dialogs());
  EXPECT_NE(said.find("正在唤醒网络打印机“" + silent + "”时打印已被终止：打印机还没有应答"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("CUPS"), std::string::npos) << said;
}

}  // namespace
