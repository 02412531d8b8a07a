// `quilbar -Print` started where a scheduler, a service manager or a
// script in a poor environment starts it: without standard streams,
// without a home, with a label whose name holds control characters, and
// ended by a signal in the middle of its job. Each run ends by itself,
// exit 0 only with every document whole, nothing written outside the PDF
// folder and nothing partial left in it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

#include "document/label_document.h"
#include "document/object_names.h"
#include "file/label_file_writer.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "print/run/print_mode.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"

namespace fs = std::filesystem;
using qb::apptest::printedTo;
using qb::apptest::ProgramRun;
using qb::apptest::StartOptions;

namespace {

std::string said(const ProgramRun& run) { return run.standardError.toStdString(); }

// The number of a process that has ended: no partial file of it can still
// be written.
long endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

class PrintModeSurroundings : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(labels.isValid()); }

  std::string saveLabel(const std::string& name, int quantity = 1) const {
    qb::document::LabelDocument doc = qb::print::test::sampleSheetLabel(quantity);
    doc.labelSettings.printPageNumbers = 0;
    if (quantity == 1) doc.objectList.resize(2);
    const fs::path path = fs::path(labels.path().toStdString()) / name;
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path.string();
  }

  // The PDF folder holds exactly the files named, each a whole PDF.
  void expectOnly(const QStringList& names) const {
    const QStringList entries = program.pdfFolderEntries();
    EXPECT_EQ(entries.size(), names.size()) << entries.join(", ").toStdString();
    for (const QString& file : names) {
      SCOPED_TRACE(file.toStdString());
      ASSERT_TRUE(fs::exists(file.toStdString()));
      EXPECT_GE(qb::print::test::pdfInfo(file.toStdString()).pages, 1);
    }
  }

  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  QTemporaryDir labels;
};

}  // namespace

// Whichever standard streams are closed, the PDF is the run's alone: it
// begins with its header, and the message the run has while the document
// is open (a linked picture that is gone) goes nowhere near it.
TEST_F(PrintModeSurroundings, ClosedStandardStreamsNeverTakeThePdf) {
  const struct {
    const char* name;
    int closed;
  } cases[] = {
      {"all three closed", 0b111},
      {"standard error alone", 0b100},
      {"input and output", 0b011},
      {"input alone", 0b001},
  };
  qb::document::LabelDocument doc = qb::print::test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  qb::document::LayerEntry picture;
  picture.object.setKind(qb::document::ObjectType::Picture);
  picture.object.points = {qb::document::DocPoint{500, 500}, qb::document::DocPoint{1500, 1500}};
  picture.object.picture().sourceKind =
      static_cast<std::int32_t>(qb::document::PictureSourceKind::LinkedFile);
  picture.object.picture().path = qb::platform::fromNativePath(labels.filePath("gone.png").toStdString());
  doc.objectList.push_back(picture);
  const std::string label = labels.filePath("streams.qbx").toStdString();
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartOptions start;
    start.closedStreams = c.closed;
    const ProgramRun run = program.runWith({"-Print", label}, start, std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    const QStringList pdfs = program.pdfFiles();
    ASSERT_EQ(pdfs.size(), 1) << program.pdfFolderEntries().join(", ").toStdString();
    const fs::path pdf = program.pdfFolder() / pdfs[0].toStdString();
    const std::optional<std::string> header = qb::platform::readFileStart(pdf, 5);
    ASSERT_TRUE(header);
    EXPECT_EQ(*header, "%PDF-");
    EXPECT_EQ(qb::print::test::pdfInfo(pdf.string()).pages, 1);
    expectOnly({QString::fromStdString(pdf.string())});
    fs::remove(pdf);
  }
}

