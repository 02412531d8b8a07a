// The feedback of canvas gestures without windows: the Shift rules of the
// drawing tools and of moves, the inverted frames (one listed outline,
// drawn twice restores the canvas byte for byte), the partial restore of the
// box tools, the move and resize outlines with their minimum extent, and
// applying outlines to the document (travel in document units, polygon
// points, no non-finite coordinate ever written).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "editor/gestures/drawing_feedback.h"
#include "editor/gestures/inverted_outlines.h"
#include "editor/gestures/move_apply.h"
#include "editor/gestures/move_feedback.h"
#include "editor/gestures/resize_feedback.h"
#include "platform/gdi/objects/brush.h"
#include "support/quiet_document_views.h"
#include "support/quiet_selection_views.h"

namespace qb::editor {
namespace {

using document::ObjectType;
using Corners = std::array<FloatPoint, 2>;

// Stands in for both view interfaces at once. The three canvases are in-memory surfaces of 300 x
// 200 pixels, so the tests can compare pixels; redraws and drawn-size readouts are only recorded.
class CanvasViews : public editortest::QuietSelectionViews, public viewstest::QuietDocumentViews {
 public:
  ViewTransform view() const override { return transform; }
  void documentChanged() override { ++redraws; }
  render::CanvasSurface* visibleCanvas() override { return &visible; }
  render::CanvasSurface* workCanvas() override { return &work; }
  render::CanvasSurface* backingCanvas() override { return &backing; }
  // Feedback drawn on the work canvas reaches the visible one only through this copy, so a test
  // that reads the work canvas needs no present.
  void presentWorkCanvas() override { visible.copyFrom(work); }
  void showDrawnSize(int type) override { readoutTypes.push_back(type); }

  ViewTransform transform{1.0f, 0, 0};
  int redraws = 0;
  std::vector<int> readoutTypes;
  render::CanvasSurface visible{300, 200}, work{300, 200}, backing{300, 200};
};

// A picture with something on it, so that inverting and restoring show.
void paintPattern(render::CanvasSurface& s) {
  s.clear();
  s.useCanvasUnits();
  s.dc().fillRect({1000, 1000, 4000, 3000}, platform::gdi::Brush::solid(0x336699));
  s.dc().fillRect({2500, 500, 6000, 2000}, platform::gdi::Brush::solid(0x0000FF));
}

// Takes the whole pixel buffer, so a single pixel left behind makes two results differ. The
// QByteArray constructor copies the data, which keeps the result valid after the local image is
// gone.
QByteArray bytesOf(const render::CanvasSurface& s) {
  const QImage image = s.image();
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
}

class GestureFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.documentOpen = 1;
    editing.gestureMode = render::kPointerMode;
  }
  // Returns the new object's 1-based number, the form that currentObject and selection hold; its
  // entry is objectList[number - 1], and 0 stands for no object.
  int add(ObjectType type, FloatPoint a, FloatPoint b, int locked = 0) {
    document::LayerEntry e;
    e.name = "obj" + std::to_string(doc.objectList.size() + 1);
    e.object.setKind(type);
    e.object.points = {a, b};
    e.locked = locked;
    doc.objectList.push_back(e);
    return int(doc.objectList.size());
  }
  // The size check does not stop the test, so an empty list yields a default shape here; calling
  // front() on an empty vector would be undefined.
  FeedbackShape onlyOutline() {
    EXPECT_EQ(editor.feedbackShapes.size(), 1u);
    return editor.feedbackShapes.empty() ? FeedbackShape{} : editor.feedbackShapes.front();
  }

  document::LabelDocument doc;
  render::EditingState editing;
  CanvasViews views;
  render::DesignContext design{doc};
  CanvasEditor editor{design};
  ToolDefaults defaults;
  // Members are initialised in declaration order, so doc, editing, views, editor and defaults must
  // stay above this line. The same views object is passed twice because it implements both
  // interfaces.
  GestureContext context{SelectionContext{doc, editing, views, views}, editor, defaults};
};

struct BoxCase {
  const char* name;
  DragBox in, out;
};

