// Selection on the real design canvas, driven with QTest mouse and key
// events: a click selects the topmost object, Shift builds a
// multi-selection in order, a band selects the unlocked objects wholly
// inside it, the Edit menu's selection commands, the arrow keys nudge, and
// a guide dragged out of a ruler stays with the label through save and
// reopen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/shell/main_window.h"
#include "document/colours.h"
#include "document/label_document.h"
#include "editor/geometry/canvas_coordinates.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "render/canvas/canvas_units.h"
#include "support/app_fixture.h"
#include "support/canvas_window.h"

namespace app = qb::app;
namespace document = qb::document;
using document::ObjectType;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A label of 100 x 60 mm: two overlapping boxes, a circle, a locked box, a line.
document::LabelDocument sampleLabel() {
  document::LabelDocument d = qb::apptest::whiteLabel();
  d.objectList = {qb::apptest::outlinedObject(ObjectType::Rectangle, {1000, 1000}, {4000, 3000}, "矩形1"),
                  qb::apptest::outlinedObject(ObjectType::Rectangle, {2000, 2000}, {5000, 4000}, "矩形2"),
                  qb::apptest::outlinedObject(ObjectType::Circle, {6000, 1000}, {8000, 2500}, "圆形1"),
                  qb::apptest::outlinedObject(ObjectType::Rectangle, {6000, 3000}, {7000, 4000}, "矩形3", 1),
                  qb::apptest::outlinedObject(ObjectType::Line, {1000, 5000}, {4000, 5000}, "直线1")};
  return d;
}

class CanvasSelectionTest : public qb::apptest::CanvasWindowTest {
 protected:
  void SetUp() override {
    CanvasWindowTest::SetUp();
    openLabel(sampleLabel(), "selection.qbx");
  }
  // Clicks and drags as QTest sends them, over the canvas widget.
  void click(QPoint p, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseMove(canvas(), p);
    QTest::mouseClick(canvas(), Qt::LeftButton, keys, p);
    QApplication::processEvents();
  }
  void drag(QPoint from, QPoint to, const char* screenshot = nullptr) {
    QTest::mouseMove(canvas(), from);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas(), (from + to) / 2);
    QTest::mouseMove(canvas(), to);
    QApplication::processEvents();
    if (screenshot) save(screenshot);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    QApplication::processEvents();
  }
  void menu(const char* caption) {
    QAction* action = window->menuAction(u(caption));
    ASSERT_TRUE(action) << caption;
    ASSERT_TRUE(action->isEnabled()) << caption;
    action->trigger();
    QApplication::processEvents();
  }
  void save(const char* name) { qb::apptest::saveScreenshot(window->canvas()->image(), name); }
  std::vector<std::int32_t> selection() { return doc().selection; }
};

TEST_F(CanvasSelectionTest, ClickSelectsTheTopmostAndShiftBuildsTheListInOrder) {
  const int before = snapshots();
  // The handle square off the upper box's top-left corner, in its navy.
  const QPoint corner = at(2000, 2000) - QPoint(6, 6);
  constexpr QRgb kNavy = 0x000080;
  EXPECT_NE(window->canvas()->image().pixel(corner) & 0xFFFFFF, kNavy);
  click(at(3000, 2500));  // where the two boxes overlap
  EXPECT_EQ(doc().currentObject, 2);
  EXPECT_TRUE(doc().selection.empty());
  save("selection_handles");
  EXPECT_EQ(window->canvas()->image().pixel(corner) & 0xFFFFFF, kNavy);
  click(at(7000, 1750), Qt::ShiftModifier);  // the circle
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(doc().currentObject, 0);
  click(at(1500, 1500), Qt::ShiftModifier);  // the lower box where it shows alone
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 3, 1}));
  click(at(7000, 1750), Qt::ShiftModifier);  // out again
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 1}));
  click(at(9000, 5500));  // empty label: nothing selected
  EXPECT_EQ(doc().currentObject, 0);
  EXPECT_TRUE(doc().selection.empty());
  EXPECT_EQ(snapshots(), before);  // plain clicks change nothing to undo
}

TEST_F(CanvasSelectionTest, BandSelectsTheUnlockedObjectsWhollyInside) {
  const int before = snapshots();
  drag(at(500, 500), at(7500, 4500), "rubber_band");
  // The locked box lies inside too; the circle and the line stick out.
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(doc().currentObject, 0);
  EXPECT_EQ(snapshots(), before + 1);
  // Dragged the other way round, around the circle alone.
  drag(at(8500, 2800), at(5800, 800));
  EXPECT_EQ(doc().currentObject, 3);
  EXPECT_TRUE(doc().selection.empty());
  // A band around nothing selects nothing and takes no undo step.
  const int afterTwo = snapshots();
  drag(at(9000, 4500), at(9800, 5800));
  EXPECT_EQ(doc().currentObject, 0);
  EXPECT_TRUE(doc().selection.empty());
  EXPECT_EQ(snapshots(), afterTwo);
}

