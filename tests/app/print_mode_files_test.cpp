// What `quilbar -Print` leaves in the PDF folder, run as a script, a
// scheduler or a file manager's action runs it: a label of any legal name
// prints, jobs started at once each keep their own whole document, a disk
// that fills during the write leaves nothing and says so, and in a desktop
// session the job ends by itself, saying on standard error where the PDF
// went.

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>

#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "print/run/print_mode.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/private_display.h"
#include "support/sample_labels.h"
#include "support/small_file_system.h"

namespace fs = std::filesystem;
using qb::apptest::ProgramRun;

namespace {

std::string said(const ProgramRun& run) { return run.standardError.toStdString(); }

// What a run took, in the test's record.
void recordCost(const std::string& name, const ProgramRun& run) {
  ::testing::Test::RecordProperty(name + "_ms", std::to_string(run.took.count()));
  ::testing::Test::RecordProperty(name + "_peak_kb", std::to_string(run.peakResidentKb));
}

using qb::apptest::printedTo;

class PrintModeFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(labels.isValid()); }

  // The sample label with its frame and one text, `quantity` of them a
  // job, saved under `name`.
  std::string saveLabel(const std::string& name, int quantity = 1) const {
    qb::document::LabelDocument doc = qb::print::test::sampleSheetLabel(quantity);
    doc.labelSettings.printPageNumbers = 0;
    doc.objectList.resize(2);
    const fs::path path = fs::path(labels.path().toStdString()) / name;
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc)) << path.filename();
    return path.string();
  }

  // Every file of the PDF folder is a whole PDF of one page that a run
  // named, and no partial file is left beside them.
  void expectWholePdfs(const QStringList& named) const {
    const QStringList entries = program.pdfFolderEntries();
    EXPECT_EQ(entries.size(), named.size()) << entries.join(", ").toStdString();
    for (const QString& file : named) {
      SCOPED_TRACE(file.toStdString());
      EXPECT_TRUE(entries.contains(fs::path(file.toStdString()).filename().c_str()));
      EXPECT_EQ(qb::print::test::pdfInfo(file.toStdString()).pages, 1);
    }
  }

  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  QTemporaryDir labels;
};

// Names up to the longest a folder takes, in characters of one to three
// bytes, cut where the PDF's name must be shortened at every position of a
// character: each prints, under a name that keeps whole characters of the
// label's own.
TEST_F(PrintModeFiles, ALabelOfAnyLegalNamePrints) {
  const std::string hanzi = "条";  // three bytes
  auto repeated = [](const std::string& piece, int times) {
    std::string text;
    for (int n = 0; n < times; ++n) text += piece;
    return text;
  };
  const struct {
    const char* name;
    std::string stem;
  } cases[] = {
      {"80 hanzi (244 bytes with .qbx)", repeated(hanzi, 80)},
      {"230 bytes", std::string(230, 'a')},
      {"233 bytes", std::string(233, 'b')},
      {"235 bytes", std::string(235, 'c')},
      {"251 bytes, the longest", std::string(251, 'd')},
      {"cut between two hanzi", std::string(227, 'e') + repeated(hanzi, 8)},
      {"cut after a hanzi's first byte", std::string(229, 'f') + repeated(hanzi, 7)},
      {"cut after a hanzi's second byte", std::string(228, 'g') + repeated(hanzi, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = program.printMode(saveLabel(c.stem + ".qbx"));
    recordCost("stem_" + std::to_string(&c - cases), run);
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    const QStringList files = printedTo(run);
    ASSERT_EQ(files.size(), 1) << said(run);
    const std::string name = fs::path(files[0].toStdString()).filename().string();
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ(QString::fromUtf8(name.c_str()).toUtf8().toStdString(), name) << "not whole characters";
    const std::string kept = name.substr(0, name.size() - std::string("-yyyyMMdd-HHmmss.pdf").size());
    EXPECT_TRUE(c.stem.starts_with(kept)) << name;
    expectWholePdfs(files);
    fs::remove(files[0].toStdString());
  }
}

// Ten jobs of one label at one moment, one program folder, each with its
// own instance lock: ten whole documents under ten names.
TEST_F(PrintModeFiles, JobsStartedAtOnceEachKeepTheirDocument) {
  const int jobs = 10;
  const std::vector<ProgramRun> runs = program.printModeAtOnce(saveLabel("batch.qbx"), jobs);
  QStringList named;
  long peakKb = 0;
  for (const ProgramRun& run : runs) {
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    named << printedTo(run);
    peakKb = std::max(peakKb, run.peakResidentKb);
  }
  RecordProperty("peak_kb", std::to_string(peakKb));
  recordCost("last", runs.back());
  EXPECT_EQ(QSet<QString>(named.begin(), named.end()).size(), jobs) << named.join(", ").toStdString();
  expectWholePdfs(named);
}

// A PDF folder on a disk with no room left for the document: nothing is
// left under its name or beside it, the run names no file and ends with
// the exit code of nothing printed.
TEST_F(PrintModeFiles, AFullDiskLeavesNothingAndFails) {
  const struct {
    const char* name;
    int labels;
    std::uintmax_t free;
  } cases[] = {
      {"no room at all", 1, 0},
      {"the disk fills part-way", 2000, 64 << 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qb::test::SmallFileSystem disk(4 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
    ASSERT_TRUE(program.setting("Print", "PdfFolder", disk.root().string()));
    ASSERT_TRUE(disk.fillLeaving(c.free));
    const ProgramRun run = program.printMode(saveLabel(std::string(c.name) + ".qbx", c.labels));
    recordCost(std::to_string(c.labels) + "_labels", run);
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_TRUE(printedTo(run).isEmpty()) << said(run);
    EXPECT_TRUE(run.standardError.contains("没有打印：打印作业失败")) << said(run);
    for (const auto& entry : fs::directory_iterator(disk.root()))
      EXPECT_EQ(entry.path().filename(), "filler") << entry.path();
  }
}

// Started in a desktop session, as a terminal or a file manager's action
// starts it: the job ends by itself (nobody clicks), and standard error
// says where the PDF went.
TEST_F(PrintModeFiles, InADesktopSessionTheJobEndsByItself) {
  const qb::apptest::PrivateDisplay x;
  if (!x.display()) GTEST_SKIP() << "Xvfb could not be started";
  const ProgramRun run =
      program.runOnDisplay({"-Print", saveLabel("desktop.qbx")}, *x.display(), std::chrono::seconds(60));
  recordCost("desktop", run);
  ASSERT_NE(run.exitCode, -1) << "still waiting after 60 s: " << said(run);
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
  const QStringList files = printedTo(run);
  ASSERT_EQ(files.size(), 1) << said(run);
  expectWholePdfs(files);
}

}  // namespace
