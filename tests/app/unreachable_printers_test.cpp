// A printer that cannot be had, as a user meets it: LPDEST, PRINTER or the
// user's lpoptions naming a queue the server does not have, or a label
// printer while no server answers, and a print server that stops answering
// in the middle of a job (a scheduler of the test's own, frozen). The job
// ends with the reason and prints nothing anywhere: `-Print` with exit code
// 2, no PDF in its place and no spool file left, within the deadline
// ([Print] ServerTimeout); the designer says the same, and its print
// window's stop ends the wait at once.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/language/translation.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "print/run/print_mode.h"
#include "support/label_printer_labels.h"
#include "support/print_mode_program.h"
#include "support/private_print_server.h"
#include "support/program_windows.h"
#include "support/sample_labels.h"
#include "support/scoped_variable.h"
#include "support/started_program.h"
#include "support/stop_presser.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
using qb::apptest::PrivatePrintServer;
using qb::apptest::ProgramRun;
using qb::apptest::ScopedVariable;
using Clock = std::chrono::steady_clock;

namespace {

// The deadline the tests give a silent server, and what a job may take
// beyond it (the client library's own first wait, a reconnect, the
// program's start and end).
constexpr int kDeadlineSeconds = 2;
constexpr std::chrono::seconds kBeyondTheDeadline{5};

std::string said(const ProgramRun& run) { return run.standardError.toStdString(); }

// The job files a print to a CUPS queue writes before the queue gets them.
std::string spoolFilesIn(const fs::path& folder) {
  std::string names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("quilbar-print-job"))
      names += entry.path().filename().string() + " ";
  return names;
}

// The jobs the print server at `address` holds, as `lpstat -o` lists them.
std::string jobsAt(const std::string& address) {
  QProcess lpstat;
  lpstat.start("lpstat", {"-h", QString::fromStdString(address), "-o"});
  lpstat.waitForFinished(10000);
  return lpstat.readAllStandardOutput().trimmed().toStdString();
}

// Where a case's server is.
enum class Server { Private, NoScheduler, RefusingPort };

class UnreachablePrinters : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new PrivatePrintServer; }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  void SetUp() override {
    if (!server->running()) GTEST_SKIP() << server->refusal();
    server->thaw();
    ASSERT_TRUE(labels.isValid() && home.isValid() && spool.isValid());
  }

  std::string saved(qb::document::LabelDocument doc, const std::string& name) const {
    const fs::path path = fs::path(labels.path().toStdString()) / name;
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path.string();
  }
  // A sheet label of `quantity` labels, and a label printer's label.
  std::string sheetLabel(int quantity) const {
    qb::document::LabelDocument doc = qb::print::test::sampleSheetLabel(quantity);
    doc.labelSettings.printPageNumbers = 0;
    return saved(doc, "sheet-" + std::to_string(quantity) + ".qbx");
  }
  std::string printerLabel(int quantity) const {
    qb::document::LabelDocument doc = qb::print::test::symbolTableLabel({});
    doc.labelSettings.labelQuantity = quantity;
    return saved(doc, "label-" + std::to_string(quantity) + ".qbx");
  }

  // `-Print` with a home and a temporary folder of its own, on `where`.
  std::unique_ptr<qb::apptest::PrintModeProgram> printing(Server where) const {
    auto program = std::make_unique<qb::apptest::PrintModeProgram>(QB_QUILBAR_PROGRAM);
    program->setting("Print", "ServerTimeout", std::to_string(kDeadlineSeconds));
    program->setEnvironment("HOME", home.path().toStdString());
    program->setEnvironment("TMPDIR", spool.path().toStdString());
    if (where == Server::Private) program->setEnvironment("CUPS_SERVER", server->address());
    if (where == Server::RefusingPort) program->setEnvironment("CUPS_SERVER", "127.0.0.1:1");
    return program;
  }
  fs::path spoolFolder() const { return spool.path().toStdString(); }

  static PrivatePrintServer* server;
  QTemporaryDir labels, home, spool;
};

PrivatePrintServer* UnreachablePrinters::server = nullptr;

struct NamedCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> environment;
  std::string lpoptions;  // the user's ~/.cups/lpoptions; empty: none
  Server where;
  std::string told;  // on standard error; empty: the built-in printer prints
};

