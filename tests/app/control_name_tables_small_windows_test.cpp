// The tables of control names of the frame's small windows against the
// windows themselves: 设置图层别名 from the menu of the started program,
// 标签提示 and the notice window over its label, the input box and the start
// window as the program builds them (tests answer the program's questions
// from a script, so the input box is made here).
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QString>

#include "app/common/small_dialogs.h"
#include "app/common/small_dialogs_names.h"
#include "app/frame/frame.h"
#include "app/shell/start_window.h"
#include "app/shell/start_window_names.h"
#include "document/label_document.h"
#include "render/canvas/editing_state.h"
#include "support/control_name_table_check.h"
#include "support/program_windows.h"
#include "support/started_program.h"

namespace {

namespace app = qb::app;
using qb::apptest::expectTableMatches;

QString u(const char* s) { return QString::fromUtf8(s); }

class SmallWindowControlNamesTest : public qb::apptest::StartedProgramTest {};

TEST_F(SmallWindowControlNamesTest, TheLayerAliasWindowOfTheMenuHoldsEachDeclaredControlAndNoUndeclaredOne) {
  chooseTool(qb::render::drawTool(qb::document::ObjectType::Rectangle));
  drag(at(1000, 1000), at(3000, 2000));
  ASSERT_EQ(objects(), 1);
  QAction* alias = window().menuAction(u("设置图层别名"));
  ASSERT_NE(alias, nullptr);
  EXPECT_TRUE(qb::apptest::answerModalWindow(
      "设置图层别名", [alias] { alias->trigger(); },
      [](QDialog& w) {
        expectTableMatches(w, app::layer_alias_window::kControlNames);
        w.reject();
      }));
}

TEST_F(SmallWindowControlNamesTest, TheLabelTipAndTheNoticeWindowHoldEachDeclaredControlAndNoUndeclaredOne) {
  EXPECT_TRUE(qb::apptest::answerModalWindow(
      "标签提示", [] { app::showLabelTip(qb::app::labelDocument()); },
      [](QDialog& w) {
        expectTableMatches(w, app::label_tip_window::kControlNames);
        w.accept();
      }));
  EXPECT_TRUE(qb::apptest::answerModalWindow(
      app::kMessageTitle, [] { app::showNoticeWindow(u("已完成")); },
      [](QDialog& w) {
        expectTableMatches(w, app::notice_window::kControlNames);
        w.accept();
      }));
}

TEST_F(SmallWindowControlNamesTest, TheInputBoxAndTheStartWindowHoldEachDeclaredControlAndNoUndeclaredOne) {
  {
    SCOPED_TRACE("输入框");
    const app::InputBoxWindow box({u("数量:"), u("标题"), u("1")});
    expectTableMatches(box, app::input_box_window::kControlNames);
  }
  {
    SCOPED_TRACE("start window");
    const app::StartWindow start([] {});
    expectTableMatches(start, app::start_window::kControlNames);
  }
}

}  // namespace
