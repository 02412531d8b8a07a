// The 编辑 menu's selection entries and the 图层 menu's order on the
// designer the program starts, with two rectangles drawn by the mouse: a
// selection is no edit (no undo step, the label's state kept), it puts the
// tool back on the pointer and the readouts follow it; a layer order takes
// one undo step after a change only; the entries are the start-up's and
// act only on what they can act on; 清空剪贴板 empties the clipboard
// whatever the setting says and keeps the label's modified flag. The
// readouts and the canvas's pointer are the same whichever road moved the
// object or chose the tool.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "app/settings/editor_settings.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

using app::Command;

constexpr int kRectangleTool = render::drawTool(document::ObjectType::Rectangle);
constexpr int kTextTool = render::drawTool(document::ObjectType::Text);

class EditorCommandsTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("100", "70")}; }
  void SetUp() override {
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    // 矩形1 at 10 mm, 10 mm, under 矩形2 at 40 mm, 30 mm.
    draw(1000, 1000, 3000, 2000);
    draw(4000, 3000, 6000, 5000);
  }
  void draw(double x1, double y1, double x2, double y2) {
    chooseTool(kRectangleTool);
    drag(at(x1, y1), at(x2, y2));
    ASSERT_EQ(document::typeCode(last().objectType()), kRectangleTool);
  }
  // The text tool chosen on the strip, so that a command's return to the
  // pointer shows.
  void chooseTextTool() {
    chooseTool(kTextTool);
    ASSERT_EQ(state().chosenTool, kTextTool);
    ASSERT_EQ(state().toolMode, render::kDrawingMode);
  }
  void expectPointerTool() {
    EXPECT_EQ(state().chosenTool, render::kPointerTool);
    EXPECT_EQ(state().toolMode, render::kPointerMode);
  }
  // The status bar's position readouts, "x y".
  std::string readouts() {
    const auto text = [this](platform::ControlName name) {
      auto* box = platform::findControl<QLineEdit>(window(), name);
      return box ? box->text().toStdString() : std::string("(none)");
    };
    return text(editor::main_window::状左边框) + " " + text(editor::main_window::状顶边框);
  }
  // A readout pair as the status bar shows the corner (0.01 mm).
  static std::string shown(float left, float top) {
    return QString::asprintf("%.2f mm %.2f mm", left / 100.0, top / 100.0).toStdString();
  }
  std::string shownFor(int index) { return shown(object(index).points[0].x, object(index).points[0].y); }
  std::string shownForBoth() {
    return shown(std::min(object(1).points[0].x, object(2).points[0].x),
                 std::min(object(1).points[0].y, object(2).points[0].y));
  }
  // Where the rectangle drawn from `x` (0.01 mm; the mouse lands within a
  // pixel of it) is in the object list, from 1.
  int layerOf(float x) {
    for (int i = 1; i <= objects(); ++i)
      if (std::abs(object(i).points[0].x - x) < 100) return i;
    return 0;
  }
};

}  // namespace

// Selecting is no edit: 全选 and 反选 take no snapshot whether or not they
// changed the selection, the tool goes back to the pointer and the readouts
// show the selection; 上移一层 takes one snapshot when it moved the object
// and none when it could not.
TEST_F(EditorCommandsTest, SelectionsTakeNoSnapshotLayerOrderOnlyAfterAChange) {
  const int drawn = snapshots();
  const int modified = doc().documentModified;
  ASSERT_EQ(readouts(), shownFor(layerOf(4000)));  // the rectangle drawn last is current
  for (const char* entry : {"全选(&A)", "全选(&A)", "反选(&E)", "反选(&E)"}) {
    SCOPED_TRACE(entry);
    chooseTextTool();
    runMenu(window(), entry);
    expectPointerTool();
    EXPECT_EQ(snapshots(), drawn);
    EXPECT_EQ(doc().documentModified, modified);
  }
  // Twice inverted, both rectangles are selected again.
  EXPECT_EQ(doc().selection.size(), 2u);
  EXPECT_EQ(readouts(), shownForBoth());
  // A click on the bare page ends the selection; then 矩形1 alone.
  press(at(8500, 6500));
  release(at(8500, 6500));
  clickToSelect(layerOf(1000));
  ASSERT_EQ(layerOf(1000), 1);
  runMenu(window(), "上移一层");
  EXPECT_EQ(layerOf(1000), 2);
  EXPECT_EQ(snapshots(), drawn + 1);
  runMenu(window(), "上移一层");  // already on top
  EXPECT_EQ(layerOf(1000), 2);
  EXPECT_EQ(snapshots(), drawn + 1);
}

