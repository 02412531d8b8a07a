// The canvas's keys beside a focused panel control, in the started program:
// two rectangles drawn with the mouse, 编辑 → 全选 → 复制 → 粘贴, a control of
// the property panel given the focus as a user gives it (a click, a list
// opened and closed, a colour dialog cancelled, Tab), then the arrows, with
// and without Shift, sent where the window system sends them: to the
// focused control. Each press moves the selection by one step, and nothing
// else changes: no value of the panel, no field of the label, not the
// focus. With nothing selected the control keeps its arrows; an open list
// keeps them too, and a text box of the panel moves its cursor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/main_window_names.h"
#include "document/object_shift.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/named_controls.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace panel = editor::panel;
using document::ObjectType;

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr float kStep = 100, kShiftStep = 500;  // the default nudge step, 1 mm, and with Shift

struct ArrowKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  float dx, dy;
};

const ArrowKey kArrows[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier, -kStep, 0},
    {"Right", Qt::Key_Right, Qt::NoModifier, kStep, 0},
    {"Up", Qt::Key_Up, Qt::NoModifier, 0, -kStep},
    {"Down", Qt::Key_Down, Qt::NoModifier, 0, kStep},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, -kShiftStep, 0},
    {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, kShiftStep, 0},
    {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier, 0, -kShiftStep},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, 0, kShiftStep},
};

// What the panel shows: every list's item, every check box's and radio's
// state, every box's text and every scroll bar's place, one line each.
std::vector<std::string> panelValues(QWidget& panelRoot) {
  std::vector<std::string> values;
  const auto line = [&values](const QWidget* w, const QString& value) {
    values.push_back(w->objectName().toStdString() + "=" + value.toStdString());
  };
  for (QWidget* w : panelRoot.findChildren<QWidget*>()) {
    if (auto* combo = qobject_cast<QComboBox*>(w))
      line(w, QString::number(combo->currentIndex()) + " " + combo->currentText());
    else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
      line(w, button->isChecked() ? u("checked") : u("unchecked"));
    else if (auto* box = qobject_cast<QLineEdit*>(w))
      line(w, box->text());
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
      line(w, spin->text());
    else if (auto* bar = qobject_cast<QScrollBar*>(w))
      line(w, QString::number(bar->value()));
  }
  return values;
}

using Corners = std::array<document::DocPoint, 2>;

std::vector<Corners> cornersOf(const document::LabelDocument& label) {
  std::vector<Corners> corners;
  for (const document::LayerEntry& entry : label.objectList) corners.push_back(entry.object.points);
  return corners;
}

// The parts of two labels that differ, named.
std::vector<std::string> differences(const document::LabelDocument& a, const document::LabelDocument& b) {
  std::vector<std::string> found;
  if (!(a.designHeader == b.designHeader)) found.push_back("design header");
  if (a.currentObject != b.currentObject) found.push_back("current object");
  if (a.selection != b.selection) found.push_back("selection");
  if (!(a.labelPage == b.labelPage)) found.push_back("label page");
  if (!(a.labelSettings == b.labelSettings)) found.push_back("label settings");
  if (a.guideLines != b.guideLines) found.push_back("guide lines");
  if (a.objectList.size() != b.objectList.size()) found.push_back("object count");
  for (size_t i = 0; i < std::min(a.objectList.size(), b.objectList.size()); ++i)
    if (!(a.objectList[i] == b.objectList[i])) found.push_back("object " + std::to_string(i + 1));
  return found;
}

