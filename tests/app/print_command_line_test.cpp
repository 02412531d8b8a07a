// The designer program run as a script runs it: `quilbar -Print <file>`
// without a display, where nobody can answer a question. A barcode whose
// data fails its check ends the job before anything is printed, standard
// error names the label and the object, and the exit code is 2.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/startup.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/print_mode_program.h"
#include "support/private_display.h"
#include "support/sample_labels.h"

namespace document = qb::document;

namespace {

class PrintCommandLine : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(labels.isValid()); }

  // The two-label sample with its EAN-13 (object 3) holding `data`.
  std::string labelWithEan(const std::string& data, const char* name) {
    document::LabelDocument doc = qb::print::test::sampleSheetLabel(2);
    document::LayerEntry& ean = doc.objectList[2];
    EXPECT_EQ(ean.object.barcode().symbology, qb::barcode::Symbology::Ean13);
    ean.object.barcode().contentMode = static_cast<int>(document::BarcodeContentMode::Fixed);
    ean.object.barcode().data = data;
    const std::string path = labels.filePath(name).toStdString();
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path;
  }

  // The name the opened label gives its object `index` (from 1).
  static std::string objectName(std::string path, int index) {
    document::LabelDocument read;
    EXPECT_TRUE(qb::file::openLabelFile(path, read, {}).opened);
    return index <= static_cast<int>(read.objectList.size()) ? read.objectList[index - 1].name : "";
  }

  qb::apptest::ProgramRun printMode(const std::string& path) {
    const qb::apptest::ProgramRun run = program.printMode(path);
    EXPECT_NE(run.exitCode, -1) << "quilbar -Print did not end";
    return run;
  }
  QStringList pdfFolderEntries() const { return program.pdfFolderEntries(); }

  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  QTemporaryDir labels;
};

TEST_F(PrintCommandLine, FailedBarcodeCheckEndsTheJobWithNothingPrinted) {
  const std::string path = labelWithEan("123456", "short-ean.qbx");
  const qb::apptest::ProgramRun run = printMode(path);
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.contains(QString::fromStdString(path))) << run.standardError.toStdString();
  const QString object =
      QString::fromStdString("条码对象 3“" + qb::platform::gbkToUtf8(objectName(path, 3)) + "”");
  EXPECT_TRUE(run.standardError.contains(object))
      << object.toStdString() << " in " << run.standardError.toStdString();
  EXPECT_TRUE(pdfFolderEntries().isEmpty()) << pdfFolderEntries().join(", ").toStdString();
}