// A label name of line breaks, terminal escapes and C1 controls: each run
// names the one file it wrote on one line of its own, with no control
// character in what it says, and the file's name holds none either.
TEST_F(PrintModeSurroundings, ControlCharactersInANameForgeNoOutput) {
  const struct {
    const char* name;
    std::string stem;
  } cases[] = {
      {"a line that claims another file", "a\nQuilbar: 已打印到 forged.pdf\n"},
      {"a carriage return over the line", "b\rQuilbar: 已打印到 forged.pdf"},
      {"the terminal's title", "c\x1b]0;forged title\x07"},
      {"a colour escape and a bell", "d\x1b[31mred\x1b[0m\x07"},
      {"tabs and delete", "e\tf\x7fg"},
      {"the C1 control sequence introducer",
       "h\xc2\x9b"
       "31mred"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = program.printMode(saveLabel(c.stem + ".qbx"), {}, std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    const std::string text = said(run);
    for (unsigned char byte : text) {
      EXPECT_TRUE(byte >= 0x20 || byte == '\n') << "control byte " << int(byte) << " in [" << text << "]";
      EXPECT_NE(byte, 0x7F);
    }
    EXPECT_EQ(text.find("\xc2\x9b"), std::string::npos);
    const QStringList files = printedTo(run);
    ASSERT_EQ(files.size(), 1) << text;
    expectOnly(files);
    fs::remove(files[0].toStdString());
  }
}

// Without a home: the files never go to the root of the file system. An
// account whose home does not exist fails its job saying why, one without
// an entry in the password database is told that no PDF folder is known.
// Started under another account, which needs root.
TEST_F(PrintModeSurroundings, WithoutAHomeNothingGoesToTheRoot) {
  if (geteuid() != 0) GTEST_SKIP() << "starting the program under another account needs root";
  // A copy of the program the other account may start, wherever the build
  // folder lies (a clone in a closed home folder); it reads the program
  // folder and the label, and takes the instance lock.
  QTemporaryDir copyFolder;
  ASSERT_TRUE(copyFolder.isValid());
  const fs::path copy = fs::path(copyFolder.path().toStdString()) / "quilbar";
  fs::copy_file(QB_QUILBAR_PROGRAM, copy);
  qb::apptest::PrintModeProgram program{copy.string()};
  ASSERT_TRUE(program.setting("Print", "PdfFolder", ""));
  const bool rootHadIt = fs::exists("/Quilbar");
  for (const fs::path& folder : {fs::path(copyFolder.path().toStdString()), program.programFolder(),
                                 fs::path(labels.path().toStdString())})
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(program.runtimeFolder(), fs::perms::all);
  const std::string label = saveLabel("homeless.qbx");
  fs::permissions(label, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  const struct {
    const char* name;
    const char* uid;
    const char* message;
  } cases[] = {
      {"an account whose home does not exist", "65534", "文件夹不存在"},
      {"no account at all", "54321", "PdfFolder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartOptions start;
    start.under = {"/usr/bin/setpriv", std::string("--reuid=") + c.uid, std::string("--regid=") + c.uid,
                   "--clear-groups"};
    start.unset = {"HOME"};
    const ProgramRun run = program.runWith({"-Print", label}, start, std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_NE(said(run).find(c.message), std::string::npos) << said(run);
    EXPECT_TRUE(printedTo(run).isEmpty()) << said(run);
    if (!rootHadIt) {
      EXPECT_FALSE(fs::exists("/Quilbar"));
    }
  }
}

// A job ended by SIGTERM, SIGINT or SIGHUP while its PDF is being written
// leaves nothing in the PDF folder; what a killed job left there (a
// partial of a process that is gone) is cleared by the next job, and a
// partial of a running process is left alone.
TEST_F(PrintModeSurroundings, SignalsLeaveNoPartialFiles) {
  const std::string label = saveLabel("long-job.qbx", 200000);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    bool sent = false;
    StartOptions start;
    start.whileRunning = [&](int pid) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (std::chrono::steady_clock::now() < until && program.pdfFolderEntries().isEmpty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // The document is under way: its pages are being written.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      sent = kill(pid, signal) == 0;
    };
    const ProgramRun run = program.runWith({"-Print", label}, start, std::chrono::seconds(60));
    ASSERT_TRUE(sent);
    EXPECT_EQ(run.exitCode, -1) << "ended by the signal: " << said(run);
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << program.pdfFolderEntries().join(", ").toStdString();
  }

  const fs::path stale =
      program.pdfFolder() / (".long-job." + std::to_string(endedProcess()) + "-0-12345.part");
  const fs::path running = program.pdfFolder() / (".long-job." + std::to_string(getpid()) + "-0-12345.part");
  const fs::path usersOwn = program.pdfFolder() / "notes.1-2-3.partial";
  for (const fs::path& file : {stale, running, usersOwn}) {
    ASSERT_TRUE(qb::platform::writeWholeFile(file, "x"));
    // Untouched for long: the killed job's, not one of another machine's.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  const ProgramRun run = program.printMode(saveLabel("after.qbx"), {}, std::chrono::seconds(60));
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(usersOwn));
}

// Memory that runs out in the middle of a job: under tighter and tighter
// address-space limits a label of a hundred thousand objects either prints
// whole or ends as a failed job, saying so, with nothing partial left;
// nothing is ever asked and the program never aborts.
TEST_F(PrintModeSurroundings, MemoryThatRunsOutIsAFailedJob) {
  qb::document::LabelDocument doc = qb::print::test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.objectList.resize(1);
  const qb::document::ObjectType kinds[] = {
      qb::document::ObjectType::Line, qb::document::ObjectType::Rectangle, qb::document::ObjectType::Text,
      qb::document::ObjectType::Barcode, qb::document::ObjectType::Code2D};
  for (int i = 0; i < 100000; ++i) {
    const qb::document::ObjectType type = kinds[i % 5];
    qb::document::LayerEntry entry;
    entry.name = qb::document::objectTypePrefix(type) + std::to_string(i + 1);
    entry.object.setKind(type);
    entry.object.points[0] = {300.0f + static_cast<float>(i % 40) * 10, 300};
    entry.object.points[1] = {900.0f + static_cast<float>(i % 40) * 10, 700};
    doc.objectList.push_back(std::move(entry));
  }
  const std::string label = labels.filePath("many.qbx").toStdString();
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  int failed = 0;
  for (long limitMb : {180L, 220L, 260L, 300L, 400L}) {
    SCOPED_TRACE(std::to_string(limitMb) + " MB");
    StartOptions start;
    start.addressSpaceMb = limitMb;
    const ProgramRun run = program.runWith({"-Print", label}, start, std::chrono::seconds(120));
    std::cout << limitMb << " MB: exit " << run.exitCode << ", " << said(run) << "\n";
    ASSERT_TRUE(run.exitCode == qb::print::kPrintedExit || run.exitCode == qb::print::kNothingPrintedExit)
        << said(run);
    EXPECT_EQ(said(run).find("？"), std::string::npos) << said(run);
    if (run.exitCode == qb::print::kPrintedExit) {
      expectOnly(printedTo(run));
      for (const QString& pdf : printedTo(run)) fs::remove(pdf.toStdString());
    } else {
      ++failed;
      EXPECT_NE(said(run).find("程序的内存用完了"), std::string::npos) << said(run);
      EXPECT_TRUE(program.pdfFolderEntries().isEmpty())
          << program.pdfFolderEntries().join(", ").toStdString();
    }
  }
  EXPECT_GT(failed, 0) << "no limit was tight enough to run out";
}

namespace {

// A run of the program built with a fault planted (tests/app/programs):
// it faults once a file whose name starts with `prefix` shows in `folder`.
ProgramRun faultingRun(qb::apptest::PrintModeProgram& program, const std::string& label,
                       const fs::path& folder, const std::string& prefix) {
  program.setEnvironment("QB_FAULT_FOLDER", folder.string());
  program.setEnvironment("QB_FAULT_ON_FILE", prefix);
  return program.printMode(label, {}, std::chrono::seconds(60));
}

// A fault ends the run as the programming error it is: told on standard
// error with what went wrong, never asked about (nobody is there to
// answer the designer's save question), and ended by the abort.
void expectFaultTold(const ProgramRun& run) {
  EXPECT_EQ(run.signal, SIGABRT) << "exit " << run.exitCode << ": " << said(run);
  EXPECT_NE(said(run).find("Quilbar: 程序异常错误，请及时联系我们！ a fault planted by the test"),
            std::string::npos)
      << said(run);
  EXPECT_EQ(said(run).find("您是否保存之前的操作"), std::string::npos) << said(run);
}

}  // namespace

// A fault in the middle of a job on the built-in printer: the PDF being
// written goes with the run, nothing partial is left in the PDF folder.
TEST_F(PrintModeSurroundings, AFaultWhileThePdfIsWrittenLeavesNoPartialFile) {
  qb::apptest::PrintModeProgram faulting{QB_FAULTING_PROGRAM};
  const ProgramRun run = faultingRun(faulting, saveLabel("faulting.qbx", 20000), faulting.pdfFolder(), ".");
  expectFaultTold(run);
  EXPECT_TRUE(faulting.pdfFolderEntries().isEmpty()) << faulting.pdfFolderEntries().join(", ").toStdString();
}

// The same fault while the job's file for a CUPS queue (the test run's) is
// being written: no spool file is left in the temporary folder.
TEST_F(PrintModeSurroundings, AFaultWhileACupsJobIsWrittenLeavesNoSpoolFile) {
  const char* queue = std::getenv("QB_TEST_CUPS_PRINTER");
  const char* server = std::getenv("CUPS_SERVER");
  if (queue == nullptr || server == nullptr)
    GTEST_SKIP() << "no test CUPS queue: run the tests through ./test.sh";
  QTemporaryDir spool;
  ASSERT_TRUE(spool.isValid());
  qb::apptest::PrintModeProgram faulting{QB_FAULTING_PROGRAM};
  faulting.setEnvironment("CUPS_SERVER", server);
  faulting.setEnvironment("LPDEST", queue);
  faulting.setEnvironment("TMPDIR", spool.path().toStdString());
  const fs::path folder = spool.path().toStdString();
  const ProgramRun run = faultingRun(faulting, saveLabel("faulting.qbx", 20000), folder, "quilbar-print-job");
  expectFaultTold(run);
  EXPECT_TRUE(fs::is_empty(folder)) << fs::directory_iterator(folder)->path();
}

// A home that is not there is no home of the program's to make: the PDF
// folder's own folders are made below a home that exists, never the home
// itself, and a job without one fails saying why.
TEST_F(PrintModeSurroundings, OnlyTheProgramsOwnFoldersAreMadeBelowAHome) {
  QTemporaryDir homes;
  ASSERT_TRUE(homes.isValid());
  const struct {
    const char* name;
    bool homeThere;
  } cases[] = {{"a home that is there", true}, {"a home that is not there", false}};
  const std::string label = saveLabel("home.qbx");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path home = fs::path(homes.path().toStdString()) / c.name;
    if (c.homeThere) fs::create_directory(home);
    qb::apptest::PrintModeProgram printing{QB_QUILBAR_PROGRAM};
    ASSERT_TRUE(printing.setting("Print", "PdfFolder", ""));
    printing.setEnvironment("HOME", home.string());
    const ProgramRun run = printing.printMode(label, {}, std::chrono::seconds(60));
    if (c.homeThere) {
      EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
      ASSERT_EQ(printedTo(run).size(), 1) << said(run);
      EXPECT_EQ(fs::path(printedTo(run)[0].toStdString()).parent_path(), home / "Quilbar" / "PDF");
      continue;
    }
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_NE(said(run).find("文件夹不存在"), std::string::npos) << said(run);
    EXPECT_FALSE(fs::exists(home)) << "the home was made";
  }
}