// The started program with two rectangles drawn, copied and pasted: the
// pasted pair is the selection.
class CanvasKeysTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    chooseTool(render::drawTool(ObjectType::Rectangle));
    drag(at(1000, 1000), at(3000, 2000));
    chooseTool(render::drawTool(ObjectType::Rectangle));
    drag(at(4000, 1500), at(6000, 3000));
    ASSERT_EQ(objects(), 2);
    runMenu(window(), "全选(&A)");
    runMenu(window(), "复制(&C)");
    runMenu(window(), "粘贴(&V)");
    ASSERT_EQ(objects(), 4);
    ASSERT_EQ(doc().currentObject, 0);
    ASSERT_EQ(doc().selection, (std::vector<std::int32_t>{3, 4})) << "the pasted objects are selected";
  }

 public:
  // What the rows of a table of focused controls reach.
  using StartedProgramTest::dialogs;

  QWidget& panelRoot() {
    auto* tabs = platform::findControl<QTabWidget>(window(), editor::main_window::总选择夹);
    EXPECT_NE(tabs, nullptr);
    return *tabs;
  }
  // A click where the label is empty selects nothing.
  void clickEmptyLabel() {
    const QPoint empty = at(8500, 5000);
    moveTo(empty);
    press(empty);
    release(empty);
  }
  // A click on the empty label, then one on object `index`.
  void selectOnly(int index) {
    clickEmptyLabel();
    clickToSelect(index);
  }
  // The shown control of that name (hidden pages hold their own).
  template <typename T>
  T* panelControl(platform::ControlName name) {
    for (T* control : window().findChildren<T*>(name.text()))
      if (control->isVisible()) return control;
    ADD_FAILURE() << name << " is not shown";
    return nullptr;
  }

  // One press and release of `arrow` where the window system sends it, to
  // the focused control; the selection moves by one step and nothing else
  // changes.
  void expectOnlyTheSelectionMoves(const ArrowKey& arrow) {
    SCOPED_TRACE(arrow.name);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    document::LabelDocument expected = doc();
    std::vector<std::int32_t> moved = expected.selection;
    if (expected.currentObject != 0) moved = {expected.currentObject};
    for (std::int32_t index : moved)
      document::shiftObjectPoints(expected.objectList[size_t(index - 1)].object, arrow.dx, arrow.dy);
    const std::vector<std::string> shown = panelValues(panelRoot());
    QTest::keyClick(focused, arrow.key, arrow.modifiers);
    EXPECT_EQ(differences(doc(), expected), std::vector<std::string>{});
    EXPECT_EQ(panelValues(panelRoot()), shown);
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus moved";
  }

  // 撤消 takes the presses back one at a time, newest first.
  void expectOneUndoStepEach(std::vector<document::LabelDocument> before) {
    for (; !before.empty(); before.pop_back()) {
      SCOPED_TRACE("撤消 back to the state before press " + std::to_string(before.size()));
      runMenu(window(), "撤消(&U)");
      // A click's selection takes no step: 撤消 brings the one of the last step back.
      document::LabelDocument expected = before.back();
      expected.currentObject = doc().currentObject;
      expected.selection = doc().selection;
      EXPECT_EQ(differences(doc(), expected), std::vector<std::string>{});
    }
  }
};

// A list: opened with a click and closed with Esc, its item kept.
QWidget* openAndCloseList(QComboBox* combo) {
  if (!combo) return nullptr;
  QTest::mouseClick(combo, Qt::LeftButton);
  QApplication::processEvents();
  if (QWidget* popup = QApplication::activePopupWidget())
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
  QApplication::processEvents();
  return combo;
}

// How a user gives a control of the panel the focus without changing it,
// with the pasted pair or one object selected.
struct FocusWay {
  const char* name;
  std::function<QWidget*(CanvasKeysTest&)> focus;
};

const FocusWay kFocusWays[] = {
    {"the label's shading list, opened and closed",
     [](CanvasKeysTest& t) { return openAndCloseList(t.panelControl<QComboBox>(panel::底纹组合框)); }},
    {"the label's chosen outline radio, clicked",
     [](CanvasKeysTest& t) -> QWidget* {
       auto* radio = t.panelControl<QAbstractButton>(panel::标签矩形单选框);
       if (radio) QTest::mouseClick(radio, Qt::LeftButton);
       return radio;
     }},
    {"the label's colour button, its dialog cancelled",
     [](CanvasKeysTest& t) -> QWidget* {
       t.dialogs().cancelColour();
       auto* button = t.panelControl<QAbstractButton>(panel::底色选择器);
       if (button) QTest::mouseClick(button, Qt::LeftButton);
       QApplication::processEvents();
       return button;
     }},
    {"one rectangle's pen list, opened and closed",
     [](CanvasKeysTest& t) {
       t.selectOnly(4);
       return openAndCloseList(t.panelControl<QComboBox>(panel::矩形笔类型组合框));
     }},
    {"one rectangle's corner check box, reached with Tab",
     [](CanvasKeysTest& t) -> QWidget* {
       t.selectOnly(4);
       openAndCloseList(t.panelControl<QComboBox>(panel::矩形笔类型组合框));
       auto* corner = t.panelControl<QCheckBox>(panel::矩形圆角选择框);
       for (int tab = 0; tab < 40 && corner && QApplication::focusWidget() != corner; ++tab)
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
       return corner;
     }},
};

