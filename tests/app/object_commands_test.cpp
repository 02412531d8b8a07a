// Deleting, locking and hiding objects on the real main window: the Delete
// key, the Edit and Layer menus, the command registry, the undo history.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "support/app_fixture.h"
#include "support/fixture_objects.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ObjectCommandsTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    app::labelDocument() = qb::editortest::fixtureDocument();
    app::labelDocument().documentOpen = 1;
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
    window->resize(1024, 768);
    window->show();
    QApplication::setActiveWindow(window.get());
    app::undoHistory().resetHistory();
  }
  void TearDown() override {
    window.reset();
    FrameTest::TearDown();
  }
  void select(int n) {
    doc::LabelDocument& d = app::labelDocument();
    d.currentObject = n;
    qb::app::programDesigner().editor().fillPropertyPanel(
        qb::document::typeCode(d.objectList[size_t(n - 1)].object.objectType()));
  }
  QAction* entry(const char* caption) {
    QAction* a = window->menuAction(u(caption));
    EXPECT_NE(a, nullptr) << caption;
    return a;
  }
  int snapshots() const { return app::undoHistory().count(); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const doc::LayerEntry& e : app::labelDocument().objectList) out.push_back(e.name);
    return out;
  }

  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
};

TEST_F(ObjectCommandsTest, EntriesAreEnabled) {
  for (const char* caption : {"删除...", "隐藏", "可见", "锁定", "密码锁定", "解除锁定", "不打印", "可打印"})
    EXPECT_TRUE(entry(caption)->isEnabled()) << caption;
}

TEST_F(ObjectCommandsTest, DeleteKeyRemovesTheSelectedObject) {
  const std::vector<std::string> before = names();
  select(3);
  window->control(qb::app::main_window::主画板组件)->setFocus();
  QTest::keyClick(window->control(qb::app::main_window::主画板组件), Qt::Key_Delete);
  std::vector<std::string> expected = before;
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(app::labelDocument().currentObject, 0);
  EXPECT_EQ(snapshots(), 2);
  EXPECT_EQ(window->control<QLineEdit>(qb::app::main_window::状左边框)->text(), "0.00 mm");
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(names(), before);
}

TEST_F(ObjectCommandsTest, LockedObjectIsNotDeleted) {
  select(2);
  entry("锁定")->trigger();
  EXPECT_EQ(app::labelDocument().objectList[1].locked, 1);
  EXPECT_EQ(snapshots(), 2) << "a flag change is undoable";
  entry("删除...")->trigger();
  EXPECT_EQ(app::labelDocument().objectList.size(), 13u);
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(app::labelDocument().objectList[1].locked, 0);
}

TEST_F(ObjectCommandsTest, PasswordLockThroughTheLayerMenu) {
  select(8);
  dialogs.answerInput("pw");
  entry("密码锁定")->trigger();
  ASSERT_EQ(dialogs.inputs().size(), 1u);
  EXPECT_EQ(dialogs.inputs()[0].mode, qb::platform::InputMode::Password);
  EXPECT_EQ(app::labelDocument().objectList[7].lockPassword, "pw");
  EXPECT_FALSE(window->control(qb::app::main_window::属性_总底)->isVisibleTo(window.get()));
  dialogs.answerInput("wrong");
  entry("解除锁定")->trigger();
  EXPECT_EQ(app::labelDocument().objectList[7].locked, 1);
  EXPECT_EQ(dialogs.messageTexts().size(), 1u);
  dialogs.answerInput("pw");
  entry("解除锁定")->trigger();
  EXPECT_EQ(app::labelDocument().objectList[7].locked, 0);
  EXPECT_EQ(snapshots(), 3);
}

TEST_F(ObjectCommandsTest, HideAndShowAndPrintFlags) {
  select(5);
  entry("隐藏")->trigger();
  EXPECT_EQ(app::labelDocument().objectList[4].hidden, 1);
  entry("可见")->trigger();
  EXPECT_EQ(app::labelDocument().objectList[4].hidden, 0);
  entry("不打印")->trigger();
  EXPECT_EQ(app::labelDocument().objectList[4].nonPrinting, 1);
  entry("可打印")->trigger();
  EXPECT_EQ(app::labelDocument().objectList[4].nonPrinting, 0);
  EXPECT_EQ(snapshots(), 5);
}

}  // namespace
