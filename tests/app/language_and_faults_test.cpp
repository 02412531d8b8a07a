// The traditional-Chinese UI on windows and menus, and the fatal-error save.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <fstream>

#include "app/frame/frame.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "app/shell/startup.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/app_fixture.h"

namespace app = qb::app;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QString traditional(const char* simplified) {
  return qb::platform::toQString(app::translateText(qb::platform::gbk(simplified)));
}

class TraditionalUi : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    app::setUpUiLanguage(1);
  }
  void TearDown() override {
    app::setUpUiLanguage(0);
    FrameTest::TearDown();
  }
};

}  // namespace

TEST_F(TraditionalUi, WindowControlsAreTranslated) {
  QDialog window;
  window.setWindowTitle(u("打印机设置"));
  auto* label = new QLabel(u("数据"), &window);
  auto* box = new QCheckBox(u("保存"), &window);
  auto* combo = new QComboBox(&window);
  combo->addItems({u("打印"), u("窗口")});
  app::translateNewWindow(&window);
  EXPECT_EQ(window.windowTitle(), u("印表機設定"));
  EXPECT_EQ(label->text(), traditional("资料"));
  EXPECT_EQ(box->text(), traditional("储存"));
  EXPECT_EQ(combo->itemText(0), traditional("列印"));
  EXPECT_EQ(combo->itemText(1), traditional("视窗"));
}

TEST_F(TraditionalUi, MenusKeepTheirExceptions) {
  app::MainWindow window;
  app::applyMainWindowLanguage(window);
  EXPECT_EQ(window.menuAction(u("新建(&N)"))->text(), traditional("开新标签"));
  EXPECT_EQ(window.menuAction(u("打开(&O)"))->text(), traditional("开启标签"));
  EXPECT_EQ(window.menuAction(u("到指定层上"))->text(), u("到指定层上"));
  EXPECT_EQ(window.menuAction(u("Recent1"))->text(), u("Recent1"));
  EXPECT_EQ(window.menuAction(u("系统设置..."))->text(), traditional("系统设定..."));
}

TEST(SimplifiedUi, NothingIsTouched) {
  qb::apptest::resetFrame();
  app::MainWindow window;
  app::applyMainWindowLanguage(window);
  EXPECT_EQ(window.menuAction(u("新建(&N)"))->text(), u("新建(&N)"));
}

class FatalErrorTest : public qb::apptest::FrameTest {};

TEST_F(FatalErrorTest, YesSavesTheLabelToItsOwnFile) {
  auto folder = qb::platform::programFolderPath();
  std::string label = (folder / "work.qbx").string();
  std::ofstream(label) << "original";
  auto& document = app::labelDocument();
  document.documentOpen = 1;
  document.documentModified = 1;
  document.currentFilePath = label;
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  dialogs.answerMessage(MessageAnswer::Yes);
  EXPECT_TRUE(app::fatalErrorHandler(document, 1, "boom"));
  qb::document::LabelDocument reread;
  qb::file::OpenOptions quiet;
  quiet.noPrompt = true;
  EXPECT_TRUE(qb::file::openLabelFile(label, reread, quiet).opened);
  EXPECT_FALSE(std::filesystem::exists(folder / "work.recovery.qbx"));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].buttons, qb::platform::MessageButtons::YesNo);
}

TEST_F(FatalErrorTest, ALabelWithoutAFileGoesToTheRecoveryCopy) {
  auto& document = app::labelDocument();
  document.documentOpen = 1;
  document.documentModified = 1;
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  dialogs.answerMessage(MessageAnswer::Yes);
  EXPECT_TRUE(app::fatalErrorHandler(document, 1, "boom"));
  EXPECT_TRUE(std::filesystem::exists(qb::platform::programFolderPath() / "recovery.qbx"));
  EXPECT_TRUE(dialogs.files().empty());
}

TEST_F(FatalErrorTest, NoLabelNothingSaved) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  dialogs.answerMessage(MessageAnswer::Yes);
  EXPECT_TRUE(app::fatalErrorHandler(app::labelDocument(), 1, ""));
  EXPECT_FALSE(std::filesystem::exists(qb::platform::programFolderPath() / "recovery.qbx"));
}
