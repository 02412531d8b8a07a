// Letting the open label go from the real main window: 关闭(&C), 退出(&Q) and
// the window's close request, each after the save question, checked through
// the label file on disk; the empty designer that Close leaves; the exit code
// of Exit, caught at the program's end instead of ending the test program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/label/close_label.h"
#include "app/label/shut_down.h"
#include "app/settings/editor_settings.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "support/label_file_window.h"

namespace app = qb::app;
namespace document = qb::document;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

enum class Way { Close, Exit, CloseRequest };

const char* wayName(Way way) {
  switch (way) {
    case Way::Close:
      return "关闭";
    case Way::Exit:
      return "退出";
    case Way::CloseRequest:
      return "close request";
  }
  return "";
}

class CloseAndExitTest : public qb::apptest::LabelFileWindowTest {
 protected:
  void SetUp() override {
    LabelFileWindowTest::SetUp();
    previousEnd = app::programEnd();
    app::programEnd() = [this](int code) { exitCodes.push_back(code); };
  }
  void TearDown() override {
    app::programEnd() = previousEnd;
    LabelFileWindowTest::TearDown();
  }
  // A new designer for each case: a granted close request ends a window.
  void startOver() {
    startFresh();
    exitCodes.clear();
  }
  // The user lets the label go; true when the designer did.
  bool letGo(Way way) {
    switch (way) {
      case Way::Close:
        window->menuAction(u("关闭(&C)"))->trigger();
        return document().documentOpen == 0;
      case Way::Exit:
        window->menuAction(u("退出(&Q)"))->trigger();
        return !exitCodes.empty();
      case Way::CloseRequest:
        return window->close();
    }
    return false;
  }
  std::vector<int> exitCodes;
  std::function<void(int)> previousEnd;
};

}  // namespace

// Yes writes the label, No leaves the old bytes, Cancel keeps label and
// file; the question comes once, also for Exit.
TEST_F(CloseAndExitTest, EveryWayAsksOnceAboutAModifiedLabel) {
  const struct {
    MessageAnswer answer;
    bool goes;
    float widthOnDisk;
  } answers[] = {{MessageAnswer::Yes, true, 80.0f},
                 {MessageAnswer::No, true, 20.0f},
                 {MessageAnswer::Cancel, false, 20.0f}};
  for (Way way : {Way::Close, Way::Exit, Way::CloseRequest}) {
    for (const auto& row : answers) {
      SCOPED_TRACE(std::string(wayName(way)) + " answer " + std::to_string(int(row.answer)));
      startOver();
      const std::string path = writeLabel("work.qbx", 20.0f);
      openThroughCommand(path);
      const std::string before = qb::apptest::readFile(path);
      editWidth(80.0f);
      dialogs.answerMessage(row.answer);

      EXPECT_EQ(letGo(way), row.goes);
      EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>{u("当前标签已经被修改，请问是否保存？")});
      EXPECT_EQ(widthOnDisk(path), row.widthOnDisk);
      if (row.answer != MessageAnswer::Yes) {
        EXPECT_EQ(qb::apptest::readFile(path), before);
      }
      if (!row.goes) {
        EXPECT_EQ(document().documentOpen, 1);
        EXPECT_EQ(document().labelPage.width, 80.0f);
        EXPECT_EQ(document().documentModified, 1);
        EXPECT_EQ(document().currentFilePath, path);
      }
      EXPECT_EQ(exitCodes, way == Way::Exit && row.goes ? std::vector<int>{0} : std::vector<int>{});
      // Exit ends the program without closing the main window first.
      EXPECT_EQ(app::frameState().mainWindowClosing, way == Way::CloseRequest && row.goes);
    }
  }
}

// Yes on a label never saved asks for a path; cancelling that dialog keeps
// the label and the designer, and nothing is written.
TEST_F(CloseAndExitTest, ACancelledSaveDialogKeepsTheLabel) {
  for (Way way : {Way::Close, Way::Exit, Way::CloseRequest}) {
    SCOPED_TRACE(wayName(way));
    startOver();
    document() = qb::apptest::whiteLabel();
    document().documentOpen = 1;
    editWidth(70.0f);
    dialogs.answerMessage(MessageAnswer::Yes);
    dialogs.cancelFile();

    EXPECT_FALSE(letGo(way));
    ASSERT_EQ(dialogs.files().size(), 1u);
    EXPECT_TRUE(dialogs.files()[0].save);
    EXPECT_EQ(document().documentOpen, 1);
    EXPECT_EQ(document().documentModified, 1);
    EXPECT_TRUE(document().currentFilePath.empty());
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_NE(entry.path().extension(), ".qbx") << entry.path();
  }
}

// While the start-up runs, the close request is refused without a question;
// while the canvas is locked for an operator login nothing is asked at all.
TEST_F(CloseAndExitTest, RefusalsAndLocksAskNothing) {
  openThroughCommand(writeLabel("work.qbx", 20.0f));
  editWidth(30.0f);
  app::frameState().startingUp = true;
  EXPECT_FALSE(window->close());
  EXPECT_FALSE(app::frameState().mainWindowClosing);
  app::frameState().startingUp = false;
  window->lockDesigner();
  window->menuAction(u("退出(&Q)"))->trigger();
  EXPECT_EQ(exitCodes, std::vector<int>{0});
  EXPECT_TRUE(dialogs.messages().empty());
}