// The readouts show the current object's place after each road that moves
// it: a drag by the mouse, an arrow key, and a copy dropped with the right
// button during a drag (the copy is current then, at the drop).
TEST_F(EditorCommandsTest, ReadoutsFollowTheCurrentObjectWhateverMovedIt) {
  const int upper = layerOf(4000);
  clickToSelect(upper);
  const float x = object(upper).points[0].x;
  drag(at(4500, 3500), at(5000, 3800));
  ASSERT_GT(object(upper).points[0].x, x) << "the drag moved the rectangle";
  EXPECT_EQ(readouts(), shownFor(upper)) << "after the drag";
  const float dragged = object(upper).points[0].x;
  QTest::keyClick(canvas(), Qt::Key_Right);
  ASSERT_GT(object(upper).points[0].x, dragged) << "the arrow key moved it";
  EXPECT_EQ(readouts(), shownFor(upper)) << "after the arrow key";
  const int before = objects();
  const QPoint grip = at(object(upper).points[0].x + 500, object(upper).points[0].y + 500);
  const QPoint to = grip + QPoint(0, 100);
  moveTo(grip);
  press(grip);
  moveTo(grip + QPoint(0, 50), {}, Qt::LeftButton);
  moveTo(to, {}, Qt::LeftButton);
  QTest::mousePress(canvas(), Qt::RightButton, {}, to);
  QTest::mouseRelease(canvas(), Qt::RightButton, {}, to);
  release(to);
  ASSERT_EQ(objects(), before + 1) << "the right press dropped a copy";
  ASSERT_EQ(doc().currentObject, objects());
  EXPECT_EQ(readouts(), shownFor(objects())) << "after the dropped copy";
}

// The canvas shows the drawing tools' own pointer (a picture, not the
// system's cross) whichever road asks for it: a deletion right after
// drawing (the drawing gesture's tool stays), a drawing tool chosen on the
// strip, or the area-centre button.
TEST_F(EditorCommandsTest, EveryRoadToTheDrawingPointerShowsTheSamePicture) {
  const auto expectDrawingPointer = [this](const char* road) {
    const QCursor pointer = canvas()->cursor();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor) << road;
    EXPECT_EQ(pointer.pixmap().size(), QSize(24, 24)) << road;
    EXPECT_EQ(pointer.hotSpot(), QPoint(12, 12)) << road;
  };
  ASSERT_EQ(state().gestureTool, kRectangleTool);
  runMenu(window(), "删除...");
  ASSERT_EQ(objects(), 1);
  expectDrawingPointer("a deletion right after drawing");
  chooseTextTool();
  expectDrawingPointer("the text tool");
  chooseTool(render::kPointerTool);
  ASSERT_EQ(canvas()->cursor().shape(), Qt::ArrowCursor);
  clickToSelect(layerOf(1000));
  auto* bar = platform::findControl<QToolBar>(window(), app::main_window::对齐工具条组件);
  QAction* areaCentre =
      bar ? platform::findControl<QAction>(*bar, app::main_window::工具条_区域居中对齐) : nullptr;
  ASSERT_TRUE(areaCentre);
  QTest::mouseClick(bar->widgetForAction(areaCentre), Qt::LeftButton);
  ASSERT_EQ(state().toolMode, render::kAreaCentreMode);
  expectDrawingPointer("the area-centre button");
}

// 分类选择 by an object type selects those objects and shows their
// readouts; by the hidden objects (none here) it leaves the readouts as
// they were. Neither is an undo step; both put the tool on the pointer.
TEST_F(EditorCommandsTest, SelectByKindTakesNoSnapshot) {
  const int drawn = snapshots();
  const std::string lastDrawn = shownFor(layerOf(4000));
  ASSERT_EQ(readouts(), lastDrawn);
  chooseTextTool();
  runMenu(window(), "所有隐藏图形");
  expectPointerTool();
  EXPECT_EQ(readouts(), lastDrawn);
  chooseTextTool();
  runMenu(window(), "矩形");
  expectPointerTool();
  EXPECT_EQ(doc().selection.size(), 2u);
  EXPECT_EQ(readouts(), shownForBoth());
  EXPECT_EQ(snapshots(), drawn);
}

// 分类选择 puts the font toolbar on what it selected: a text shows its font,
// the rectangles (no font of their own) leave the combos off, whichever the
// selection was before.
TEST_F(EditorCommandsTest, SelectByKindPutsTheFontToolbarOnTheSelection) {
  chooseTextTool();
  drag(at(1000, 5000), at(3000, 5600));
  ASSERT_EQ(document::typeCode(last().objectType()), kTextTool);
  auto* face = platform::findControl<QComboBox>(window(), editor::main_window::全局字体组合框);
  auto* size = platform::findControl<QComboBox>(window(), editor::main_window::全局字号组合框);
  ASSERT_TRUE(face && size);
  const struct {
    const char* entry;
    bool fontShown;
  } steps[] = {{"矩形", false}, {"文字", true}, {"矩形", false}, {"文字", true}};
  for (const auto& step : steps) {
    runMenu(window(), step.entry);
    EXPECT_EQ(face->isEnabled(), step.fontShown) << step.entry;
    EXPECT_EQ(size->isEnabled(), step.fontShown) << step.entry;
  }
}