TEST(ShiftRules, SquareRuleAndAxisLockGiveTheirExamples) {
  // Boxes read x1, y1, x2, y2 with the fixed corner first. Not every row takes the shorter side: a
  // drag to (100, 50) ends at (50, 50), but one to (-100, -50) ends at (-100, -100). The direction
  // of the drag matters, so keep a row for each when changing the rule.
  const BoxCase squares[] = {
      {"right and down", {0, 0, 100, 50}, {0, 0, 50, 50}},
      {"down and right", {0, 0, 50, 100}, {0, 0, 50, 50}},
      {"right and up", {0, 0, 100, -50}, {0, 0, 50, -50}},
      {"left and down", {0, 0, -50, 100}, {0, 0, -50, 50}},
      {"far left and down", {0, 0, -100, 50}, {0, 0, -100, -100}},
      {"far left and up", {0, 0, -100, -50}, {0, 0, -100, -100}},
      {"left and far up", {0, 0, -50, -100}, {0, 0, 100, -100}},
  };
  for (const BoxCase& c : squares) {
    DragBox b = c.in;
    applySquareRule(b);
    EXPECT_EQ(b, c.out) << c.name;
  }
  // The switch lies a little past the diagonal: 104 down over 100 across still counts as level and
  // drops the height, while 106 over 100 counts as steep and drops the width.
  const BoxCase lines[] = {
      {"nearly level", {0, 0, 100, 104}, {0, 0, 100, 0}},
      {"steep", {0, 0, 100, 106}, {0, 0, 0, 106}},
      {"flat", {0, 0, 300, -20}, {0, 0, 300, 0}},
  };
  for (const BoxCase& c : lines) {
    DragBox b = c.in;
    applyAxisLock(b);
    EXPECT_EQ(b, c.out) << c.name;
  }
}

TEST(ScaleFactors, RoundToHundredthsAndKeepAnAxisWithoutExtent) {
  struct Case {
    // Mouse position, anchor, extent, then the expected factors. In the third row the mouse is at
    // -50 and the anchor at 100, a distance of -150; over a width of -100 the factor is -1.5, so
    // the sign comes from the distance and the extent counts by its size alone.
    float x, y, ax, ay, w, h, sx, sy;
  } cases[] = {
      {150, 50, 0, 0, 100, 100, 1.5f, 0.5f},
      {100, 200, 0, 0, 300, 300, 0.33f, 0.67f},
      {-50, 0, 100, 100, -100, -100, -1.5f, -1.0f},
      {80, 40, 0, 0, 0, 100, 1.0f, 0.4f},  // no width: nothing to scale across
      {80, 40, 0, 0, 100, 0, 0.8f, 1.0f},
  };
  for (const Case& c : cases) {
    // Starting at 0 shows that the function writes both results itself: an axis without extent
    // must come back as 1, not stay untouched.
    float sx = 0, sy = 0;
    computeScaleFactors(c.x, c.y, c.ax, c.ay, c.w, c.h, sx, sy);
    EXPECT_FLOAT_EQ(sx, c.sx) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(sy, c.sy) << c.x << "," << c.y;
    EXPECT_TRUE(std::isfinite(sx) && std::isfinite(sy));
  }
}

TEST_F(GestureFeedbackTest, FramesListOneOutlineAndDrawingItAgainRestoresTheCanvas) {
  paintPattern(views.visible);
  // Taken before any frame is drawn; the comparison after the erase is made against this state.
  const QByteArray clean = bytesOf(views.visible);
  doc.currentObject = add(ObjectType::Rectangle, {0, 0}, {100, 100});
  editing.gestureTool = 8;
  // Dragged up and to the left: stored in gesture order, erased exactly.
  drawBarcodeFrameFeedback(context, {200, 150}, {20, 30}, 0);
  EXPECT_NE(bytesOf(views.visible), clean);
  EXPECT_EQ(doc.currentObject, 1) << "a code's frame keeps the selection";
  const FeedbackShape first = onlyOutline();
  EXPECT_GT(first.x1, first.x2);
  // Repeating the same box must first take the listed outline off and then add the new one.
  // Without the erase the second inversion would wipe the frame and the list would hold two
  // outlines.
  drawBarcodeFrameFeedback(context, {200, 150}, {20, 30}, 0);
  onlyOutline();
  // Shift changes the box that reaches the canvas. The list has to hold that changed box and not
  // the raw mouse positions, or the erase below would invert other pixels and leave marks.
  drawBarcodeFrameFeedback(context, {200, 150}, {90, 120}, render::kShiftHeld);
  onlyOutline();
  eraseRubberFrames(context);
  EXPECT_TRUE(editor.feedbackShapes.empty());
  EXPECT_EQ(bytesOf(views.visible), clean) << "the canvas as before the first frame";
  // One readout for each of the three frames drawn so far; erasing reports none.
  EXPECT_EQ(views.readoutTypes, (std::vector<int>{8, 8, 8}));

  drawTextFrameFeedback(context, {10, 10}, {120, 80}, 0);
  EXPECT_EQ(doc.currentObject, 0) << "a text frame clears the selection";
  drawPolygonFeedback(context, {10, 10}, {120, 80}, render::kShiftHeld);
  // The polygon's segment replaced the frame only in the list: erase both forms.
  eraseRubberSegments(context);
  cancelPointLists(context);
  // A cancelled list is not empty: it goes back to one default point, and code that reads these
  // lists can count on that first element.
  EXPECT_EQ(defaults.polygon.vertices, (PointList{FloatPoint{}}));
  EXPECT_EQ(defaults.curve.points, (PointList{FloatPoint{}}));
}