// Every arrow, with and without Shift, on every focused control: the
// selection moves by its step, one undo step a press, and nothing else
// changes. (The arrows went on to the control as well: the shading list
// took the next hatch, the radios walked the label's outline to a diamond,
// the buttons and the check box walked the focus or scrolled the panel.)
TEST_F(CanvasKeysTest, ArrowsMoveTheSelectionAndLeaveTheFocusedPanelControlAlone) {
  for (const FocusWay& way : kFocusWays) {
    SCOPED_TRACE(way.name);
    QWidget* control = way.focus(*this);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), control) << "the control did not take the focus";
    std::vector<document::LabelDocument> before;
    for (const ArrowKey& arrow : kArrows) {
      before.push_back(doc());
      expectOnlyTheSelectionMoves(arrow);
    }
    expectOneUndoStepEach(std::move(before));
  }
}

// A held arrow moves the selection once; its repeats do not reach the list.
TEST_F(CanvasKeysTest, AHeldArrowMovesOnceAndItsRepeatsDoNotReachTheList) {
  QWidget* combo = openAndCloseList(panelControl<QComboBox>(panel::底纹组合框));
  ASSERT_EQ(QApplication::focusWidget(), combo);
  const std::vector<std::string> shown = panelValues(panelRoot());
  const float top = object(3).points[0].y;
  QTest::keyPress(combo, Qt::Key_Down);
  for (int repeat = 0; repeat < 3; ++repeat) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(combo, &press);
  }
  QTest::keyRelease(combo, Qt::Key_Down);
  EXPECT_FLOAT_EQ(object(3).points[0].y, top + kStep);
  EXPECT_EQ(panelValues(panelRoot()), shown);
}

// With nothing selected the arrows are the focused control's; in an open
// list they choose its items, and the objects stay where they are.
TEST_F(CanvasKeysTest, WithNothingSelectedOrTheListOpenTheListTakesItsArrows) {
  auto* shading = panelControl<QComboBox>(panel::底纹组合框);
  const std::vector<Corners> placed = cornersOf(doc());
  QTest::mouseClick(shading, Qt::LeftButton);
  QApplication::processEvents();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the list did not open";
  QWidget* list = popup->focusWidget() ? popup->focusWidget() : popup;
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(shading->currentIndex(), 1) << "the open list's arrow chose the next item";
  EXPECT_EQ(doc().labelPage.texture, shading->currentData().toInt());
  EXPECT_EQ(cornersOf(doc()), placed) << "the open list's arrow moved objects";

  clickEmptyLabel();
  ASSERT_EQ(doc().currentObject, 0);
  ASSERT_TRUE(doc().selection.empty());
  openAndCloseList(shading);
  ASSERT_EQ(QApplication::focusWidget(), shading);
  QTest::keyClick(shading, Qt::Key_Down);
  EXPECT_EQ(shading->currentIndex(), 2) << "with nothing selected the arrow is the list's";
  EXPECT_EQ(doc().labelPage.texture, shading->currentData().toInt());
}

// The panel's text boxes keep their arrows: the cursor moves, Shift selects,
// and the selection on the canvas stays.
TEST_F(CanvasKeysTest, ATextBoxOfThePanelMovesItsCursorWithTheArrows) {
  auto* box = panelControl<QLineEdit>(app::main_window::微调框);
  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), box);
  QTest::keyClick(box, Qt::Key_End);
  const int end = box->cursorPosition();
  ASSERT_GT(end, 1);
  const document::LabelDocument before = doc();
  QTest::keyClick(box, Qt::Key_Left);
  EXPECT_EQ(box->cursorPosition(), end - 1);
  QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(box->selectedText().size(), 1);
  QTest::keyClick(box, Qt::Key_Right);
  QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(differences(doc(), before), std::vector<std::string>{});
  EXPECT_EQ(QApplication::focusWidget(), box);
}

}  // namespace
}  // namespace qb::apptest
