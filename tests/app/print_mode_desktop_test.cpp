// `quilbar -Print` started in a desktop session, as a script or a file
// manager's action starts it there: whatever goes wrong, no window waits
// for a click. Each message goes to standard error once, the job ends by
// itself and its exit code says what happened.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/program_messages.h"
#include "print/run/print_mode.h"
#include "support/data_labels.h"
#include "support/print_mode_program.h"
#include "support/private_display.h"
#include "support/sample_labels.h"

namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::apptest::ProgramRun;

namespace {

class PrintModeDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(labels.isValid());
    if (!x.display()) GTEST_SKIP() << "Xvfb could not be started";
  }

  std::string saved(document::LabelDocument doc, const char* name) const {
    const std::string path = labels.filePath(name).toStdString();
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc)) << name;
    return path;
  }
  std::string inFolder(const char* name) const { return labels.filePath(name).toStdString(); }

  qb::apptest::PrivateDisplay x;
  QTemporaryDir labels;
};

// The two-label sample changed by `change`.
document::LabelDocument sample(const std::function<void(document::LabelDocument&)>& change) {
  document::LabelDocument doc = ptest::sampleSheetLabel(2);
  doc.labelSettings.printPageNumbers = 0;
  change(doc);
  return doc;
}

document::LayerEntry inputAtPrintText() {
  document::LayerEntry typed = ptest::textObject("", 300, 2900, 3500, 3600);
  typed.object.text().contentMode = static_cast<std::int32_t>(document::TextContentMode::InputAtPrint);
  return typed;
}

document::LayerEntry missingPicture(const std::string& path) {
  document::LayerEntry picture;
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.points = {document::DocPoint{500, 500}, document::DocPoint{1500, 1500}};
  picture.object.picture().sourceKind = static_cast<std::int32_t>(document::PictureSourceKind::LinkedFile);
  picture.object.picture().path = qb::platform::fromNativePath(path);
  return picture;
}

// What the session holds besides the label.
enum class Session {
  Usual,
  CopyRunning,          // another copy holds the instance lock
  PdfFolderUnwritable,  // the PDF folder cannot be made
};

TEST_F(PrintModeDesktop, EveryFailureEndsByItselfWithItsCodeAndMessage) {
  const std::string plain = saved(sample([](auto&) {}), "plain.qbx");
  const std::string sqliteGone = inFolder("items.db");
  const std::string pictureGone = inFolder("gone.png");
  const struct {
    const char* name;
    std::string label;
    int exitCode;
    std::string message;  // the text of the box, as standard error gives it
    int pdfs;
    Session session = Session::Usual;
  } cases[] = {
      {"a file that is not there", inFolder("missing.qbx"), qb::print::kNotOpenedExit, "文件打开失败！", 0},
      {"a print refused: the label fits no sheet",
       saved(sample([](auto& doc) { doc.labelPage.width = 400; }), "wide.qbx"),
       qb::print::kNothingPrintedExit, "纸张页面尺寸小于标签尺寸！", 0},
      {"a question: another printer resolution",
       saved(sample([](auto& doc) {
               doc.labelSettings.pixelDriver = 1;
               doc.labelSettings.designDpi = 203;
             }),
             "dots.qbx"),
       qb::print::kNothingPrintedExit, "您选择打印机的分辨率与设计的分辨率不相符，请问是否继续打印？！", 0},
      {"a data source that does not open", saved(ptest::csvAndSqliteLabel("", sqliteGone, 3), "data.qbx"),
       qb::print::kNothingPrintedExit, "连接Sqlite数据库失败！", 0},
      {"a barcode whose data fails its check",
       saved(sample([](auto& doc) {
               auto& ean = doc.objectList[2].object.barcode();
               ean.contentMode = static_cast<int>(document::BarcodeContentMode::Fixed);
               ean.data = "123456";
             }),
             "short-ean.qbx"),
       qb::print::kNothingPrintedExit, "条码对象 3", 0},
      {"a picture that cannot be read",
       saved(sample([&](auto& doc) { doc.objectList.push_back(missingPicture(pictureGone)); }),
             "picture.qbx"),
       qb::print::kPrintedExit, "读取“" + pictureGone + "”图片失败！", 1},
      // Nobody types the value in: the label prints with what the object holds.
      {"a text typed in at print time",
       saved(sample([](auto& doc) { doc.objectList.push_back(inputAtPrintText()); }), "typed.qbx"),
       qb::print::kPrintedExit, "Quilbar: 已打印到", 1},
      {"another copy running", plain, qb::print::kAlreadyRunningExit, "Quilbar 已经启动，请不要重复运行！", 0,
       Session::CopyRunning},
      {"a job that fails: the PDF folder cannot be made", plain, qb::print::kNothingPrintedExit, "没有打印",
       0, Session::PdfFolderUnwritable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
    qb::platform::SingleInstanceLock running(program.runtimeFolder());
    if (c.session == Session::CopyRunning) {
      ASSERT_TRUE(running.tryAcquire());
    }
    // A folder inside a file cannot be made.
    if (c.session == Session::PdfFolderUnwritable) {
      const std::filesystem::path blocker = program.pdfFolder() / "blocker";
      std::ofstream(blocker) << "a file";
      ASSERT_TRUE(program.setting("Print", "PdfFolder", (blocker / "PDF").string()));
    }
    const ProgramRun run = program.runOnDisplay({"-Print", c.label}, *x.display(), std::chrono::seconds(60));
    const std::string said = run.standardError.toStdString();
    ASSERT_NE(run.exitCode, -1) << "still waiting after 60 s: " << said;
    EXPECT_EQ(run.exitCode, c.exitCode) << said;
    EXPECT_EQ(run.standardError.count(QString::fromStdString(c.message)), 1) << said;
    EXPECT_EQ(program.pdfFiles().size(), c.pdfs) << said;
    running.release();
  }
}

// A protected label: in a desktop session print mode shows its one window,
// the password box, and waits for the password (here nobody types it: the
// run is still waiting when the test ends it); without a display standard
// error says the label is protected and names the file that did not open.
TEST_F(PrintModeDesktop, AProtectedLabelAsksItsPasswordOnlyWhereSomeoneCanTypeIt) {
  const std::string locked = saved(sample([](auto& doc) { doc.designHeader.password = "pw"; }), "locked.qbx");
  const qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  const ProgramRun waiting = program.runOnDisplay({"-Print", locked}, *x.display(), std::chrono::seconds(8));
  EXPECT_EQ(waiting.exitCode, -1) << "ended without waiting: " << waiting.standardError.toStdString();
  EXPECT_TRUE(waiting.standardError.contains(QString::fromUtf8("(请输入密码)")))
      << waiting.standardError.toStdString();
  EXPECT_TRUE(program.pdfFiles().isEmpty());

  const ProgramRun server = program.run({"-Print", locked}, "offscreen");
  const std::string said = server.standardError.toStdString();
  EXPECT_EQ(server.exitCode, qb::print::kNotOpenedExit) << said;
  EXPECT_TRUE(
      server.standardError.contains(QString::fromUtf8(qb::platform::program_text::kProtectedLabelNoDisplay)))
      << said;
  EXPECT_TRUE(
      server.standardError.contains(QString::fromUtf8("文件打开失败！ ") + QString::fromStdString(locked)))
      << said;
}

}  // namespace