// A printer named that the server does not have, or that no server can be
// asked for, ends the job with the reason and no PDF; only with nothing
// named and no server does the built-in printer print.
TEST_F(UnreachablePrinters, ANamedPrinterThatCannotBeHadPrintsNowhereElse) {
  const std::string absent = "指定的打印机“Nowhere”在打印服务器 ";
  const std::string label = "LPDEST 指定的打印机“Label”无法使用：无法连接打印服务器 ";
  const NamedCase cases[] = {
      {"LPDEST names a queue the server does not have",
       {{"LPDEST", "Nowhere"}},
       "",
       Server::Private,
       "LPDEST " + absent + server->address() + " 上不存在"},
      {"PRINTER names one", {{"PRINTER", "Nowhere"}}, "", Server::Private, "PRINTER " + absent},
      {"the user's lpoptions names one as the default",
       {},
       "Default Nowhere\n",
       Server::Private,
       home.path().toStdString() + "/.cups/lpoptions " + absent},
      {"LPDEST over the user's lpoptions",
       {{"LPDEST", "Nowhere"}},
       std::string("Default ") + PrivatePrintServer::kSheetQueue + "\n",
       Server::Private,
       "LPDEST " + absent},
      {"LPDEST names the label printer, no scheduler on this machine",
       {{"LPDEST", "Label"}},
       "",
       Server::NoScheduler,
       label},
      {"LPDEST names the label printer, a server port that refuses",
       {{"LPDEST", "Label"}},
       "",
       Server::RefusingPort,
       label + "127.0.0.1:1"},
      {"nothing named and no scheduler: the built-in printer", {}, "", Server::NoScheduler, ""},
      {"PRINTER=lp, the shells' name for no printer in particular",
       {{"PRINTER", "lp"}},
       "",
       Server::NoScheduler,
       ""},
  };
  const std::string file = sheetLabel(4);
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path options = fs::path(home.path().toStdString()) / ".cups" / "lpoptions";
    fs::remove(options);
    if (!c.lpoptions.empty()) {
      fs::create_directories(options.parent_path());
      std::ofstream(options) << c.lpoptions;
    }
    const auto program = printing(c.where);
    for (const auto& [name, value] : c.environment) program->setEnvironment(name, value);
    const ProgramRun run = program->printMode(file, {}, std::chrono::seconds(60));
    if (c.told.empty()) {
      EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
      EXPECT_EQ(qb::apptest::printedTo(run).size(), 1) << said(run);
      continue;
    }
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_NE(said(run).find(c.told), std::string::npos) << said(run);
    EXPECT_TRUE(program->pdfFolderEntries().isEmpty()) << said(run);
    EXPECT_EQ(spoolFilesIn(spoolFolder()), "");
  }
}

// In traditional Chinese ([Language] UI=1) the reason and -Print's last
// line come in it too, through the translation every message takes, the
// printer's name and the server's address as they are.
TEST_F(UnreachablePrinters, TheReasonIsSaidInTheUsersLanguage) {
  const auto program = printing(Server::Private);
  program->setEnvironment("LPDEST", "Nowhere");
  ASSERT_TRUE(program->setting("Language", "UI", "1"));
  const ProgramRun run = program->printMode(sheetLabel(4), {}, std::chrono::seconds(60));
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
  qb::app::setUpUiLanguage(1);
  const auto traditional = [](const std::string& simplified) {
    return qb::platform::gbkToUtf8(qb::app::translateText(qb::platform::gbk(simplified)));
  };
  const std::string reason =
      traditional("LPDEST 指定的打印机“Nowhere”在打印服务器 " + server->address() + " 上不存在");
  const std::string last = traditional("Quilbar: 没有打印");
  qb::app::setUpUiLanguage(0);
  EXPECT_NE(reason, "LPDEST 指定的打印机“Nowhere”在打印服务器 " + server->address() + " 上不存在");
  EXPECT_NE(said(run).find(reason), std::string::npos) << reason << " in " << said(run);
  EXPECT_NE(said(run).find(last), std::string::npos) << last << " in " << said(run);
}

