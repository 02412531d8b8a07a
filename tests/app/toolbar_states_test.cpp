// The toolbar buttons of the designer the program starts, on a label made
// by 新建: a button whose command cannot act on the label and the selection
// as they are is grey, by the same rule as its menu entry, and follows
// every change of the selection at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <map>
#include <string>

#include "app/frame/main_window_names.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace mw = app::main_window;

constexpr int kRectangleTool = render::drawTool(document::ObjectType::Rectangle);

// The buttons that take a selection, and whether each still acts once
// everything selected is locked.
struct SelectionButton {
  qb::platform::ControlName toolbar;
  qb::platform::ControlName name;
  bool actsWhenLocked;
};
constexpr SelectionButton kSelectionButtons[] = {
    {mw::标准工具条组件, mw::工具条_剪切, false},
    {mw::标准工具条组件, mw::工具条_复制, false},
    // A multi-selection is duplicated as it is, locks and all.
    {mw::标准工具条组件, mw::工具条_再制, true},
    {mw::对齐工具条组件, mw::工具条_左对齐, false},
    {mw::对齐工具条组件, mw::工具条_底对齐, false},
    {mw::对齐工具条组件, mw::工具条_页面水平居中, false},
    {mw::对齐工具条组件, mw::工具条_水平中间对齐, false},
    {mw::对齐工具条组件, mw::工具条_水平平均分布, false},
    {mw::对齐工具条组件, mw::工具条_等高宽, false},
    {mw::对齐工具条组件, mw::工具条_上移, false},
    {mw::对齐工具条组件, mw::工具条_移到最下, false},
    {mw::对齐工具条组件, mw::工具条_页面右对齐, false},
    {mw::对齐工具条组件, mw::工具条_锁定, true},
    {mw::对齐工具条组件, mw::工具条_解除锁定, true},
};

class ToolbarStatesTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("100", "70")}; }

  QAction* button(qb::platform::ControlName toolbar, qb::platform::ControlName name) {
    auto* bar = window().control<QToolBar>(toolbar);
    EXPECT_NE(bar, nullptr) << toolbar;
    return bar ? qb::platform::findControl<QAction>(*bar, name) : nullptr;
  }
  std::map<qb::platform::ControlName, bool> states() {
    QApplication::processEvents();
    std::map<qb::platform::ControlName, bool> on;
    for (const SelectionButton& b : kSelectionButtons) {
      QAction* a = button(b.toolbar, b.name);
      EXPECT_NE(a, nullptr) << b.name;
      on[b.name] = a && a->isEnabled();
    }
    return on;
  }
  void click(qb::platform::ControlName toolbar, qb::platform::ControlName name) {
    auto* bar = window().control<QToolBar>(toolbar);
    QAction* a = button(toolbar, name);
    ASSERT_NE(a, nullptr) << name;
    QWidget* w = bar->widgetForAction(a);
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }
};

TEST_F(ToolbarStatesTest, SelectionButtonsFollowTheSelectionAndItsLocks) {
  for (const auto& [name, on] : states()) EXPECT_FALSE(on) << name << " on a fresh label";
  for (int k = 0; k < 3; ++k) {
    chooseTool(kRectangleTool);
    drag(at(1000 + 2000 * k, 1000 + 1000 * k), at(2500 + 2000 * k, 2000 + 1000 * k));
  }
  ASSERT_EQ(objects(), 3);
  runMenu(window(), "全选(&A)");
  ASSERT_EQ(doc().selection.size(), 3u);
  for (const auto& [name, on] : states()) EXPECT_TRUE(on) << name << " with three rectangles selected";
  click(mw::对齐工具条组件, mw::工具条_锁定);
  ASSERT_EQ(doc().objectList.front().locked, 1);
  const std::map<qb::platform::ControlName, bool> locked = states();
  for (const SelectionButton& b : kSelectionButtons)
    EXPECT_EQ(locked.at(b.name), b.actsWhenLocked) << b.name << " with the selection locked";
  click(mw::对齐工具条组件, mw::工具条_解除锁定);
  for (const auto& [name, on] : states()) EXPECT_TRUE(on) << name << " unlocked again";
  // A click on the empty label clears the selection: the buttons grey again.
  chooseTool(0);
  QTest::mouseClick(canvas(), Qt::LeftButton, {}, at(9000, 6500));
  for (const auto& [name, on] : states()) EXPECT_FALSE(on) << name << " once nothing is selected";
}

}  // namespace
}  // namespace qb::apptest
