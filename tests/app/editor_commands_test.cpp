#include "app/editing/editor_commands.h"

#include <gtest/gtest.h>

#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/settings/editor_settings.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "document/label_document.h"
#include "support/app_fixture.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class EditorCommandsTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    app::EditorHooks hooks;
    hooks.selectAll = [this] { return answer; };
    hooks.selectByKind = [this](int kind) {
      kinds.push_back(kind);
      return 1;
    };
    hooks.bringForward = [this] { return answer; };
    hooks.clearClipboard = [this] {
      clipboardClearedWhileAllowed = app::editorSettings().clearClipboardOnNew;
    };
    hooks.takeSnapshot = [this] { ++snapshots; };
    hooks.resetToolToPointer = [this] { ++resets; };
    hooks.showPositionReadout = [this] { ++readouts; };
    hooks.restartHistory = [] { app::labelDocument().documentModified = 0; };
    app::installEditorHooks(hooks);
  }
  void TearDown() override {
    app::installEditorHooks({});
    FrameTest::TearDown();
  }
  int answer = 0;
  std::vector<int> kinds;
  int snapshots = 0, resets = 0, readouts = 0;
  bool clipboardClearedWhileAllowed = false;
};

}  // namespace

// Selecting is no edit: select all takes no snapshot whether or not it
// changed the selection; a layer order takes one after a change.
TEST_F(EditorCommandsTest, SelectAllTakesNoSnapshotLayerOrderOnlyAfterAChange) {
  for (const int result : {0, 1}) {
    answer = result;
    app::selectAllCommand();
  }
  EXPECT_EQ(snapshots, 0);
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(readouts, 2);
  answer = 0;
  app::layerOrderCommand(0);
  EXPECT_EQ(snapshots, 0);
  answer = 1;
  app::layerOrderCommand(0);
  EXPECT_EQ(snapshots, 1);
}

TEST_F(EditorCommandsTest, SelectByKindTakesNoSnapshot) {
  app::commands().run(u("selectByKind"), 1001);
  app::commands().run(u("selectByKind"), 8);
  EXPECT_EQ(kinds, (std::vector<int>{1001, 8}));
  EXPECT_EQ(snapshots, 0);
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(readouts, 1);
}

TEST_F(EditorCommandsTest, OnlyHookedCommandsAreRegistered) {
  EXPECT_TRUE(app::commands().has(u("selectAllCommand")));
  EXPECT_TRUE(app::commands().has(u("bringForward")));
  EXPECT_FALSE(app::commands().has(u("sendToBack")));
  EXPECT_FALSE(app::commands().has(u("invertSelectionCommand")));
}

TEST_F(EditorCommandsTest, ClearClipboardKeepsSettingAndModifiedFlag) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  app::editorSettings().clearClipboardOnNew = false;
  app::labelDocument().documentModified = 1;
  app::commands().run(u("clearClipboardCommand"));
  EXPECT_TRUE(clipboardClearedWhileAllowed);
  EXPECT_FALSE(app::editorSettings().clearClipboardOnNew);
  EXPECT_EQ(app::labelDocument().documentModified, 1);
  EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>{u("清空剪贴板完毕！")});
}
