// Labels named with characters GBK cannot hold open and print, from the
// command line of a script and in the started designer: a path keeps its own
// bytes from the command line to the file system, also for the files the
// label names (a CSV source and a linked picture beside it) and the PDF's
// name. A name that is not UTF-8 is refused with a message that says so.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/frame/frame.h"
#include "document/label_document.h"
#include "document/picture_settings.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/data_labels.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::platform::gbk;

namespace {

constexpr const char* kCsvText = "Größe 한국어 😀";

// A label whose text shows field 1 of the CSV file `csv` (named relative to
// the label's folder) and which links the picture `picture` (a whole path,
// as the file dialog gives it).
document::LabelDocument namedFilesLabel(const std::string& csv, const std::string& picture) {
  document::LabelDocument doc = ptest::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.objectList.resize(2);
  doc.objectList.push_back(ptest::csvSourceObject(gbk("数据源1"), qb::platform::utf8ToGbk(csv), 1));
  ptest::bindToField(doc.objectList[1], gbk("数据源1"), 1);
  document::LayerEntry mark = ptest::rectangleObject(3900, 900, 5700, 2700);
  mark.object.setKind(document::ObjectType::Picture);
  mark.object.picture().sourceKind = static_cast<int>(document::PictureSourceKind::LinkedFile);
  mark.object.picture().path = qb::platform::utf8ToGbk(picture);
  mark.object.picture().transparentColour = static_cast<std::int32_t>(document::kNoColour);
  doc.objectList.push_back(mark);
  return doc;
}

// The label `name` (UTF-8, may hold a folder) in `folder`, with its CSV file
// and picture beside it under names of the same kind.
fs::path writeNamedLabel(const fs::path& folder, const std::string& name) {
  const fs::path label = folder / name;
  fs::create_directories(label.parent_path());
  const std::string csv = "데이터 " + label.stem().string() + ".csv";
  const std::string picture = "图 " + label.stem().string() + ".png";
  std::ofstream(label.parent_path() / csv, std::ios::binary) << kCsvText << "\r\n";
  QImage mark(40, 40, QImage::Format_RGB32);
  mark.fill(Qt::black);
  EXPECT_TRUE(mark.save(QString::fromStdString((label.parent_path() / picture).string()), "PNG"));
  document::LabelDocument doc = namedFilesLabel(csv, (label.parent_path() / picture).string());
  EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc)) << name;
  return label;
}

struct NameCase {
  const char* name;
  std::string label;     // the label's path below the test's folder
  std::string argument;  // as the command line gives it
  bool inFolder;         // the command starts in the test's folder
};

const NameCase kNames[] = {
    {"Korean", "한국어라벨.qbx", "한국어라벨.qbx", true},
    {"an emoji", "😀 label.qbx", "😀 label.qbx", true},
    {"German", "Größe.qbx", "Größe.qbx", true},
    {"Chinese", "条码标签.qbx", "条码标签.qbx", true},
    {"a decomposed accent", "e\u0301tiquette.qbx", "e\u0301tiquette.qbx", true},
    {"a Korean folder, relative", "한국/라벨 😀.qbx", "한국/라벨 😀.qbx", true},
    {"a Korean folder, absolute", "한국/abs.qbx", "", false},
};

class FileNames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  fs::path dir() const { return folder.path().toStdString(); }

  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  QTemporaryDir folder;
};

TEST_F(FileNames, LabelsNamedOutsideGbkPrintWithTheirFiles) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.name);
    const fs::path label = writeNamedLabel(dir(), c.label);
    const std::string argument = c.argument.empty() ? label.string() : c.argument;
    const qb::apptest::ProgramRun run = program.printMode(argument, c.inFolder ? dir() : fs::path());
    const std::string said = run.standardError.toStdString();
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said;
    const QStringList pdfs = program.pdfFiles();
    ASSERT_EQ(pdfs.size(), 1) << said;
    // The PDF is named after the label, byte for byte.
    const std::string pdfName = pdfs.front().toStdString();
    EXPECT_TRUE(pdfName.starts_with(label.stem().string() + "-")) << pdfName;
    EXPECT_NE(said.find(pdfName), std::string::npos) << said;
    const fs::path pdf = program.pdfFolder() / pdfName;
    EXPECT_NE(ptest::pageText(pdf.string(), 1, ptest::TextOrder::Stream).find(kCsvText), std::string::npos)
        << "the CSV beside the label was not read";
    // The linked picture prints: its box is black on the page.
    const QImage page = ptest::rasterPage(pdf.string(), 1, 100);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(ptest::darkShare(page, 500 + 4000, 400 + 1000, 500 + 5500, 400 + 2500, 100), 0.5)
        << "the linked picture did not print";
    fs::remove(pdf);
  }
}

// The same labels named on the designer's command line open in the window
// and print from it to a PDF named after them.
TEST_F(FileNames, LabelsNamedOutsideGbkOpenInTheDesigner) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.name);
    const fs::path label = writeNamedLabel(dir(), c.label);
    auto program = qb::apptest::startedProgram({{qb::platform::fromNativePath(label)}, {}});
    const document::LabelDocument& doc = qb::app::labelDocument();
    ASSERT_EQ(doc.documentOpen, 1) << qb::apptest::messagesOf(program->dialogs());
    EXPECT_EQ(qb::platform::toNativePath(doc.currentFilePath), label);
    EXPECT_EQ(doc.objectList.size(), 4u);
    const std::vector<fs::path> pdfs = qb::apptest::printFromMenu(*program);
    ASSERT_EQ(pdfs.size(), 1u) << qb::apptest::messagesOf(program->dialogs());
    EXPECT_TRUE(pdfs[0].filename().string().starts_with(label.stem().string() + "-")) << pdfs[0];
    EXPECT_NE(ptest::pageText(pdfs[0].string(), 1, ptest::TextOrder::Stream).find(kCsvText),
              std::string::npos);
  }
}

// A name whose bytes are not UTF-8 (a GBK name unpacked from an archive)
// is refused at once and named, with its bytes shown as they are.
TEST_F(FileNames, ANameThatIsNotUtf8IsRefusedAndSaysSo) {
  const std::string gbkName = gbk("标签") + ".qbx";
  const qb::apptest::ProgramRun run = program.printMode(gbkName, dir());
  const std::string said = run.standardError.toStdString();
  EXPECT_EQ(run.exitCode, qb::print::kNotOpenedExit) << said;
  // B1 EA is no UTF-8; C7 A9 happens to be "ǩ".
  EXPECT_NE(said.find("文件名“\\xB1\\xEAǩ.qbx”不是 UTF-8 编码"), std::string::npos) << said;
  EXPECT_TRUE(program.pdfFolderEntries().isEmpty());
}

}  // namespace