// The label printer named in another case of its letters is the label
// printer (CUPS's names know no case), and the server takes the job; each
// printer gets a label of a paper it takes (the sheet printer's driver
// lists its sheets only).
TEST_F(UnreachablePrinters, TheNamedPrinterPrintsWhenTheServerHasIt) {
  const std::pair<const char*, std::string> cases[] = {{"label", printerLabel(1)}, {"Sheet", sheetLabel(4)}};
  for (const auto& [named, file] : cases) {
    SCOPED_TRACE(named);
    const auto program = printing(Server::Private);
    program->setEnvironment("LPDEST", named);
    const ProgramRun run = program->printMode(file, {}, std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_TRUE(said(run).empty()) << said(run);
    EXPECT_TRUE(program->pdfFolderEntries().isEmpty());
    EXPECT_EQ(spoolFilesIn(spoolFolder()), "");
  }
}

// The server stops answering before the job or while its file is being
// written: the job ends within the deadline, exit code 2, the reason said,
// no spool file left and no PDF anywhere; thawed, the same jobs print.
TEST_F(UnreachablePrinters, AServerThatStopsAnsweringEndsTheJobAtTheDeadline) {
  struct FrozenCase {
    const char* name;
    const char* queue;
    bool fromTheStart;
  };
  const FrozenCase cases[] = {
      {"the sheet printer, frozen before the job", PrivatePrintServer::kSheetQueue, true},
      {"the sheet printer, frozen while the job is written", PrivatePrintServer::kSheetQueue, false},
      {"the label printer, frozen before the job", PrivatePrintServer::kLabelQueue, true},
      {"the label printer, frozen while the job is written", PrivatePrintServer::kLabelQueue, false},
  };
  const std::string told =
      "打印服务器 " + server->address() + " " + std::to_string(kDeadlineSeconds) + " 秒没有应答";
  const std::string sheets = sheetLabel(2000), printerLabels = printerLabel(200);
  for (const FrozenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& file =
        c.queue == std::string(PrivatePrintServer::kSheetQueue) ? sheets : printerLabels;
    const auto program = printing(Server::Private);
    program->setEnvironment("LPDEST", c.queue);
    qb::apptest::StartOptions start;
    std::optional<Clock::time_point> frozen;
    if (c.fromTheStart) {
      server->freeze();
      frozen = Clock::now();
    } else {
      start.whileRunning = [&](int) {
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < until && spoolFilesIn(spoolFolder()).empty())
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        server->freeze();
        frozen = Clock::now();
      };
    }
    const ProgramRun run = program->runWith({"-Print", file}, start, std::chrono::seconds(60));
    const Clock::time_point ended = Clock::now();
    server->thaw();
    ASSERT_TRUE(frozen.has_value());
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_NE(said(run).find(told), std::string::npos) << said(run);
    EXPECT_LE(ended - *frozen, std::chrono::seconds(kDeadlineSeconds) + kBeyondTheDeadline);
    EXPECT_EQ(spoolFilesIn(spoolFolder()), "") << "a spool file is left";
    EXPECT_TRUE(program->pdfFolderEntries().isEmpty());
  }
  for (const char* queue : {PrivatePrintServer::kSheetQueue, PrivatePrintServer::kLabelQueue}) {
    SCOPED_TRACE(std::string(queue) + " answering");
    const auto program = printing(Server::Private);
    program->setEnvironment("LPDEST", queue);
    const ProgramRun run = program->printMode(
        queue == std::string(PrivatePrintServer::kSheetQueue) ? sheetLabel(40) : printerLabel(3), {},
        std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_EQ(spoolFilesIn(spoolFolder()), "");
  }
}

// The server stops answering once it has the job, while the job is being
// followed: the job is not said to have printed, nor to be nothing; its
// cancelling cannot be confirmed, and it is said that it may still print.
TEST_F(UnreachablePrinters, AJobTheServerFallsSilentOverMayStillPrint) {
  const auto program = printing(Server::Private);
  program->setEnvironment("LPDEST", PrivatePrintServer::kSheetQueue);
  qb::apptest::StartOptions start;
  std::atomic<bool> frozen = false;
  start.whileRunning = [&](int) {
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until && jobsAt(server->address()).empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server->freeze();
    frozen = true;
  };
  const ProgramRun run = program->runWith({"-Print", sheetLabel(2000)}, start, std::chrono::seconds(60));
  server->thaw();
  ASSERT_TRUE(frozen);
  EXPECT_EQ(run.exitCode, qb::print::kStillQueuedExit) << said(run);
  EXPECT_NE(said(run).find("打印服务器 " + server->address() + " " + std::to_string(kDeadlineSeconds) +
                           " 秒没有应答"),
            std::string::npos)
      << said(run);
  EXPECT_NE(said(run).find("已取消：它可能仍会打印"), std::string::npos) << said(run);
  EXPECT_NE(said(run).find("Quilbar: 还没有打印：作业仍在打印机的队列中，可能还会打印"), std::string::npos)
      << said(run);
  EXPECT_EQ(said(run).find("Quilbar: 没有打印"), std::string::npos) << said(run);
  // The job the program could not cancel is the test's to end.
  QProcess::execute("cancel", {"-h", QString::fromStdString(server->address()), "-a"});
}

// The server goes away while the job's file is written: the job says that
// the server could not be reached, not that the printer refused it.
TEST_F(UnreachablePrinters, AServerThatGoesAwayIsSaidToBeGone) {
  PrivatePrintServer going;
  ASSERT_TRUE(going.running()) << going.refusal();
  const auto program = printing(Server::Private);
  program->setEnvironment("CUPS_SERVER", going.address());
  program->setEnvironment("LPDEST", PrivatePrintServer::kSheetQueue);
  qb::apptest::StartOptions start;
  start.whileRunning = [&](int) {
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until && spoolFilesIn(spoolFolder()).empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    going.vanish();
  };
  const ProgramRun run = program->runWith({"-Print", sheetLabel(2000)}, start, std::chrono::seconds(60));
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
  EXPECT_NE(said(run).find("打印服务器 " + going.address()), std::string::npos) << said(run);
  EXPECT_EQ(said(run).find("拒绝"), std::string::npos) << said(run);
  EXPECT_EQ(spoolFilesIn(spoolFolder()), "");
}

// The designer started with LPDEST naming a queue the server does not have:
// 打印 says why with the stop icon, nothing is printed anywhere, and
// 选择打印机 says the same.
TEST_F(UnreachablePrinters, TheDesignerSaysWhyTheNamedPrinterCannotBeHad) {
  const ScopedVariable cups("CUPS_SERVER", server->address()), lpdest("LPDEST", "Nowhere");
  qb::apptest::ProgramStart start;
  start.args = {sheetLabel(4)};
  start.printServer = true;
  const auto program = qb::apptest::startedProgram(start);
  ASSERT_TRUE(program->running());
  EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
  EXPECT_NE(qb::apptest::messagesOf(program->dialogs()).find("LPDEST 指定的打印机“Nowhere”在打印服务器 "),
            std::string::npos)
      << qb::apptest::messagesOf(program->dialogs());
  EXPECT_FALSE(fs::exists(program->home() / "Quilbar" / "PDF") &&
               !fs::is_empty(program->home() / "Quilbar" / "PDF"));
  // 选择打印机 does not promise the PDF printer in the named one's place.
  const size_t shown = program->dialogs().messageTexts().size();
  EXPECT_TRUE(qb::apptest::answerModalWindow(
      "打印设置", [&] { qb::apptest::runMenu(program->window(), "选择打印机(&R)..."); },
      [](QDialog& settings) { settings.reject(); }));
  ASSERT_EQ(program->dialogs().messageTexts().size(), shown + 1);
  EXPECT_TRUE(
      program->dialogs().messageTexts().back().contains(QString::fromUtf8("LPDEST 指定的打印机“Nowhere”")))
      << program->dialogs().messageTexts().back().toStdString();
}

// A server that stops answering while the designer's job is written: the
// print window's 终止打印, pressed while the job waits for the server,
// ends the wait long before the deadline, says so and leaves no spool file.
TEST_F(UnreachablePrinters, ThePrintWindowsStopEndsAWaitForASilentServer) {
  const ScopedVariable temporary("TMPDIR", spool.path().toStdString()),
      cups("CUPS_SERVER", server->address()), lpdest("LPDEST", PrivatePrintServer::kSheetQueue);
  qb::apptest::ProgramStart start;
  start.args = {sheetLabel(2000)};
  start.printServer = true;
  const auto program = qb::apptest::startedProgram(start);
  ASSERT_TRUE(program->running());
  std::atomic<bool> frozen = false;
  std::atomic<bool> watching = true;
  std::thread watcher([&] {
    while (watching && spoolFilesIn(spoolFolder()).empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!watching) return;
    server->freeze();
    frozen = true;
  });
  // The user presses the stop button once the server has been silent for
  // a second, and again while the job still runs.
  qb::apptest::StopPresser stopper([&] { return frozen.load(); });
  const Clock::time_point started = Clock::now();
  EXPECT_TRUE(qb::apptest::printFromMenu(*program).empty());
  const Clock::time_point ended = Clock::now();
  stopper.stop();
  watching = false;
  watcher.join();
  server->thaw();
  ASSERT_TRUE(frozen) << "the job wrote no spool file";
  const auto pressed = stopper.firstPressed();
  ASSERT_TRUE(pressed.has_value()) << "the print window was not there to stop";
  // The deadline is the settings' default, 30 seconds: the stop ended it.
  EXPECT_LT(ended - started, std::chrono::seconds(25));
  EXPECT_NE(qb::apptest::messagesOf(program->dialogs())
                .find("打印服务器 " + server->address() + " 没有应答，打印已被终止"),
            std::string::npos)
      << qb::apptest::messagesOf(program->dialogs());
  EXPECT_EQ(spoolFilesIn(spoolFolder()), "") << "a spool file is left";
}

}  // namespace