// Once a close is granted the window's relayout touches nothing.
TEST_F(CloseAndExitTest, AGrantedCloseStopsTheRelayout) {
  window->resize(1200, 800);
  window->show();
  QApplication::sendPostedEvents();
  const QRect canvas = window->control(qb::app::main_window::主画板组件)->geometry();
  ASSERT_TRUE(window->close());
  window->show();
  window->resize(1500, 950);
  QApplication::sendPostedEvents();
  EXPECT_EQ(window->control(qb::app::main_window::主画板组件)->geometry(), canvas);
  // The same resize lays the window out again while it is not closing.
  app::frameState().mainWindowClosing = false;
  window->resize(1400, 900);
  QApplication::sendPostedEvents();
  EXPECT_NE(window->control(qb::app::main_window::主画板组件)->geometry(), canvas);
}

// What Close leaves: no label, every view idle, the next label shown whole.
TEST_F(CloseAndExitTest, CloseLeavesTheEmptyDesigner) {
  window->resize(1600, 1000);
  window->show();
  document::LabelDocument stored = qb::apptest::whiteLabel();
  stored.objectList.push_back(
      qb::apptest::outlinedObject(document::ObjectType::Rectangle, {500, 500}, {3000, 2000}, "矩形1"));
  stored.guideLines.push_back({1, 2500.0f});
  const std::string path = (folder / "full.qbx").string();
  ASSERT_TRUE(qb::file::saveLabelFile(path, stored));
  openThroughCommand(path);
  document().zoomFactor = 1.5f;
  editWidth(90.0f);
  editWidth(95.0f);
  dialogs.answerMessage(MessageAnswer::No);

  window->menuAction(u("关闭(&C)"))->trigger();
  qb::apptest::screenshot(*window, "closed_label");
  EXPECT_EQ(document().documentOpen, 0);
  EXPECT_EQ(document().documentModified, 0);
  EXPECT_TRUE(document().currentFilePath.empty());
  EXPECT_TRUE(document().objectList.empty());
  EXPECT_TRUE(document().guideLines.empty());
  EXPECT_EQ(document().labelPage, document::LabelPage{});
  EXPECT_EQ(document().labelSettings, document::LabelSettings{});
  EXPECT_EQ(document().zoomFactor, 1.5f);
  EXPECT_EQ(window->windowTitle(), u("Quilbar 通用条码标签设计系统"));
  auto* combo = window->control<QComboBox>(qb::app::main_window::图层组合框);
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->currentText(), u("---------无对应属性---------"));
  EXPECT_FALSE(combo->isEnabled());
  EXPECT_EQ(window->control<QTabWidget>(qb::app::main_window::选择夹2)->currentIndex(), 0);
  EXPECT_FALSE(window->control(qb::app::main_window::属性_总底)->isVisible());
  for (qb::platform::ControlName readout : {qb::app::main_window::状左边框, qb::app::main_window::状顶边框})
    EXPECT_EQ(window->control<QLineEdit>(readout)->text(), u("0.00 mm")) << readout.utf8();
  // The bars' range starts at 1: position 0 puts them at their start.
  for (qb::platform::ControlName name :
       {qb::app::main_window::横向滚动条1, qb::app::main_window::纵向滚动条1}) {
    auto* bar = window->control<QScrollBar>(name);
    EXPECT_EQ(bar->value(), bar->minimum()) << name.utf8();
  }
  EXPECT_FALSE(app::buttonShowsEnabled(*window, qb::app::main_window::工具条_撤消));
  EXPECT_FALSE(app::buttonShowsEnabled(*window, qb::app::main_window::工具条_重做));
  // The closed label's steps are out of reach.
  window->menuAction(qb::app::main_window::工具条_撤消.text())->trigger();
  app::commands().run(app::Command::runRedoCommand);
  EXPECT_TRUE(document().objectList.empty());
  EXPECT_EQ(document().documentOpen, 0);
  EXPECT_EQ(dialogs.messages().size(), 1u);

  // Closing again asks nothing and changes nothing.
  window->menuAction(u("关闭(&C)"))->trigger();
  EXPECT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(combo->count(), 1);

  // The next label brings the object combo and the size box back.
  openThroughCommand(path);
  EXPECT_TRUE(combo->isEnabled());
  EXPECT_EQ(combo->count(), 2);
  EXPECT_TRUE(window->control(qb::app::main_window::属性_总底)->isVisible());
  qb::apptest::screenshot(*window, "reopened_after_close");
}

// Objects copied before the close stay for the next label unless the
// settings ask to empty the clipboard.
TEST_F(CloseAndExitTest, TheClipboardGoesOnlyWhenTheSettingSaysSo) {
  for (bool clearing : {false, true}) {
    SCOPED_TRACE(clearing ? "clearing" : "keeping");
    startOver();
    app::editorSettings().clearClipboardOnNew = clearing;
    document::LabelDocument stored = qb::apptest::whiteLabel();
    stored.objectList.push_back(
        qb::apptest::outlinedObject(document::ObjectType::Rectangle, {500, 500}, {3000, 2000}, "矩形1"));
    const std::string path = (folder / "copied.qbx").string();
    ASSERT_TRUE(qb::file::saveLabelFile(path, stored));
    openThroughCommand(path);
    document().currentObject = 1;
    app::commands().run(app::Command::runCopyCommand);
    ASSERT_EQ(qb::app::programDesigner().editor().hasClipboardContent(), 1);

    app::commands().run(app::Command::closeLabelCommand);
    EXPECT_EQ(qb::app::programDesigner().editor().hasClipboardContent(), clearing ? 0 : 1);
    EXPECT_EQ(window->menuAction(qb::app::main_window::工具条_粘贴.text())->isEnabled(), !clearing);
  }
}