// An object just drawn puts the font toolbar on its font, the face and size
// its page shows, while a paragraph's in-place editor is still open too.
TEST_F(EditorCommandsTest, AnObjectJustDrawnPutsTheFontToolbarOnItsFont) {
  auto* face = platform::findControl<QComboBox>(window(), editor::main_window::全局字体组合框);
  auto* size = platform::findControl<QComboBox>(window(), editor::main_window::全局字号组合框);
  ASSERT_TRUE(face && size);
  const struct {
    document::ObjectType type;
    platform::ControlName pageFace, pageSize;
    double top;
  } kinds[] = {
      {document::ObjectType::Text, editor::panel::高级文字字体组合框, editor::panel::高级文字字号组合框,
       5000},
      {document::ObjectType::Paragraph, editor::panel::段落字体组合框, editor::panel::段落字号组合框, 5800}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(document::typeCode(kind.type));
    chooseTool(render::drawTool(kind.type));
    drag(at(1000, kind.top), at(4000, kind.top + 600));
    ASSERT_EQ(last().objectType(), kind.type);
    auto* pageFace = platform::findControl<QComboBox>(window(), kind.pageFace);
    auto* pageSize = platform::findControl<QComboBox>(window(), kind.pageSize);
    ASSERT_TRUE(pageFace && pageSize);
    EXPECT_TRUE(face->isEnabled());
    EXPECT_TRUE(size->isEnabled());
    EXPECT_EQ(face->currentText(), pageFace->currentText());
    EXPECT_EQ(size->currentText(), pageSize->currentText());
  }
}

// The selection and layer entries are the start-up's; they act while there
// is something to act on: the selections while the label has objects, the
// order while the selection has nothing locked.
TEST_F(EditorCommandsTest, SelectionAndLayerEntriesActOnlyOnWhatTheyCan) {
  const Command selections[] = {Command::selectAllCommand, Command::invertSelectionCommand,
                                Command::selectByKind};
  const Command layers[] = {Command::bringForward, Command::sendBackward, Command::bringToFront,
                            Command::sendToBack};
  for (Command c : selections) EXPECT_TRUE(app::commands().actsNow(c)) << app::commandName(c);
  for (Command c : layers) EXPECT_TRUE(app::commands().actsNow(c)) << app::commandName(c);
  runMenu(window(), "锁定");
  for (Command c : selections) EXPECT_TRUE(app::commands().actsNow(c)) << app::commandName(c);
  for (Command c : layers) {
    EXPECT_TRUE(app::commands().has(c)) << app::commandName(c);
    EXPECT_FALSE(app::commands().actsNow(c)) << app::commandName(c) << " on a locked object";
  }
  // Without objects nothing is there to select.
  runMenu(window(), "解除锁定");
  runMenu(window(), "全选(&A)");
  runMenu(window(), "删除...");
  ASSERT_EQ(objects(), 0);
  for (Command c : selections) EXPECT_FALSE(app::commands().actsNow(c)) << app::commandName(c);
}

// 清空剪贴板 empties the clipboard though the setting keeps it for a new
// label, says so, leaves the setting as it was and the label modified, and
// starts the history afresh.
TEST_F(EditorCommandsTest, ClearClipboardKeepsSettingAndModifiedFlag) {
  ASSERT_FALSE(app::editorSettings().clearClipboardOnNew) << "a fresh program folder keeps the clipboard";
  runMenu(window(), "复制(&C)");
  ASSERT_TRUE(app::commands().available(Command::runPasteCommand));
  ASSERT_EQ(doc().documentModified, 1);
  runMenu(window(), "清空剪贴板(&M)");
  EXPECT_FALSE(app::commands().available(Command::runPasteCommand));
  EXPECT_EQ(app::programDesigner().editor().hasClipboardContent(), 0);
  EXPECT_FALSE(app::editorSettings().clearClipboardOnNew);
  EXPECT_EQ(doc().documentModified, 1);
  EXPECT_FALSE(app::commands().actsNow(Command::runUndoCommand)) << "the history starts afresh";
  EXPECT_NE(messagesOf(dialogs()).find("清空剪贴板完毕！"), std::string::npos) << messagesOf(dialogs());
}

}  // namespace qb::apptest
