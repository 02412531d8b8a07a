// 新建 and the first label of a run, through the main window: the menu
// entry, the start-up without a file argument and the save question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/label/new_label_commands.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "app/shell/startup.h"
#include "document/label_document.h"
#include "newlabel/label_properties_window_names.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ini.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"

namespace app = qb::app;
namespace document = qb::document;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class NewLabelTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    app::installNewLabelCommands(app::programDesigner(), app::mainWindowSource());
  }
  void TearDown() override {
    // The next test's frame starts without them, as the frame does.
    for (const app::Command command :
         {app::Command::newLabelCommand, app::Command::openLabelPropertiesWindow})
      app::commands().exchange(command, {});
    FrameTest::TearDown();
  }
  document::LabelDocument& doc() { return qb::app::labelDocument(); }
  // An open label with one change, as the user leaves it.
  void modifiedLabel() {
    doc().documentOpen = 1;
    doc().labelPage.width = 33.0f;
    doc().currentFilePath = "/labels/shelf.qbx";
    doc().objectList.emplace_back();
    doc().documentModified = 1;
  }
  // Runs `drive` on the modal window that the next command opens; its
  // caption is recorded.
  void whenModalOpens(std::function<void(QWidget&)> drive) {
    QTimer::singleShot(0, [this, drive] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      modalTitles.push_back(modal->windowTitle());
      drive(*modal);
    });
  }
  static void setBox(QWidget& w, qb::platform::ControlName name, const char* text) {
    auto* box = qb::platform::findControl<QLineEdit>(w, name);
    ASSERT_NE(box, nullptr) << name;
    box->setText(u(text));
  }
  static void press(QWidget& w, qb::platform::ControlName name) {
    auto* button = qb::platform::findControl<QPushButton>(w, name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  std::vector<QString> modalTitles;
};

}  // namespace

TEST_F(NewLabelTest, StartUpMakesTheLabelFromTheDefaultsWhenAsked) {
  ASSERT_TRUE(qb::platform::settingsFile().writeString("Open", "newfiles", "1"));
  ASSERT_TRUE(qb::platform::settingsFile().writeString("Newsice", "width", "62.50"));
  app::MainWindow window;
  EXPECT_FALSE(app::mainWindowCreated(window, {}).has_value());
  EXPECT_EQ(doc().documentOpen, 1);
  EXPECT_FLOAT_EQ(doc().labelPage.width, 62.5f);
  EXPECT_FLOAT_EQ(doc().labelPage.height, 55.0f);
  EXPECT_FLOAT_EQ(doc().labelSettings.paperWidth, 210.0f);
  EXPECT_EQ(doc().currentFilePath, "");
  EXPECT_EQ(doc().documentModified, 0);
  EXPECT_EQ(window.control<QTabWidget>(qb::app::main_window::选择夹2)->currentIndex(), 1);
  EXPECT_TRUE(window.menuAction(u("新建(&N)"))->isEnabled());
  qb::apptest::screenshot(window, "new-label-from-defaults");
  window.hide();
}

TEST_F(NewLabelTest, ModifiedLabelIsOfferedForSavingFirst) {
  app::MainWindow window;
  app::setMainWindow(&window);
  modifiedLabel();
  const document::LabelDocument before = doc();
  dialogs.answerMessage(MessageAnswer::Cancel);
  window.menuAction(qb::app::main_window::工具条_新建.text())->trigger();
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("当前标签已经被修改，请问是否保存？"));
  EXPECT_EQ(doc(), before);
}