TEST_F(CanvasSelectionTest, MenuCommandsSelectAllInvertByKindAndClear) {
  menu("全选(&A)");
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{5, 3, 2, 1}));  // the locked box is skipped
  menu("反选(&E)");
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(doc().currentObject, 0);
  menu("直线");
  EXPECT_EQ(doc().currentObject, 5);
  EXPECT_TRUE(doc().selection.empty());
  menu("矩形");
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{1, 2, 4}));
  menu("所有锁定图形");
  EXPECT_EQ(doc().currentObject, 4);
  // A kind the label does not hold clears the selection.
  menu("二维条码");
  EXPECT_EQ(doc().currentObject, 0);
  EXPECT_TRUE(doc().selection.empty());
}

TEST_F(CanvasSelectionTest, ArrowsAndShiftArrowsNudgeOneUndoStepEach) {
  click(at(1500, 1500));
  ASSERT_EQ(doc().currentObject, 1);
  const int before = snapshots();
  QTest::keyClick(canvas(), Qt::Key_Right);
  EXPECT_FLOAT_EQ(doc().objectList[0].object.points[0].x, 1100);
  QTest::keyClick(canvas(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_FLOAT_EQ(doc().objectList[0].object.points[0].y, 1500);
  EXPECT_FLOAT_EQ(doc().objectList[0].object.points[1].y, 3500);
  EXPECT_EQ(snapshots(), before + 2);
  // The locked box does not move and takes no step.
  click(at(6500, 3500));
  ASSERT_EQ(doc().currentObject, 4);
  QTest::keyClick(canvas(), Qt::Key_Left);
  EXPECT_FLOAT_EQ(doc().objectList[3].object.points[0].x, 6000);
  EXPECT_EQ(snapshots(), before + 2);
}

TEST_F(CanvasSelectionTest, GuideDraggedOutOfARulerSurvivesSaveAndReopen) {
  QWidget* ruler = window->control(qb::app::main_window::纵尺子画板);
  ASSERT_TRUE(ruler);
  const QPoint onRuler(ruler->width() / 2, ruler->height() / 2);
  const QPoint target = at(3000, 2000);
  QTest::mousePress(ruler, Qt::LeftButton, {}, onRuler);
  EXPECT_EQ(window->designCanvas().editor().editing().gestureTool, 15);
  // The mouse stays with the ruler while the button is down; moves and the
  // release are sent where the canvas lies.
  const QPoint overCanvas = ruler->mapFromGlobal(canvas()->mapToGlobal(target));
  QTest::mouseMove(ruler, ruler->mapFromGlobal(canvas()->mapToGlobal(target - QPoint(20, 0))));
  QTest::mouseMove(ruler, overCanvas);
  QTest::mouseRelease(ruler, Qt::LeftButton, {}, overCanvas);
  QApplication::processEvents();
  ASSERT_EQ(doc().guideLines.size(), 1u);
  const document::GuideLine guide = doc().guideLines[0];
  EXPECT_EQ(guide.orientation, 1);
  const app::CanvasGestures& gestures = window->designCanvas().gestures();
  const qb::editor::ViewTransform view = gestures.view();
  const float expected = qb::editor::pixelToDocument(view, target.x(), target.y()).x;
  EXPECT_FLOAT_EQ(guide.position, expected);
  EXPECT_NEAR(guide.position, 3000, 30);  // within a pixel of where it was dropped
  EXPECT_EQ(window->designCanvas().editor().editing().selectedGuide, 1);
  EXPECT_EQ(doc().documentModified, 1);
  // The selected guide takes the arrow keys, and the label is changed by them.
  app::commands().run(app::Command::saveLabelCommand);
  ASSERT_EQ(doc().documentModified, 0);
  const int before = snapshots();
  canvas()->setFocus();
  QTest::keyClick(canvas(), Qt::Key_Right);
  EXPECT_FLOAT_EQ(doc().guideLines[0].position, expected + 100);
  EXPECT_EQ(doc().documentModified, 1);
  EXPECT_GT(snapshots(), before);
  app::commands().run(app::Command::saveLabelCommand);
  // Reopened, the label still has its guide.
  doc() = {};
  openSavedLabel();
  ASSERT_EQ(doc().guideLines.size(), 1u);
  EXPECT_EQ(doc().guideLines[0].orientation, 1);
  EXPECT_FLOAT_EQ(doc().guideLines[0].position, expected + 100);
}

TEST_F(CanvasSelectionTest, ARulerPressReleasedOnTheRulerCreatesNothing) {
  QWidget* ruler = window->control(qb::app::main_window::横尺子画板);
  ASSERT_TRUE(ruler);
  const QPoint p(ruler->width() / 3, ruler->height() / 2);
  QTest::mousePress(ruler, Qt::LeftButton, {}, p);
  QTest::mouseRelease(ruler, Qt::LeftButton, {}, p);
  QApplication::processEvents();
  EXPECT_TRUE(doc().guideLines.empty());
  EXPECT_EQ(window->designCanvas().editor().editing().drawingActive, 0);
  EXPECT_NE(window->designCanvas().editor().editing().gestureTool, 15);
}

}  // namespace
