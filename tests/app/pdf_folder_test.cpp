// The PDF folder of Qsystem.ini ([Print] PdfFolder) as a user writes it:
// with a Linux editor (UTF-8) or through the program and the programs it
// came from (GBK). `quilbar -Print` writes into the folder named, making it
// when it is not there, and never makes a folder of another name; a name
// that is neither GBK nor UTF-8 is refused with a message and nothing is
// made or printed.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <set>
#include <string>

#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"

namespace fs = std::filesystem;
using qb::platform::gbk;

namespace {

struct FolderCase {
  const char* name;
  std::string stored;  // the bytes after "PdfFolder=", below the test's folder
  std::string onDisk;  // the folder's name on the file system (UTF-8); empty: refused
  bool exists;         // the folder is there before the job
};

const FolderCase kFolders[] = {
    {"UTF-8 hanzi, there", "标签 PDF", "标签 PDF", true},
    {"UTF-8 hanzi, new", "新标签", "新标签", false},
    {"UTF-8 hangul, new", "한국어 PDF", "한국어 PDF", false},
    {"UTF-8 German, new", "Größe", "Größe", false},
    // "é" is C3 A9 in UTF-8, a GB2312 hanzi's two bytes as well.
    {"UTF-8 accent that reads as GBK too, new", "José", "José", false},
    {"GBK, there", gbk("标签打印"), "标签打印", true},
    // D0 BB is "谢" in GBK and "л" in UTF-8: the folder that is there wins.
    {"GBK that reads as UTF-8 too, there", gbk("谢"), "谢", true},
    {"neither GBK nor UTF-8", "Jos\xE9", "", false},
};

std::set<std::string> entriesOf(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(PdfFolder, TheFolderNamedAndNoOther) {
  QTemporaryDir labels, parent;
  ASSERT_TRUE(labels.isValid() && parent.isValid());
  qb::document::LabelDocument doc = qb::print::test::sampleSheetLabel(1);
  const std::string label = (fs::path(labels.path().toStdString()) / "job.qbx").string();
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  const fs::path top = parent.path().toStdString();
  for (const FolderCase& c : kFolders) {
    SCOPED_TRACE(c.name);
    const fs::path below = top / c.name;
    fs::create_directory(below);
    if (c.exists) fs::create_directory(below / c.onDisk);
    const std::set<std::string> before = entriesOf(below);
    qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
    ASSERT_TRUE(program.setting("Print", "PdfFolder", below.string() + "/" + c.stored));
    const qb::apptest::ProgramRun run = program.printMode(label);
    const std::string said = run.standardError.toStdString();
    if (c.onDisk.empty()) {
      EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said;
      EXPECT_NE(said.find("PdfFolder"), std::string::npos) << said;
      EXPECT_EQ(entriesOf(below), before) << "a folder was made";
      continue;
    }
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said;
    EXPECT_EQ(entriesOf(below), std::set<std::string>{c.onDisk}) << said;
    ASSERT_TRUE(fs::is_directory(below / c.onDisk));
    const std::set<std::string> written = entriesOf(below / c.onDisk);
    ASSERT_EQ(written.size(), 1u) << said;
    EXPECT_TRUE(written.begin()->starts_with("job-")) << *written.begin();
    EXPECT_NE(said.find((below / c.onDisk).string()), std::string::npos) << said;
  }
}

}  // namespace
