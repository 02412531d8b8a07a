// The object list 图层组合框, the draw-tool strip's cursors, undo while a
// paragraph is edited in place and the paste button's look, on the real
// main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTextEdit>

#include "app/canvas/canvas_cursors.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/draw_tool_choice.h"
#include "app/editing/object_commands.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "file/load_refresh.h"
#include "platform/text.h"
#include "support/app_fixture.h"
#include "support/fixture_objects.h"
#include "support/fixture_window.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The label is read in as a file is: the object list gets its lines then.
class EditToolCommandsTest : public qb::apptest::FixtureWindowTest {
 protected:
  QComboBox* combo() { return window->control<QComboBox>(qb::app::main_window::图层组合框); }
  // The user's choice of a line, as the combo reports it.
  void choose(int line) {
    // Setting the index from code does not make a combo box emit activated, which Qt keeps for the
    // user's own choice, so the signal is sent by hand.
    combo()->setCurrentIndex(line);
    emit combo()->activated(line);
    QApplication::processEvents();
  }
  QString text(qb::platform::ControlName box) { return window->control<QLineEdit>(box)->text(); }
  // Index 1 is the label page. An object's page comes one after the number of its kind, not of its
  // place in the list: the QR code, object 13, is on page 14 + 1.
  int page() { return window->control<QTabWidget>(qb::app::main_window::选择夹2)->currentIndex(); }
};

TEST_F(EditToolCommandsTest, ObjectListShowsTheObjectsTopmostFirst) {
  const doc::LabelDocument& d = app::labelDocument();
  ASSERT_EQ(combo()->count(), int(d.objectList.size()) + 1);
  EXPECT_EQ(combo()->itemText(0), u("qr1"));
  EXPECT_EQ(combo()->itemText(int(d.objectList.size()) - 1), u("line1"));
  EXPECT_EQ(combo()->itemText(combo()->count() - 1), u("----------标签页面----------"));
  EXPECT_EQ(combo()->currentIndex(), combo()->count() - 1) << "nothing selected: the label page's line";
}

TEST_F(EditToolCommandsTest, ChoosingALineSelectsItsObject) {
  const int start = app::undoHistory().count();
  choose(0);
  doc::LabelDocument& d = app::labelDocument();
  EXPECT_EQ(d.currentObject, 13) << "line 0 is the topmost object";
  EXPECT_TRUE(d.selection.empty());
  EXPECT_EQ(page(), 14 + 1);
  // Coordinates are stored in units of 0.01 mm and shown in millimetres with two decimals.
  EXPECT_EQ(text(qb::app::main_window::状左边框), "10.00 mm");
  // The canvas sizes the code to its symbol: the box shows the stored size.
  const doc::LabelObject& code = d.objectList[12].object;
  EXPECT_EQ(text(qb::app::main_window::属性_总宽框),
            QString::number((code.points[1].x - code.points[0].x) / 100.0, 'f', 2));
  choose(10);  // object 3, the rectangle
  EXPECT_EQ(d.currentObject, 3);
  EXPECT_EQ(page(), 3 + 1);
  EXPECT_EQ(text(qb::app::main_window::状顶边框), "2.00 mm");
  // The label page's line: nothing selected, the label page shown.
  choose(combo()->count() - 1);
  EXPECT_EQ(d.currentObject, 0);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(text(qb::app::main_window::状左边框), "0.00 mm");
  EXPECT_EQ(app::undoHistory().count(), start) << "choosing records nothing";
}

TEST_F(EditToolCommandsTest, ChoosingWhileTheCanvasIsLockedChangesNothing) {
  doc::LabelDocument& d = app::labelDocument();
  // The object is set directly in the label, so the combo does not hear of it and stays on its
  // last line.
  d.currentObject = 2;
  window->lockDesigner();
  choose(0);
  EXPECT_EQ(d.currentObject, 2);
  EXPECT_EQ(combo()->currentIndex(), combo()->count() - 1);
  window->unlockDesigner();
}