// The same label with data that passes prints: the check alone stopped it.
TEST_F(PrintCommandLine, SoundBarcodePrints) {
  const qb::apptest::ProgramRun run = printMode(labelWithEan("6901234567892", "sound-ean.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  EXPECT_FALSE(run.standardError.contains("条码对象")) << run.standardError.toStdString();
  EXPECT_EQ(program.pdfFiles().size(), 1);
}

// A PDF folder on a disk that fills while the PDF is written: the job ends
// with exit code 2 and the disk's message, and no file is left, neither the
// PDF nor its partial.
TEST_F(PrintCommandLine, FullDiskEndsTheJobWithItsMessageAndNothingLeft) {
  const std::string path = labelWithEan("6901234567892", "full-disk.qbx");
  const std::string folder = program.pdfFolder().string();
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4k") != 0)
    GTEST_SKIP() << "mounting a tmpfs needs root";
  const qb::apptest::ProgramRun run = printMode(path);
  const QStringList left = pdfFolderEntries();
  ::umount(folder.c_str());
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.contains(QString::fromUtf8("磁盘空间不足")))
      << run.standardError.toStdString();
  EXPECT_FALSE(run.standardError.contains("已打印到")) << run.standardError.toStdString();
  EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

// Without a display only print mode can run: any other start says so and
// ends instead of waiting for ever behind windows nobody sees, whether Qt's
// platform is the offscreen one or none was given at all. A label given to
// open does not change that; print mode still prints.
TEST_F(PrintCommandLine, DesignerWithoutDisplayEndsWithItsExitCode) {
  const std::string label = labelWithEan("6901234567892", "shown.qbx");
  struct Case {
    std::vector<std::string> arguments;
    std::string platform;
  };
  const std::vector<Case> cases = {
      {{"--frames"}, "offscreen"},
      {{}, "offscreen"},
      {{}, ""},
      {{label}, "minimal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.arguments.empty() ? std::string() : c.arguments[0]) + " on '" + c.platform + "'");
    const qb::apptest::ProgramRun run = program.run(c.arguments, c.platform);
    EXPECT_EQ(run.exitCode, qb::app::kNoDisplayExit) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(qb::app::kNoDisplayMessage)))
        << run.standardError.toStdString();
  }
  EXPECT_EQ(program.run({"-Print", label}, "").exitCode, qb::print::kPrintedExit);
}

// A machine without any font (fontconfig configured with no font folder):
// the label's texts, a huge one fitted to its width among them, draw as
// nothing and the job ends with its PDF whole, never with a crash or a
// partial left; with fonts again a text of a million points fitted to its
// area and one printed as a picture in a vast box print at once.
TEST_F(PrintCommandLine, TextsWithoutFontsOrOfHugeSizesPrintAndEnd) {
  document::LabelDocument doc = qb::print::test::sampleSheetLabel(2);
  document::LayerEntry huge = qb::print::test::textObject("Huge 123", 300, 300, 3000, 900);
  huge.object.text().font.size = 1000000;
  huge.object.text().widthLock = 1;
  huge.object.text().areaWidth = 2500;
  doc.objectList.push_back(huge);
  document::LayerEntry picture = qb::print::test::textObject("Picture", 300, 1000, 3000, 1600);
  picture.object.text().font.size = 1000000;
  picture.object.text().printAsPicture = 1;
  picture.object.points[1] = {1000000, 1000000};
  doc.objectList.push_back(picture);
  const std::string path = labels.filePath("texts.qbx").toStdString();
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
  {
    const qb::apptest::ProgramRun run = printMode(path);
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
    EXPECT_EQ(program.pdfFiles().size(), 1);
    EXPECT_EQ(pdfFolderEntries().size(), 1) << pdfFolderEntries().join(", ").toStdString();
  }
  const QString config = labels.filePath("no-fonts.conf");
  {
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><cachedir>" +
               labels.filePath("font-cache").toUtf8() + "</cachedir></fontconfig>\n");
  }
  program.setEnvironment("FONTCONFIG_FILE", config.toStdString());
  const qb::apptest::ProgramRun run = printMode(path);
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  EXPECT_EQ(program.pdfFiles().size(), 2);
  EXPECT_EQ(pdfFolderEntries().size(), 2) << pdfFolderEntries().join(", ").toStdString();
}

// --help and --version answer and end, on a server and in a desktop
// session alike: the designer does not open (it would wait for ever here).
TEST_F(PrintCommandLine, HelpAndVersionAnswerAndEndWithOrWithoutADisplay) {
  std::ostringstream help, version;
  EXPECT_EQ(qb::app::answerInformationRequest({"--help"}, help), 0);
  EXPECT_NE(help.str().find("quilbar -Print label.qbx"), std::string::npos);
  // Every exit code a script may meet, each said once with what it means:
  // nothing printed apart from a job that may still print.
  std::string said = help.str();
  std::replace(said.begin(), said.end(), '\n', ' ');
  for (const auto& [code, meaning] : std::vector<std::pair<int, std::string>>{
           {qb::print::kPrintedExit, "every page was printed"},
           {qb::print::kNotOpenedExit, "the label did not open"},
           {qb::print::kNothingPrintedExit, "nothing was printed"},
           {qb::print::kAlreadyRunningExit, "another copy of the program is running"},
           {qb::app::kNoDisplayExit, "without a display ends with exit code"},
           {qb::print::kStillQueuedExit, "the job is still in the printer's queue"}}) {
    const std::string number = std::to_string(code);
    const bool stated = said.find(number + " when " + meaning) != std::string::npos ||
                        said.find(meaning + " " + number) != std::string::npos;
    EXPECT_TRUE(stated) << code << " " << meaning << ": " << said;
  }
  EXPECT_EQ(qb::app::answerInformationRequest({"--version"}, version), 0);
  EXPECT_EQ(version.str(), "Quilbar 9.0.V190312\n");
  EXPECT_FALSE(qb::app::answerInformationRequest({"label.qbx"}, help));
  qb::apptest::PrivateDisplay x;
  for (const char* argument : {"--help", "-h", "--version"}) {
    SCOPED_TRACE(argument);
    const qb::apptest::ProgramRun server = program.run({argument}, "offscreen");
    EXPECT_EQ(server.exitCode, 0) << server.standardError.toStdString();
    EXPECT_TRUE(server.standardError.isEmpty()) << server.standardError.toStdString();
    if (!x.display()) continue;
    const qb::apptest::ProgramRun desktop =
        program.runOnDisplay({argument}, *x.display(), std::chrono::seconds(30));
    EXPECT_EQ(desktop.exitCode, 0) << desktop.standardError.toStdString();
  }
  if (!x.display()) GTEST_SKIP() << "Xvfb could not be started";
}

}  // namespace