TEST_F(GestureFeedbackTest, BoxToolsLeaveNoTracesBehindTheirPreviousBox) {
  // The clean picture lives in the backing canvas. The box tools draw on the work canvas and bring
  // back the area of the previous box from here, so both must start out equal.
  paintPattern(views.backing);
  views.work.copyFrom(views.backing);
  defaults.feedbackStyle = render::canvasDrawStyle({});
  editing.gestureTool = 3;
  // A big box up and to the left, then a small one: the big one is restored away.
  drawRectangleFeedback(context, {250, 180}, {20, 10}, 0);
  // The drag ran from 250 to 20, yet the remembered box has its smaller x first; a restore over a
  // reversed rectangle could cover nothing.
  EXPECT_EQ(editor.previousBox.x1 <= editor.previousBox.x2, true) << "remembered ordered";
  drawRectangleFeedback(context, {250, 180}, {240, 170}, 0);
  render::CanvasSurface expected{300, 200};
  expected.copyFrom(views.backing);
  expected.useCanvasUnits();
  expected.dc().selectPen({});
  expected.dc().selectBrush(platform::gdi::Brush::solid(0xFFFFFF));
  // Only the small box differs from the clean picture.
  const DragBox small = dragBoxOf(editor);
  const QImage work = views.work.image(), clean = views.backing.image();
  // Pixels per canvas unit: 96 pixels and 2540 units to the inch, so 1000 units are about 37.8
  // pixels.
  const double ppu = 96.0 / 2540.0;
  int traces = 0;
  for (int y = 0; y < work.height(); ++y)
    for (int x = 0; x < work.width(); ++x) {
      // The margin of one pixel on each side takes up the truncation to int and the width of the
      // outline; anything farther out must equal the backing picture.
      const bool inSmall = x >= int(small.x1 * ppu) - 1 && x <= int(small.x2 * ppu) + 1 &&
                           y >= int(small.y1 * ppu) - 1 && y <= int(small.y2 * ppu) + 1;
      if (!inSmall && work.pixel(x, y) != clean.pixel(x, y)) ++traces;
    }
  EXPECT_EQ(traces, 0);
  EXPECT_EQ(doc.currentObject, 0);
}

struct AxisCase {
  int dx, dy;
  // Decides only the tie. With 30 across, 33 down stays horizontal and 36 goes vertical, while 35
  // keeps the axis used before: 0 for horizontal, 1 for vertical.
  int previousAxis;
  bool keepsY;  // a horizontal move
};

TEST_F(GestureFeedbackTest, ShiftMovesRunAlongTheAxisOfTheLargerTravel) {
  doc.currentObject = add(ObjectType::Rectangle, {1000, 1000}, {3000, 2000});
  const AxisCase cases[] = {
      {30, 33, 0, true}, {30, 36, 0, false}, {30, 35, 0, true}, {30, 35, 1, false}, {-40, 10, 1, true}};
  for (const AxisCase& c : cases) {
    editing.shiftMoveAxis = c.previousAxis;
    // Set anew for each case, because beginMoveOrResize works on an active move and may itself end
    // it, as it does for a locked object.
    editing.moveActive = 1;
    beginMoveOrResize(context, 60, 60);
    // One entry in every round shows that beginning a gesture replaces the start list and does not
    // add to it.
    ASSERT_EQ(editor.startList.size(), 1u);
    drawMoveFeedback(context, 60 + c.dx, 60 + c.dy, render::kShiftHeld);
    const FeedbackShape s = onlyOutline();
    if (c.keepsY) {
      EXPECT_FLOAT_EQ(s.y1, 1000) << c.dx << "," << c.dy;
      // The free axis has to travel as well; without this check an outline that never moved would
      // pass.
      EXPECT_NE(s.x1, 1000);
    } else {
      EXPECT_FLOAT_EQ(s.x1, 1000) << c.dx << "," << c.dy;
      EXPECT_NE(s.y1, 1000);
    }
    eraseFeedbackShapes(context);
  }
}