TEST_F(EditToolCommandsTest, ObjectListFollowsADeletion) {
  choose(0);
  app::runDeleteCommand(app::programDesigner());
  // Twelve objects and the label page make 13 lines. The deletion leaves nothing selected, so the
  // combo rests on the page's line.
  EXPECT_EQ(combo()->count(), 13);
  EXPECT_EQ(combo()->itemText(0), u("poly1"));
  EXPECT_EQ(combo()->currentIndex(), combo()->count() - 1);
  // Undo brings the line back.
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(combo()->count(), 14);
  EXPECT_EQ(combo()->itemText(0), u("qr1"));
}

TEST_F(EditToolCommandsTest, DrawToolsSetTheirCursor) {
  const auto& state = qb::app::programDesigner().editor().editing();
  // The argument is the tool's place on the strip, not its number: place 6 chooses tool 3 and
  // switches to drawing, while place 0 goes back to the pointer. The state is held by reference,
  // so the same name shows both changes.
  app::selectDrawTool(*window, 6);
  EXPECT_EQ(state.toolMode, 1);
  EXPECT_EQ(state.chosenTool, 3);
  EXPECT_EQ(window->canvas()->cursor().pixmap().size(), QSize(24, 24));
  EXPECT_EQ(window->canvas()->cursor().hotSpot(), QPoint(12, 12));
  app::selectDrawTool(*window, 0);
  EXPECT_EQ(state.toolMode, 2);
  EXPECT_EQ(window->canvas()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(EditToolCommandsTest, UndoWaitsForTheInPlaceEditor) {
  doc::LabelDocument& d = app::labelDocument();
  d.objectList[2].object.points[1].x = 4000;
  // The snapshot is taken after the change, because undo goes back to the entry before the latest
  // one: from 4000 to the 2100 the label was read in with.
  app::takeFrameSnapshot();
  // While this editor is visible the undo command has to do nothing, so the width stays at 4000.
  // The same command works again once the editor is hidden.
  window->control(qb::app::main_window::文字编辑框)->show();
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(app::labelDocument().objectList[2].object.points[1].x, 4000);
  window->control(qb::app::main_window::文字编辑框)->hide();
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(app::labelDocument().objectList[2].object.points[1].x, 2100);
}

TEST_F(EditToolCommandsTest, PasteButtonLooks) {
  window->documentViews().showPasteButtonLook(true);
  EXPECT_TRUE(app::buttonShowsEnabled(*window, qb::app::main_window::工具条_粘贴));
  window->documentViews().showPasteButtonLook(false);
  EXPECT_FALSE(app::buttonShowsEnabled(*window, qb::app::main_window::工具条_粘贴));
}

TEST(CanvasCursorsTest, GuideCursorIsSetOncePerVisit) {
  qb::apptest::ensureApplication();
  QWidget canvas;
  // One state is carried through all the steps, because each result depends on the step before it.
  app::GuideCursorState state;
  struct Step {
    int code, orientation;
    bool horizontalOn, verticalOn;
  };
  // Onto a horizontal guide, again, off to the empty canvas, back on, then a vertical guide.
  const Step steps[] = {{17, 0, true, false}, {17, 0, true, false}, {1, 0, false, false},
                        {17, 0, true, false}, {17, 1, true, true},  {15, 0, false, false}};
  for (const Step& s : steps) {
    app::setCanvasCursor(canvas, s.code, s.orientation, state);
    EXPECT_EQ(state.horizontalOn, s.horizontalOn) << s.code;
    EXPECT_EQ(state.verticalOn, s.verticalOn) << s.code;
  }
  // Own pictures are 24 × 24 with their hot spots; the standard cursors by code.
  EXPECT_EQ(app::canvasCursor(16, false).hotSpot(), QPoint(6, 6));
  EXPECT_EQ(app::canvasCursor(17, true).hotSpot(), QPoint(12, 12));
  EXPECT_EQ(app::canvasCursor(15, false).pixmap().size(), QSize(24, 24));
  const std::pair<int, Qt::CursorShape> standard[] = {
      {1, Qt::ArrowCursor},    {2, Qt::CrossCursor},      {8, Qt::SizeAllCursor}, {9, Qt::SizeBDiagCursor},
      {10, Qt::SizeVerCursor}, {11, Qt::SizeFDiagCursor}, {12, Qt::SizeHorCursor}};
  for (const auto& [code, shape] : standard) EXPECT_EQ(app::canvasCursor(code, false).shape(), shape) << code;
}

}  // namespace