TEST_F(NewLabelTest, MenuNewMakesTheLabelOfTheWindow) {
  app::MainWindow window;
  app::setMainWindow(&window);
  window.resize(1024, 768);
  window.show();
  modifiedLabel();
  doc().documentModified = 0;
  whenModalOpens([](QWidget& w) {
    setBox(w, qb::newlabel::new_label_window::标签宽度框, "40");
    setBox(w, qb::newlabel::new_label_window::标签高度框, "25");
    press(w, qb::newlabel::new_label_window::确认);
  });
  window.menuAction(u("新建(&N)"))->trigger();
  ASSERT_EQ(modalTitles, std::vector<QString>{u("新建标签")});
  EXPECT_FLOAT_EQ(doc().labelPage.width, 40.0f);
  EXPECT_FLOAT_EQ(doc().labelPage.height, 25.0f);
  EXPECT_TRUE(doc().objectList.empty());
  EXPECT_EQ(doc().currentFilePath, "");
  EXPECT_EQ(doc().documentModified, 0);
  EXPECT_FLOAT_EQ(doc().zoomFactor, 1.0f);  // a designer that showed no label yet shows 100 %
  EXPECT_EQ(app::undoHistory().count(), 1);
  EXPECT_EQ(window.windowTitle(), u("Quilbar 通用条码标签设计系统"));
  EXPECT_EQ(window.control<QTabWidget>(qb::app::main_window::选择夹2)->currentIndex(), 1);
  // One change of the new label, then undo: the empty page again.
  doc().labelPage.width = 50.0f;
  app::takeFrameSnapshot();
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_FLOAT_EQ(doc().labelPage.width, 40.0f);
  EXPECT_EQ(doc().currentFilePath, "");
  qb::apptest::screenshot(window, "new-label-40x25");
  window.hide();
}

TEST_F(NewLabelTest, StartUpShowsTheWindowAndCancelLeavesNoLabel) {
  app::MainWindow window;
  whenModalOpens([](QWidget& w) { press(w, qb::newlabel::new_label_window::取消); });
  EXPECT_FALSE(app::mainWindowCreated(window, {}).has_value());
  EXPECT_EQ(modalTitles, std::vector<QString>{u("新建标签")});
  EXPECT_EQ(doc().documentOpen, 0);
  window.hide();
}

// Every control a user can operate in 新建标签, the template page's list
// and preview included, has a name a screen reader can say.
TEST_F(NewLabelTest, WindowControlsHaveAccessibleNames) {
  app::MainWindow window;
  app::setMainWindow(&window);
  std::vector<std::string> unnamed{"not walked"};
  whenModalOpens([&unnamed](QWidget& w) {
    unnamed = qb::apptest::controlsWithoutAccessibleName(w);
    press(w, qb::newlabel::new_label_window::取消);
  });
  window.menuAction(u("新建(&N)"))->trigger();
  EXPECT_EQ(unnamed, std::vector<std::string>{});
}

TEST_F(NewLabelTest, LabelPropertiesEditTheOpenLabel) {
  app::MainWindow window;
  app::setMainWindow(&window);
  // No label: the entry does nothing.
  app::commands().run(app::Command::openLabelPropertiesWindow);
  EXPECT_TRUE(modalTitles.empty());
  modifiedLabel();
  doc().documentModified = 0;
  app::undoHistory().resetHistory();
  whenModalOpens([](QWidget& w) {
    setBox(w, qb::newlabel::label_properties_window::作者编辑框, "Wang");
    press(w, qb::newlabel::label_properties_window::确认);
  });
  window.menuAction(u("标签属性"))->trigger();
  EXPECT_EQ(modalTitles, std::vector<QString>{u("标签属性")});
  EXPECT_EQ(doc().designHeader.author, "Wang");
  EXPECT_EQ(doc().documentModified, 1);
  EXPECT_EQ(app::undoHistory().count(), 2);
}

// The window's own messages follow the UI language, as the frame's do.
TEST_F(NewLabelTest, MessagesFollowTheUiLanguage) {
  app::MainWindow window;
  app::setMainWindow(&window);
  app::setUpUiLanguage(1);
  whenModalOpens([](QWidget& w) {
    setBox(w, qb::newlabel::new_label_window::标签宽度框, "300");
    press(w, qb::newlabel::new_label_window::确认);
    press(w, qb::newlabel::new_label_window::取消);
  });
  window.menuAction(u("新建(&N)"))->trigger();
  app::setUpUiLanguage(0);
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  const QString simplified = u("纸张尺寸小于标签尺寸！");
  EXPECT_NE(dialogs.messageTexts()[0], simplified);
  app::setUpUiLanguage(1);
  EXPECT_EQ(dialogs.messageTexts()[0], app::translateText(simplified));
  app::setUpUiLanguage(0);
  EXPECT_EQ(doc().documentOpen, 0);
}