TEST_F(GestureFeedbackTest, ALockedMemberKeepsTheWholeSelectionInPlace) {
  add(ObjectType::Rectangle, {0, 0}, {1000, 1000});
  add(ObjectType::Rectangle, {2000, 0}, {3000, 1000}, 1);
  doc.selection = {1, 2};
  editing.moveActive = 1;
  beginMoveOrResize(context, 20, 20);
  // The refusal falls at the start of the gesture: the flag is cleared and no start box is stored,
  // so later mouse moves have nothing to draw, not even for the unlocked first object.
  EXPECT_EQ(editing.moveActive, 0);
  EXPECT_TRUE(editor.startList.empty());
}

struct ResizeCase {
  const char* name;
  // In this table 1 is the top-left corner, 4 the left edge and 6 the right edge.
  int handle;
  int mouseX, mouseY;  // pixels
  int keys;
  DragBox expected;  // canvas units
};

TEST_F(GestureFeedbackTest, ResizeOutlinesStopAtTheMinimumExtent) {
  // A box of 2000 x 1000 canvas units at zoom 1 (pixels 26.46 units each).
  doc.currentObject = add(ObjectType::Rectangle, {1000, 1000}, {3000, 2000});
  const float right = 3000, bottom = 2000;
  // Pixel 200 is about 5292 units, past the right edge at 3000, so the dragged edge stops at the
  // minimum extent. In the Shift row, pixel 20 is about 529 units, the width becomes about 2471,
  // the height half of that, and the top lands near 765; the mouse's own y of 0 plays no part.
  const ResizeCase cases[] = {
      {"left edge past the right", 4, 200, 50, 0, {right - kMinimumExtent, 1000, right, bottom}},
      {"top-left past bottom-right",
       1,
       200,
       150,
       0,
       {right - kMinimumExtent, bottom - kMinimumExtent, right, bottom}},
      {"right edge", 6, 151, 20, 0, {1000, 1000, float(pixelsToCanvasX(151)), bottom}},
      {"top-left with Shift keeps 2:1",
       1,
       20,
       0,
       render::kShiftHeld,
       {float(pixelsToCanvasX(20)), bottom - (right - float(pixelsToCanvasX(20))) / 2, right, bottom}},
  };
  for (const ResizeCase& c : cases) {
    // Empties the list without touching the canvas, which is enough because only the outline is
    // checked. The object is not changed by feedback, so every case starts from the same box.
    editor.feedbackShapes.clear();
    drawResizeFeedback(context, c.handle, c.mouseX, c.mouseY, c.keys);
    const FeedbackShape s = onlyOutline();
    EXPECT_FLOAT_EQ(s.x1, c.expected.x1) << c.name;
    EXPECT_FLOAT_EQ(s.y1, c.expected.y1) << c.name;
    EXPECT_FLOAT_EQ(s.x2, c.expected.x2) << c.name;
    EXPECT_FLOAT_EQ(s.y2, c.expected.y2) << c.name;
  }
  // Crossing with Shift freezes the outline drawn last.
  const FeedbackShape last = onlyOutline();
  // The list is deliberately not cleared here: the mouse is past the bottom-right corner, no new
  // outline is made, and the one from the Shift row must still be listed.
  drawResizeFeedback(context, 1, 200, 150, render::kShiftHeld);
  EXPECT_FLOAT_EQ(onlyOutline().x1, last.x1);
  doc.objectList[0].locked = 1;
  editing.resizeActive = 1;
  drawResizeFeedback(context, 6, 150, 20, 0);
  // The draw call itself ends the gesture, so nothing is left to apply when the button is
  // released.
  EXPECT_EQ(editing.resizeActive, 0) << "a locked object is not resized";
}

