// Drawing, moving and resizing with the mouse on the real design canvas,
// driven by QTest presses and releases and mouse-move events with their
// modifiers: every drawing tool makes its object from the dragged box with
// one undo step, clicks that make nothing leave the history alone, Ctrl
// keeps the page's values, the inverted frames leave the screen as it was,
// moves and resizes follow the outlines (Shift, locked objects, minimum
// extent, zero-height shapes), polygons and curves collect their points.
#include "app/canvas/canvas_gestures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/draw_tool_choice.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/services.h"
#include "app/shell/draw_tool_strip.h"
#include "app/shell/main_window.h"
#include "document/colours.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/gestures/inverted_outlines.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/tools/tool_defaults.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "render/canvas/canvas_units.h"
#include "support/canvas_window.h"

namespace app = qb::app;
namespace document = qb::document;
using document::ObjectType;

namespace {

// 100 x 60 mm: a box, a locked box and a polygon flat as a line.
document::LabelDocument sampleLabel() {
  document::LabelDocument d = qb::apptest::whiteLabel();
  d.objectList = {qb::apptest::outlinedObject(ObjectType::Rectangle, {1000, 1000}, {3000, 2000}, "矩形1"),
                  qb::apptest::outlinedObject(ObjectType::Rectangle, {6000, 3000}, {7000, 4000}, "矩形2", 1),
                  qb::apptest::outlinedObject(ObjectType::Polygon, {1000, 5000}, {4000, 5000}, "多边形1")};
  d.objectList[2].object.polygon().vertices = {{1000, 5000}, {2500, 5000}, {4000, 5000}};
  d.objectList[2].object.polygon().penStyle = 1;
  return d;
}

struct ToolCase {
  int tool;
  bool keepsDraggedBox;  // codes and click-sized objects take their own size
};

class CanvasGesturesTest : public qb::apptest::CanvasWindowTest {
 protected:
  void SetUp() override {
    CanvasWindowTest::SetUp();
    openLabel(sampleLabel(), "gestures.qbx");
    qb::editor::toolDefaults() = {};
    // A QR Code with the options the fresh code page leaves unchosen.
    qb::editor::PanelControls& c = qb::app::programDesigner().editor().controls();
    qb::editor::selectFirstItemByValue(c, qb::editor::panel::二维_条码类型组合框, 101);
    for (qb::platform::ControlName combo :
         {qb::editor::panel::QR_纠错组合框, qb::editor::panel::QR_型号组合框,
          qb::editor::panel::QR_开始模式组合框, qb::editor::panel::QR_掩码组合框})
      c.setCurrentIndex(combo, 0);
  }
  void select(int index) {
    const document::LabelObject& o = object(index);
    const QPoint inside = at((o.points[0].x + o.points[1].x) / 2 + 300, (o.points[0].y + o.points[1].y) / 2);
    moveTo(inside);
    press(inside);
    release(inside);
    ASSERT_EQ(doc().currentObject, index);
  }
  void expectGestureOver() {
    EXPECT_EQ(state().drawingActive, 0);
    EXPECT_EQ(state().moveActive, 0);
    EXPECT_EQ(state().resizeActive, 0);
    EXPECT_EQ(state().buttonDown, 0);
    EXPECT_TRUE(qb::app::programDesigner().editor().feedbackShapes.empty()) << "no outline left listed";
  }
};

TEST_F(CanvasGesturesTest, EveryDrawingToolMakesItsObjectFromTheDrag) {
  // Texts are laid out from their font, data sources placed off the label,
  // codes sized from their symbol.
  const ToolCase tools[] = {{1, true},   {2, true},  {3, true},  {4, true},  {5, true},
                            {10, false}, {9, false}, {8, false}, {14, false}};
  for (const ToolCase& c : tools) {
    SCOPED_TRACE(c.tool);
    chooseTool(c.tool);
    const int before = objects(), steps = snapshots();
    drag(at(1000, 3000), at(4000, 4500));
    ASSERT_EQ(objects(), before + 1);
    EXPECT_EQ(document::typeCode(last().objectType()), c.tool);
    EXPECT_EQ(doc().currentObject, objects());
    EXPECT_EQ(snapshots(), steps + 1) << "one undo step";
    EXPECT_EQ(state().chosenTool, 0) << "back on the pointer";
    EXPECT_EQ(state().gestureMode, qb::render::kPointerMode);
    expectGestureOver();
    if (c.keepsDraggedBox) {
      const double slack = 2 * unitsPerPixel();
      EXPECT_NEAR(last().points[0].x, 1000, slack);
      EXPECT_NEAR(last().points[0].y, 3000, slack);
      EXPECT_NEAR(last().points[1].x, 4000, slack);
      EXPECT_NEAR(last().points[1].y, 4500, slack);
    }
  }
  // A QR Code fills the dragged width with whole modules and comes out square.
  const document::LabelObject& qr = last();
  EXPECT_NEAR(qr.points[1].x - qr.points[0].x, qr.points[1].y - qr.points[0].y, 1.0);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_NE(last().objectType(), ObjectType::Code2D);
}

TEST_F(CanvasGesturesTest, ClicksAndOneAxisDragsMakeWhatTheirToolAllows) {
  struct Case {
    int tool;
    QPoint travel;
    int made;
  } cases[] = {
      {1, {0, 0}, 0},  {1, {80, 0}, 1}, {1, {0, 60}, 1}, {3, {0, 0}, 0},
      {3, {80, 0}, 0}, {2, {0, 50}, 0}, {10, {0, 0}, 1},  // a text placed by a click takes the size of its
                                                          // default text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " " << c.travel.x() << "," << c.travel.y());
    chooseTool(c.tool);
    const int before = objects(), steps = snapshots();
    const QPoint from = at(1500, 4000);
    moveTo(from);
    press(from);
    if (!c.travel.isNull()) moveTo(from + c.travel, {}, Qt::LeftButton);
    release(from + c.travel);
    EXPECT_EQ(objects(), before + c.made);
    EXPECT_EQ(snapshots(), steps + c.made) << "a click that makes nothing takes no step";
    expectGestureOver();
    if (c.made && c.tool == 10) {
      EXPECT_GT(last().points[1].x - last().points[0].x, 0);
      EXPECT_GT(last().points[1].y - last().points[0].y, 0);
    }
    app::resetToolToPointer(*window);
  }
}

TEST_F(CanvasGesturesTest, CtrlKeepsThePageValuesAndWithoutItThePageIsReset) {
  qb::editor::PanelControls& c = qb::app::programDesigner().editor().controls();
  for (bool ctrl : {true, false}) {
    chooseTool(3);
    c.setColour(qb::editor::panel::矩形边框颜色, 0x0000FF);
    drag(at(1000, 3000), at(3000, 4000), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(last().rectangle().borderColour, ctrl ? 0x0000FF : 0) << ctrl;
    EXPECT_EQ(state().chosenTool, ctrl ? 3 : 0) << "Ctrl keeps the tool";
  }
}

TEST_F(CanvasGesturesTest, FramesAndBandsLeaveTheScreenAsItWas) {
  // A barcode frame: drawn at every move, erased by drawing it again.
  chooseTool(8);
  const QPoint from = at(1000, 3000);
  moveTo(from);
  press(from);
  const QImage before = shown();
  moveTo(at(3000, 4000), {}, Qt::LeftButton);
  EXPECT_NE(shown(), before) << "the frame is on the canvas";
  moveTo(at(3500, 4200), Qt::ShiftModifier, Qt::LeftButton);
  EXPECT_EQ(qb::app::programDesigner().editor().feedbackShapes.size(), 1u);
  qb::editor::GestureContext g = window->designCanvas().gestures().gesture();
  qb::editor::eraseRubberFrames(g);
  EXPECT_EQ(shown(), before) << "byte for byte";
  state().drawingActive = 0;  // as Esc leaves it: the release makes nothing
  const int steps = snapshots();
  state().skipNextSnapshot = 1;
  release(at(3500, 4200));
  EXPECT_EQ(objects(), 3);
  EXPECT_EQ(snapshots(), steps);

  // A band dragged along one axis selects nothing and is taken away.
  app::resetToolToPointer(*window);
  const QPoint empty = at(5000, 500);
  moveTo(empty);
  press(empty);
  QApplication::processEvents();
  const QImage clean = shown();
  moveTo(empty + QPoint(120, 30), {}, Qt::LeftButton);
  EXPECT_NE(shown(), clean);
  // The release lands level with the press, away from the last band drawn.
  release(empty + QPoint(120, 0));
  EXPECT_EQ(shown(), clean) << "the band is gone after a horizontal drag";
  EXPECT_EQ(snapshots(), steps);
}

TEST_F(CanvasGesturesTest, ZoomAndAreaCentreFramesEndTheirModeAtTheRelease) {
  const int steps = snapshots();
  const float zoom = doc().zoomFactor;
  state().zoomFrameMode = 1;
  drag(at(1000, 1000), at(3000, 2000));
  EXPECT_EQ(state().zoomFrameMode, 0);
  EXPECT_GT(doc().zoomFactor, zoom) << "zoomed onto the frame";
  state().toolMode = qb::render::kAreaCentreMode;
  drag(at(1000, 1000), at(3000, 2000));
  EXPECT_EQ(state().toolMode, qb::render::kPointerMode);
  EXPECT_EQ(objects(), 3);
  EXPECT_EQ(snapshots(), steps) << "neither frame is a change";
  expectGestureOver();
}

TEST_F(CanvasGesturesTest, AnEscapedGestureCannotSwallowTheNextOnesUndoStep) {
  state().skipNextSnapshot = 1;  // left by an Esc that closed an open figure
  chooseTool(3);
  const int steps = snapshots();
  drag(at(1000, 3000), at(3000, 4000));
  EXPECT_EQ(snapshots(), steps + 1);
}

TEST_F(CanvasGesturesTest, PressesOnTheCanvasBorderAreIgnored) {
  chooseTool(3);
  state().pressPoint = {7, 7};
  for (QPoint p :
       {QPoint(0, 100), QPoint(100, 0), QPoint(canvas()->width(), 100), QPoint(100, canvas()->height())}) {
    press(p);
    EXPECT_EQ(state().pressPoint.x, 7) << p.x() << "," << p.y();
    EXPECT_EQ(state().drawingActive, 0);
    release(p);
  }
}

TEST_F(CanvasGesturesTest, MovesFollowTheOutlineAndShiftKeepsOneAxis) {
  select(1);
  const int steps = snapshots();
  // Not on the selecting click's pixel: the mouse passes over the box first.
  const QPoint grip = at(1700, 1400);
  moveTo(grip);
  QTest::mousePress(canvas(), Qt::LeftButton, {}, grip);
  moveTo(grip + QPoint(20, 5), {}, Qt::LeftButton);
  QApplication::processEvents();
  qb::apptest::screenshot(*window, "gesture_move_drag.png");
  if (const char* shots = std::getenv("QB_SCREENSHOTS"))
    shown().save(QString::fromUtf8(shots) + "/move_drag_canvas.png");
  moveTo(grip + QPoint(40, 10), {}, Qt::LeftButton);
  release(grip + QPoint(40, 10));
  if (const char* shots = std::getenv("QB_SCREENSHOTS"))
    shown().save(QString::fromUtf8(shots) + "/move_after_canvas.png");
  const double dx =
      (qb::editor::pixelsToCanvasX(grip.x() + 40) - qb::editor::pixelsToCanvasX(grip.x())) / doc().zoomFactor;
  const double dy =
      (qb::editor::pixelsToCanvasY(grip.y() + 10) - qb::editor::pixelsToCanvasY(grip.y())) / doc().zoomFactor;
  EXPECT_NEAR(object(1).points[0].x, 1000 + dx, 0.01);
  EXPECT_NEAR(object(1).points[1].y, 2000 + dy, 0.01);
  EXPECT_EQ(snapshots(), steps + 1);
  EXPECT_EQ(doc().currentObject, 1);
  expectGestureOver();
  // The marks of the moved box in their own navy, not inverted by the outline's mode.
  const QPoint handle = at(object(1).points[0].x, object(1).points[0].y) - QPoint(6, 6);
  EXPECT_EQ(shown().pixel(handle) & 0xFFFFFF, 0x000080u);

  // Shift: the mouse went mostly sideways, the box keeps its height on the label.
  const float y1 = object(1).points[0].y;
  const QPoint grip2 = at(object(1).points[0].x + 700, y1 + 400);
  moveTo(grip2);
  press(grip2, Qt::ShiftModifier);
  moveTo(grip2 + QPoint(30, 12), Qt::ShiftModifier, Qt::LeftButton);
  release(grip2 + QPoint(30, 12), Qt::ShiftModifier);
  EXPECT_FLOAT_EQ(object(1).points[0].y, y1);
  EXPECT_EQ(snapshots(), steps + 2);

  // A locked box stays where it is, and the refused drag leaves no empty step.
  select(2);
  const auto locked = object(2).points;
  drag(at(6300, 3500), at(6300, 3500) + QPoint(40, 40));
  EXPECT_EQ(object(2).points, locked);
  EXPECT_EQ(snapshots(), steps + 2);
}

TEST_F(CanvasGesturesTest, ResizingStopsAtTheMinimumAndZeroHeightStaysFinite) {
  select(1);
  const int steps = snapshots();
  // The right middle handle sits 240 canvas units outside the box.
  const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
  const QPoint handle = atCanvas(3000 + origin.x + 240, 1500 + origin.y);
  moveTo(handle);
  EXPECT_EQ(state().hoverHandle, 6);
  press(handle);
  EXPECT_EQ(state().resizeActive, 1);
  moveTo(at(0, 1500), {}, Qt::LeftButton);  // far past the left edge
  release(at(0, 1500));
  EXPECT_NEAR(object(1).points[1].x - object(1).points[0].x, 63 / doc().zoomFactor, 0.01);
  EXPECT_NEAR(object(1).points[0].x, 1000, 0.01);
  EXPECT_EQ(snapshots(), steps + 1);
  expectGestureOver();

  // The polygon has no height: its corner handle with Shift and its bottom
  // handle scale nothing into NaN, and the file keeps finite numbers.
  // A shape without area is not hit by a click: chosen as the object combo would.
  doc().currentObject = 3;
  app::redrawDesignCanvas();
  for (const auto& [code, keys] :
       {std::pair{7, Qt::KeyboardModifiers{}}, std::pair{8, Qt::KeyboardModifiers{Qt::ShiftModifier}},
        std::pair{7, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
    const qb::render::MmPoint o = window->designCanvas().view().canvasOrigin();
    const document::LabelObject& flat = object(3);
    const double cx =
        code == 7 ? flat.points[1].x + o.x + 240 : (flat.points[0].x + flat.points[1].x) / 2 + o.x;
    const QPoint grip = atCanvas(cx, 5000 + o.y + 240);
    moveTo(grip);
    ASSERT_EQ(state().hoverHandle, code);
    press(grip, keys);
    moveTo(grip + QPoint(25, 30), keys, Qt::LeftButton);
    release(grip + QPoint(25, 30), keys);
  }
  const auto finite = [](const document::LabelObject& o) {
    bool ok = true;
    for (const auto& p : o.points) ok = ok && std::isfinite(p.x) && std::isfinite(p.y);
    for (const auto& p : o.polygon().vertices) ok = ok && std::isfinite(p.x) && std::isfinite(p.y);
    return ok;
  };
  EXPECT_TRUE(finite(object(3)));
  // Points on one line have nothing to scale across: the shape keeps its line.
  EXPECT_FLOAT_EQ(object(3).points[1].y - object(3).points[0].y, 0);
  EXPECT_GT(object(3).points[1].x - object(3).points[0].x, 3000) << "the corner widened it";
  app::commands().run(app::Command::saveLabelCommand);
  document::LabelDocument reread;
  std::string file = path;
  ASSERT_TRUE(qb::file::openLabelFile(file, reread, {}).opened);
  EXPECT_TRUE(finite(reread.objectList[2].object));
}

TEST_F(CanvasGesturesTest, PolygonsCollectVerticesAndCloseOnTheFirst) {
  chooseTool(13);
  const int steps = snapshots();
  const QPoint a = at(1000, 3000), b = a + QPoint(100, 0), c = a + QPoint(50, 80);
  const qb::editor::PointList& vertices = qb::editor::toolDefaults().polygon.vertices;
  const auto clickIn = [&](std::initializer_list<QPoint> points) {
    for (QPoint p : points) {
      moveTo(p);
      press(p);
      release(p);
    }
  };
  clickIn({a, b, c});
  ASSERT_EQ(vertices.size(), 3u);
  EXPECT_EQ(vertices[0], (document::DocPoint{float(a.x()), float(a.y())}));
  EXPECT_EQ(state().polygonInProgress, 1);
  EXPECT_EQ(state().gestureMode, qb::render::kDrawingMode) << "the figure stays open across releases";
  EXPECT_EQ(snapshots(), steps) << "collecting vertices is no step";
  // A double click arrives as press, release, double click, release: its
  // press adds one vertex, not two, and the double click ends the polygon.
  const QPoint d = a + QPoint(-20, 60);
  moveTo(d);
  press(d);
  release(d);
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(d), QPointF(canvas()->mapToGlobal(d)),
                    Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(canvas(), &twice);
  release(d);
  ASSERT_EQ(objects(), 4);
  EXPECT_EQ(last().objectType(), ObjectType::Polygon);
  EXPECT_EQ(last().polygon().vertices.size(), 4u);
  const double slack = unitsPerPixel();
  EXPECT_NEAR(last().polygon().vertices[0].x, 1000, slack) << "vertices in document units";
  EXPECT_NEAR(last().polygon().vertices[0].y, 3000, slack);
  EXPECT_EQ(vertices, (qb::editor::PointList{document::DocPoint{}})) << "the list is empty again";
  EXPECT_EQ(snapshots(), steps + 1);

  chooseTool(13);
  clickIn({a, b, c});
  struct Snap {
    QPoint offset;
    Qt::KeyboardModifiers keys;
    int armed;
  } snaps[] = {{{9, 9}, {}, 1},
               {{10, 0}, {}, 0},
               {{9, -9}, Qt::ControlModifier, 0},
               {{-9, 9}, Qt::ControlModifier | Qt::ShiftModifier, 1}};
  for (const Snap& s : snaps) {
    moveTo(a + s.offset, s.keys);
    EXPECT_EQ(state().polygonCloseArmed, s.armed) << s.offset.x() << "," << s.offset.y();
  }
  // Another tool chosen meanwhile: the press still belongs to the polygon,
  // and on the snapped first vertex it closes it without adding a vertex.
  chooseTool(3);
  press(a + QPoint(-9, 9));
  release(a + QPoint(-9, 9));
  ASSERT_EQ(objects(), 5);
  EXPECT_EQ(last().objectType(), ObjectType::Polygon);
  EXPECT_EQ(last().polygon().vertices.size(), 3u) << "no vertex added by the closing press";
  EXPECT_EQ(state().polygonInProgress, 0);
  EXPECT_EQ(state().gestureMode, qb::render::kPointerMode);
  EXPECT_EQ(snapshots(), steps + 2);
  expectGestureOver();
}

TEST_F(CanvasGesturesTest, APolygonEndsByTheRightReleaseOnceItHasThreeVertices) {
  chooseTool(13);
  const QPoint a = at(1000, 3000);
  const int steps = snapshots();
  const QPoint points[] = {a, a + QPoint(80, 0), a + QPoint(40, 60)};
  for (int i = 0; i < 3; ++i) {
    moveTo(points[i]);
    press(points[i]);
    release(points[i]);
    QTest::mouseRelease(canvas(), Qt::RightButton, {}, points[i]);
    QApplication::processEvents();
    EXPECT_EQ(objects(), i < 2 ? 3 : 4) << "with fewer than 3 vertices the polygon stays open";
  }
  EXPECT_EQ(last().objectType(), ObjectType::Polygon);
  EXPECT_EQ(last().polygon().vertices.size(), 3u);
  EXPECT_EQ(snapshots(), steps + 1);
}

TEST_F(CanvasGesturesTest, CurvesTakeThePressAndEveryReleaseAsPointsAndEndByBothWays) {
  for (bool byDoubleClick : {false, true}) {
    SCOPED_TRACE(byDoubleClick);
    chooseTool(12);
    const int before = objects(), steps = snapshots();
    const QPoint a = at(1000, 3000);
    moveTo(a);
    press(a);
    moveTo(a + QPoint(60, 40), {}, Qt::LeftButton);
    const qb::editor::PointList& points = qb::editor::toolDefaults().curve.points;
    EXPECT_EQ(points.size(), 1u) << "the feedback gives back the point it borrowed";
    release(a + QPoint(60, 40));
    EXPECT_EQ(state().curveInProgress, 1);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], (document::DocPoint{float(a.x() + 60), float(a.y() + 40)}));
    EXPECT_EQ(objects(), before);
    const QPoint end = a + QPoint(120, 0);
    moveTo(end);
    if (byDoubleClick) {
      press(end);
      release(end);
      QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(end), QPointF(canvas()->mapToGlobal(end)),
                        Qt::LeftButton, Qt::LeftButton, {});
      QApplication::sendEvent(canvas(), &twice);
      release(end);
    } else {
      QTest::mouseRelease(canvas(), Qt::RightButton, {}, end);
    }
    ASSERT_EQ(objects(), before + 1);
    EXPECT_EQ(last().objectType(), ObjectType::Curve);
    EXPECT_EQ(last().curve().points.size(), 3u) << "press, release and end";
    EXPECT_NEAR(last().curve().points[0].x, 1000, unitsPerPixel());
    EXPECT_EQ(state().curveInProgress, 0);
    EXPECT_EQ(state().gestureMode, qb::render::kPointerMode);
    EXPECT_EQ(snapshots(), steps + 1);
    app::resetToolToPointer(*window);
  }
}

TEST_F(CanvasGesturesTest, AParagraphOpensItsEditorAndTakesItsStepAtTheCommit) {
  chooseTool(6);
  const int steps = snapshots();
  drag(at(1000, 3000), at(4000, 4000));
  EXPECT_EQ(last().objectType(), ObjectType::Paragraph);
  EXPECT_TRUE(window->inPlaceEditorVisible());
  EXPECT_EQ(snapshots(), steps) << "no step while the editor is open";
}

TEST_F(CanvasGesturesTest, ACancelledPictureDialogMakesNothingAndLeavesNoFrame) {
  chooseTool(7);
  const QPoint from = at(1000, 3000);
  moveTo(from);
  press(from);
  const QImage before = shown();
  moveTo(from + QPoint(60, 40), {}, Qt::LeftButton);
  dialogs.cancelFile();
  release(from + QPoint(60, 40));
  EXPECT_EQ(objects(), 3);
  expectGestureOver();
}

}  // namespace
