// The designer program run as a script runs it: `quilbar -Print <file>`
// without a display, where nobody can answer a question. A barcode whose
// data fails its check ends the job before anything is printed, standard
// error names the label and the object, and the exit code is 2.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "app/frame/startup.h"
#include "print/print_mode.h"
#include "support/sample_labels.h"

namespace document = qb::document;

namespace {

struct ProgramRun {
  int exitCode = -1;
  QString standardError;
};

class PrintCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const QTemporaryDir* dir : {&home, &runtime, &pdfFolder, &labels}) ASSERT_TRUE(dir->isValid());
    const qb::platform::ProfileFile settings(std::filesystem::path(home.path().toStdString()) /
                                             "Qsystem.ini");
    ASSERT_TRUE(settings.writeString("Print", "PdfFolder", pdfFolder.path().toStdString()));
  }

  // The two-label sample with its EAN-13 (object 3) holding `data`.
  std::string labelWithEan(const std::string& data, const char* name) {
    document::LabelDocument doc = qb::print::test::sampleSheetLabel(2);
    document::LayerEntry& ean = doc.objectList[2];
    EXPECT_EQ(ean.object.barcode.symbology, 24);
    ean.object.barcode.contentMode = static_cast<int>(document::BarcodeContentMode::Fixed);
    ean.object.barcode.data = data;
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

  // The program on its own: its own program folder and instance lock, no
  // display, and no printer but the built-in PDF printer. `platform` is
  // Qt's platform the program is given; empty: none at all.
  ProgramRun runProgram(const QStringList& arguments, const QString& platform = "offscreen") {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILBAR_HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.remove("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("CUPS_SERVER", runtime.filePath("no-cups.sock"));
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(QB_QUILBAR_PROGRAM), arguments);
    ProgramRun run;
    if (!program.waitForFinished(120000)) {
      program.kill();
      program.waitForFinished();
      ADD_FAILURE() << "quilbar " << arguments.join(' ').toStdString() << " did not end";
      return run;
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.standardError = QString::fromUtf8(program.readAllStandardError());
    return run;
  }
  ProgramRun printMode(const std::string& path) {
    return runProgram({"-Print", QString::fromStdString(path)});
  }

  // Everything in the PDF folder, hidden partial files included.
  QStringList pdfFolderEntries() const {
    return QDir(pdfFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir home, runtime, pdfFolder, labels;
};

TEST_F(PrintCommandLine, FailedBarcodeCheckEndsTheJobWithNothingPrinted) {
  const std::string path = labelWithEan("123456", "short-ean.qbx");
  const ProgramRun run = printMode(path);
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.contains(QString::fromStdString(path))) << run.standardError.toStdString();
  const QString object =
      QString::fromStdString("barcode object 3 \"" + qb::platform::gbkToUtf8(objectName(path, 3)) + "\"");
  EXPECT_TRUE(run.standardError.contains(object))
      << object.toStdString() << " in " << run.standardError.toStdString();
  EXPECT_TRUE(pdfFolderEntries().isEmpty()) << pdfFolderEntries().join(", ").toStdString();
}

// The same label with data that passes prints: the check alone stopped it.
TEST_F(PrintCommandLine, SoundBarcodePrints) {
  const ProgramRun run = printMode(labelWithEan("6901234567892", "sound-ean.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  EXPECT_FALSE(run.standardError.contains("barcode object")) << run.standardError.toStdString();
  EXPECT_EQ(QDir(pdfFolder.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);
}

// Without a display only print mode can run: any other start says so and
// ends instead of waiting for ever behind windows nobody sees, whether Qt's
// platform is the offscreen one or none was given at all. A label given to
// open does not change that; print mode still prints.
TEST_F(PrintCommandLine, DesignerWithoutDisplayEndsWithItsExitCode) {
  const std::string label = labelWithEan("6901234567892", "shown.qbx");
  struct Case {
    QStringList arguments;
    QString platform;
  };
  const std::vector<Case> cases = {
      {{"--help"}, "offscreen"},
      {{}, "offscreen"},
      {{}, ""},
      {{QString::fromStdString(label)}, "minimal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.arguments.join(' ') + " on '" + c.platform + "'").toStdString());
    const ProgramRun run = runProgram(c.arguments, c.platform);
    EXPECT_EQ(run.exitCode, qb::app::kNoDisplayExit) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(qb::app::kNoDisplayMessage)))
        << run.standardError.toStdString();
  }
  EXPECT_EQ(runProgram({"-Print", QString::fromStdString(label)}, "").exitCode, qb::print::kPrintedExit);
}

}  // namespace