TEST_F(GestureFeedbackTest, AppliedMovesAndResizesWriteFiniteGeometry) {
  views.transform = {2.5f, 0, 0};
  doc.currentObject = add(ObjectType::Rectangle, {1000, 1000}, {2000, 1500});
  FeedbackShape moved;
  moved.kind = 3;
  // Outlines are in zoomed units and the document is not: x1 is 1000 * 2.5 + 250 = 2750, and
  // dividing by the zoom of 2.5 gives the 1100 expected below.
  moved.x1 = 1000 * 2.5f + 250;
  moved.y1 = 1000 * 2.5f;
  moved.x2 = 2000 * 2.5f + 250;
  moved.y2 = 1500 * 2.5f;
  editor.feedbackShapes = {moved};
  editing.moveActive = 1;
  applyMoveOrResize(context);
  EXPECT_EQ(doc.objectList[0].object.points, (Corners{FloatPoint{1100, 1000}, FloatPoint{2100, 1500}}))
      << "250 units at 2.5 is 1 mm";
  EXPECT_TRUE(editor.feedbackShapes.empty());
  EXPECT_EQ(views.redraws, 1);

  // A polygon flat as a line resized by its right handle: its points stay finite.
  views.transform = {1.0f, 0, 0};
  // Both corners have y 1000, so the height is 0. A scale or a Shift ratio taken over the height
  // would divide by zero and write infinity or NaN into the document.
  const int flat = add(ObjectType::Polygon, {1000, 1000}, {3000, 1000});
  doc.objectList[size_t(flat - 1)].object.polygon().vertices = {{1000, 1000}, {2000, 1000}, {3000, 1000}};
  doc.currentObject = flat;
  editing.moveActive = 0;
  editing.resizeActive = 1;
  // Each handle works on the result of the one before, so a single bad coordinate would carry on
  // into the checks after the loop.
  for (int handle : {6, 8, 7}) {
    editor.feedbackShapes.clear();
    drawResizeFeedback(context, handle, 150, 60, render::kShiftHeld);
    applyResize(context);
  }
  const document::LabelObject& o = doc.objectList[size_t(flat - 1)].object;
  for (const FloatPoint& p : o.polygon().vertices) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  for (const FloatPoint& p : o.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_FLOAT_EQ(o.points[0].x, 1000) << "the left edge stays";

  // An outline that holds no finite box changes nothing.
  FeedbackShape broken = moved;
  // One infinite coordinate voids the whole outline; the three finite ones must not be written
  // either, or the object would be left half changed.
  broken.x2 = std::numeric_limits<float>::infinity();
  editor.feedbackShapes = {broken};
  doc.currentObject = 1;
  const Corners before = doc.objectList[0].object.points;
  applyResize(context);
  EXPECT_EQ(doc.objectList[0].object.points, before);
}

TEST_F(GestureFeedbackTest, MovingAPolygonMovesEveryVertexAndItsBounds) {
  const int poly = add(ObjectType::Polygon, {1000, 1000}, {3000, 2000});
  doc.objectList[size_t(poly - 1)].object.polygon().vertices = {{1000, 1000}, {3000, 1500}, {2000, 2000}};
  doc.currentObject = poly;
  editing.moveActive = 1;
  beginMoveOrResize(context, 50, 50);
  drawMoveFeedback(context, 60, 45, 0);
  // Ten pixels right and five up, about 265 and -132 units. Each position is converted before
  // subtracting, since converting the distance alone could differ if the conversion rounds.
  const float dx = float(pixelsToCanvasX(60) - pixelsToCanvasX(50)),
              dy = float(pixelsToCanvasY(45) - pixelsToCanvasY(50));
  applyMoveOrResize(context);
  const document::LabelObject& o = doc.objectList[size_t(poly - 1)].object;
  const PointList expected{{1000 + dx, 1000 + dy}, {3000 + dx, 1500 + dy}, {2000 + dx, 2000 + dy}};
  ASSERT_EQ(o.polygon().vertices.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(o.polygon().vertices[i].x, expected[i].x, 0.01);
    EXPECT_NEAR(o.polygon().vertices[i].y, expected[i].y, 0.01);
  }
  // The corner points are stored apart from the vertices and must travel with them, or the bounds
  // would no longer enclose the polygon.
  EXPECT_NEAR(o.points[0].x, 1000 + dx, 0.01);
  EXPECT_NEAR(o.points[1].y, 2000 + dy, 0.01);
}

}  // namespace
}  // namespace qb::editor
