// The selection operations on a document without windows: click and Shift
// selection, the Edit menu's selection commands, the rubber band, the
// arrow keys and the guide lines. After every operation the selection
// model holds: the current object or a list, never both, every index in
// the object list.
#include <gtest/gtest.h>

#include <set>

#include "editor/gestures/rubber_band.h"
#include "editor/selection/click_selection.h"
#include "editor/selection/guide_lines.h"
#include "editor/selection/nudging.h"
#include "editor/selection/selection_commands.h"
#include "render/canvas/canvas_units.h"
#include "support/quiet_document_views.h"
#include "support/quiet_selection_views.h"

namespace qb::editor {
namespace {

using document::ObjectType;
using render::CanvasConversion;

// The canvas's views and the document's, counting the redraws and readouts.
class RecordingViews : public editortest::QuietSelectionViews, public viewstest::QuietDocumentViews {
 public:
  ViewTransform view() const override { return transform; }
  void documentChanged() override { ++redraws; }
  void drawSelectionMarks(int index) override { marked.push_back(index); }
  bool textEditorVisible() const override { return editorShown; }
  void hideTextEditor() override { editorShown = false; }
  void selectObjectComboItem(const std::string& text) override { comboText = text; }
  void selectLabelPageItem() override { comboText = "label page"; }
  bool labelPageShown() const override { return labelPage; }
  void showLabelPage() override { labelPage = true; }
  render::CanvasSurface* visibleCanvas() override { return &visible; }
  render::CanvasSurface* workCanvas() override { return &work; }
  render::CanvasSurface* backingCanvas() override { return &backing; }
  void positionChanged() override { ++readouts; }

  ViewTransform transform{1.0f, 0, 0};
  int redraws = 0, readouts = 0;
  std::vector<int> marked;
  bool editorShown = false;
  bool labelPage = false;
  std::string comboText;
  render::CanvasSurface visible{400, 300}, work{400, 300}, backing{400, 300};
};

// Pixels of the canvas for a document position at zoom 1 and no offset.
int px(double units) { return int(std::lround(units * 96.0 / 2540.0)); }

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.documentOpen = 1;
    editing.gestureMode = render::kPointerMode;
  }
  int add(ObjectType type, FloatPoint a, FloatPoint b, int locked = 0, int hidden = 0) {
    document::LayerEntry e;
    e.name = "obj" + std::to_string(doc.objectList.size() + 1);
    e.object.setKind(type);
    e.object.points = {a, b};
    e.locked = locked;
    e.hidden = hidden;
    doc.objectList.push_back(e);
    return int(doc.objectList.size());
  }
  int click(double x, double y, int keys = 0) { return selectAtPoint(context, px(x), px(y), keys); }
  void expectModelHolds() {
    EXPECT_FALSE(doc.currentObject != 0 && !doc.selection.empty()) << "current object and a list at once";
    const int n = int(doc.objectList.size());
    EXPECT_TRUE(doc.currentObject >= 0 && doc.currentObject <= n);
    std::set<int> seen;
    for (int i : doc.selection) {
      EXPECT_TRUE(i >= 1 && i <= n) << i;
      EXPECT_TRUE(seen.insert(i).second) << "twice: " << i;
    }
  }

  document::LabelDocument doc;
  render::EditingState editing;
  RecordingViews views;
  SelectionContext context{doc, editing, views, views};
};

TEST_F(SelectionTest, ClickSelectsTheTopmostAndShiftBuildsAnOrderedList) {
  const int low = add(ObjectType::Rectangle, {0, 0}, {4000, 4000});
  const int high = add(ObjectType::Rectangle, {1000, 1000}, {3000, 3000});
  const int apart = add(ObjectType::Rectangle, {5000, 0}, {7000, 2000});
  EXPECT_EQ(click(2000, 2000), 1);
  EXPECT_EQ(doc.currentObject, high);
  EXPECT_EQ(editing.hoverHandle, render::kInsideObject);
  EXPECT_EQ(views.comboText, "obj2");
  EXPECT_EQ(click(2000, 2000, render::kShiftHeld), 1);  // the current object again: nothing changes
  EXPECT_EQ(doc.currentObject, high);
  EXPECT_EQ(click(6000, 1000, render::kShiftHeld), 1);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{high, apart}));
  EXPECT_EQ(doc.currentObject, 0);
  EXPECT_TRUE(views.labelPage);
  EXPECT_EQ(click(500, 3800, render::kShiftHeld), 1);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{high, apart, low}));  // the last is the align reference
  expectModelHolds();
  // A plain press on a member keeps the group for a move.
  EXPECT_EQ(click(6000, 1000), 1);
  EXPECT_EQ(doc.selection.size(), 3u);
  EXPECT_EQ(editing.selectionMemberPressed, 1);
  // Shift on members takes them out; the last one left becomes current.
  EXPECT_EQ(click(6000, 1000, render::kShiftHeld), 1);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{high, low}));
  EXPECT_EQ(click(500, 3800, render::kShiftHeld), 1);
  EXPECT_TRUE(doc.selection.empty());
  EXPECT_EQ(doc.currentObject, high);
  expectModelHolds();
}

TEST_F(SelectionTest, PressOnEmptyCanvasClearsOnlyWithThePointer) {
  add(ObjectType::Rectangle, {0, 0}, {1000, 1000});
  click(500, 500);
  editing.gestureTool = 3;
  EXPECT_EQ(click(5000, 5000), 0);
  EXPECT_EQ(doc.currentObject, 1);  // a drawing tool keeps the selection
  editing.gestureTool = render::kPointerTool;
  EXPECT_EQ(click(5000, 5000), 0);
  EXPECT_EQ(doc.currentObject, 0);
  EXPECT_TRUE(views.labelPage);
  EXPECT_EQ(views.comboText, "label page");
}

TEST_F(SelectionTest, LockedAndHiddenObjectsAreClickedLikeOthersButTheCentreMarkWins) {
  add(ObjectType::Rectangle, {0, 0}, {1000, 1000}, 1, 0);
  add(ObjectType::Rectangle, {2000, 0}, {3000, 1000}, 0, 1);
  EXPECT_EQ(click(500, 500), 1);
  EXPECT_EQ(doc.currentObject, 1);
  EXPECT_EQ(click(2500, 500), 1);
  EXPECT_EQ(doc.currentObject, 2);
  editing.hoverHandle = render::kCentreHandle;
  EXPECT_EQ(click(500, 500), 1);
  EXPECT_EQ(doc.currentObject, 2);
}

TEST_F(SelectionTest, SelectAllInvertAndByKind) {
  add(ObjectType::Line, {0, 0}, {100, 0});
  add(ObjectType::Rectangle, {0, 0}, {100, 100}, 1, 0);
  add(ObjectType::Line, {0, 50}, {100, 50}, 0, 1);
  add(ObjectType::Text, {0, 0}, {100, 100});
  editing.selectedGuide = 1;
  EXPECT_EQ(selectAll(context), 1);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{4, 1}));  // topmost first, hidden and locked skipped
  EXPECT_EQ(editing.selectedGuide, 0);
  expectModelHolds();
  EXPECT_EQ(invertSelection(context), 1);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{2, 3}));
  expectModelHolds();
  EXPECT_EQ(selectByKind(context, 1), 1);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{1, 3}));  // array order, hidden ones too
  EXPECT_EQ(selectByKind(context, 10), 1);
  EXPECT_EQ(doc.currentObject, 4);
  EXPECT_TRUE(doc.selection.empty());
  EXPECT_EQ(selectByKind(context, kLockedObjects), 1);
  EXPECT_EQ(doc.currentObject, 2);
  EXPECT_EQ(selectByKind(context, kHiddenObjects), 1);
  EXPECT_EQ(doc.currentObject, 3);
  EXPECT_EQ(selectByKind(context, 14), 0);  // none: the selection is cleared
  EXPECT_EQ(doc.currentObject, 0);
  EXPECT_EQ(invertSelection(context), 0);  // nothing selected
  // Inverting a single current object leaves the others in the list.
  doc.currentObject = 4;
  EXPECT_EQ(invertSelection(context), 1);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{3, 2, 1}));
  expectModelHolds();
}

TEST_F(SelectionTest, SelectionCommandsRefuse) {
  EXPECT_EQ(selectAll(context), 0);  // empty label
  add(ObjectType::Line, {0, 0}, {100, 0});
  add(ObjectType::Line, {0, 0}, {100, 0});
  EXPECT_EQ(selectAll(context), 1);
  EXPECT_EQ(selectAll(context), 0);  // already everything
  EXPECT_EQ(invertSelection(context), 0);
  doc.selection.clear();
  doc.currentObject = add(ObjectType::Paragraph, {0, 0}, {100, 100});
  views.editorShown = true;
  editing.selectedGuide = 1;
  EXPECT_EQ(selectAll(context), 0);
  EXPECT_EQ(invertSelection(context), 0);
  EXPECT_EQ(editing.selectedGuide, 1);  // a refused run keeps the guide
  doc.documentOpen = 0;
  EXPECT_EQ(selectByKind(context, 1), 0);
  // All objects locked or hidden: runs, selects nothing.
  doc = {};
  doc.documentOpen = 1;
  add(ObjectType::Line, {0, 0}, {100, 0}, 1, 0);
  views.editorShown = false;
  EXPECT_EQ(selectAll(context), 1);
  EXPECT_EQ(doc.currentObject, 0);
  EXPECT_TRUE(doc.selection.empty());
  // Exactly one eligible object becomes current.
  add(ObjectType::Line, {0, 0}, {100, 0});
  EXPECT_EQ(selectAll(context), 1);
  EXPECT_EQ(doc.currentObject, 2);
  EXPECT_EQ(views.comboText, "obj2");
}

TEST_F(SelectionTest, RubberBandSelectsUnlockedObjectsWhollyInside) {
  const int inside = add(ObjectType::Rectangle, {1000, 1000}, {2000, 2000});
  add(ObjectType::Rectangle, {1000, 1000}, {2000, 2000}, 1, 0);                // locked
  const int hidden = add(ObjectType::Line, {3000, 3000}, {1500, 1500}, 0, 1);  // hidden, ends reversed
  add(ObjectType::Rectangle, {1000, 1000}, {9000, 2000});                      // sticks out
  RubberBand band;
  const FloatPoint from{float(px(500)), float(px(500))}, to{float(px(4000)), float(px(4000))};
  // Dragged from bottom-right to top-left: the same result.
  drawRubberBand(context, band, to, {float(px(3000)), float(px(3000))});
  drawRubberBand(context, band, to, from);
  EXPECT_EQ(selectInRubberBand(context, band), 2);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{hidden, inside}));
  EXPECT_EQ(views.marked, (std::vector<int>{hidden, inside}));
  // The band leaves no trace: every pixel is as before.
  const QImage image = views.visible.image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
  EXPECT_EQ(band.drawnStart, (FloatPoint{0, 0}));
  expectModelHolds();
}

TEST_F(SelectionTest, RubberBandEdgesAndSingleResult) {
  const int x = render::convertCanvasUnits(px(2000), CanvasConversion::PixelsToLogicalX);
  const int y = render::convertCanvasUnits(px(2000), CanvasConversion::PixelsToLogicalY);
  add(ObjectType::Rectangle, {0, 0}, {float(x), float(y)});          // corner on the edge: inside
  add(ObjectType::Rectangle, {0, 0}, {float(x) + 0.01f, float(y)});  // just outside
  views.transform = {1.0f, 0, 0};
  RubberBand band;
  drawRubberBand(context, band, {0, 0}, {float(px(2000)), float(px(2000))});
  EXPECT_EQ(selectInRubberBand(context, band), 1);
  EXPECT_EQ(doc.currentObject, 1);
  EXPECT_TRUE(doc.selection.empty());
  EXPECT_EQ(views.comboText, "obj1");
  doc.currentObject = 0;
  drawRubberBand(context, band, {float(px(5000)), 0}, {float(px(6000)), float(px(900))});
  EXPECT_EQ(selectInRubberBand(context, band), 0);
  EXPECT_EQ(doc.currentObject, 0);
}

TEST_F(SelectionTest, NudgeStepsAndLockedMembers) {
  struct Row {
    int line;
    float nudge;
    int keys;
    int step;
  } rows[] = {
      {__LINE__, 100, 0, 100},  {__LINE__, 100, render::kShiftHeld, 500},
      {__LINE__, 12.7f, 0, 12}, {__LINE__, 12.7f, render::kShiftHeld, 63},
      {__LINE__, 0.5f, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(nudgeStepFor(r.nudge, r.keys), r.step);
  }
  const int box = add(ObjectType::Rectangle, {100, 100}, {200, 200});
  const int polygon = add(ObjectType::Polygon, {100, 100}, {300, 200});
  doc.objectList[size_t(polygon - 1)].object.polygon().vertices = {{100, 100}, {300, 200}, {100, 200}};
  doc.currentObject = box;
  float step = 100;
  EXPECT_EQ(nudgeSelection(context, kKeyRight, 0, step), NudgeResult::MovedObjects);
  EXPECT_EQ(doc.objectList[0].object.points[0], (FloatPoint{200, 100}));
  EXPECT_EQ(nudgeSelection(context, kKeyUp, render::kShiftHeld, step), NudgeResult::MovedObjects);
  EXPECT_EQ(doc.objectList[0].object.points[1], (FloatPoint{300, -300}));  // beyond the label: not clamped
  doc.currentObject = 0;
  doc.selection = {box, polygon};
  step = 12.7f;
  EXPECT_EQ(nudgeSelection(context, kKeyLeft, render::kShiftHeld, step), NudgeResult::MovedObjects);
  EXPECT_EQ(doc.objectList[1].object.polygon().vertices[1], (FloatPoint{237, 200}));
  step = 0.5f;  // a step of 0: nothing moves, yet the key counts
  EXPECT_EQ(nudgeSelection(context, kKeyLeft, 0, step), NudgeResult::MovedObjects);
  doc.objectList[1].locked = 1;
  const document::LabelDocument before = doc;
  EXPECT_EQ(nudgeSelection(context, kKeyDown, 0, step), NudgeResult::Refused);
  EXPECT_EQ(doc, before);
  EXPECT_EQ(nudgeSelection(context, 41, 0, step), NudgeResult::Refused);
  doc.selection = {box, 9};  // an index outside the list moves nothing
  EXPECT_EQ(nudgeSelection(context, kKeyDown, 0, step), NudgeResult::Refused);
  doc.selection.clear();
  doc.currentObject = add(ObjectType::Paragraph, {0, 0}, {10, 10});
  views.editorShown = true;
  EXPECT_EQ(nudgeSelection(context, kKeyDown, 0, step), NudgeResult::Refused);
}

TEST_F(SelectionTest, GuidesAreHitWithinHalfAMillimetreAndNudgedAlongTheirAxis) {
  doc.guideLines = {{1, 1000}, {1, 1040}, {0, 500}};
  // Document x from a canvas unit: at zoom 1 the conversion is exact in
  // canvas units, so the view's offset places a pixel where a test needs it.
  const auto hitAt = [&](double documentX) {
    const int pixel = 40;
    const double canvas = render::convertCanvasUnits(pixel, CanvasConversion::PixelsToLogicalX);
    const ViewTransform view{1.0f, float((canvas - documentX) / 100.0), 0};
    return findGuideLineAt(doc, view, pixel, 0);
  };
  EXPECT_EQ(hitAt(1020), 1);  // two guides near: the earlier one
  doc.guideLines = {{1, 1000}};
  EXPECT_EQ(hitAt(950), 0);
  EXPECT_EQ(hitAt(1050), 0);
  EXPECT_EQ(hitAt(951), 1);
  EXPECT_EQ(hitAt(1049), 1);
  // Horizontal guides are tested on y only, at any x.
  doc.guideLines = {{0, 0}};
  EXPECT_EQ(findGuideLineAt(doc, {}, 300, 0), 1);
  EXPECT_EQ(findGuideLineAt(doc, {}, 300, 3), 0);

  doc.guideLines = {{1, 1000}};
  editing.selectedGuide = 1;
  doc.currentObject = add(ObjectType::Rectangle, {0, 0}, {10, 10});
  const float step = 100;
  EXPECT_EQ(nudgeSelection(context, kKeyUp, 0, step), NudgeResult::GuideIgnored);
  EXPECT_EQ(nudgeSelection(context, kKeyLeft, 0, step), NudgeResult::MovedGuide);
  EXPECT_EQ(doc.guideLines[0].position, 900);
  EXPECT_EQ(doc.objectList[0].object.points[0], (FloatPoint{0, 0}));  // the guide takes the key
  EXPECT_EQ(views.readouts, 1);
}

TEST_F(SelectionTest, GuideDragOutOfARuler) {
  editing.gestureMode = render::kPointerMode;
  editing.gestureTool = 3;
  beginGuideDrag(context, true);
  EXPECT_EQ(editing.drawingActive, 1);
  EXPECT_EQ(editing.gestureTool, render::kGuideTool);
  EXPECT_EQ(editing.draggedGuide.orientation, 1);
  DragBox box;
  views.work.resize(200, 100);
  const int canvasX = render::convertCanvasUnits(50, CanvasConversion::PixelsToLogicalX);
  drawGuideFeedback(context, {50, 30}, box);
  EXPECT_EQ(box.x1, float(canvasX));
  EXPECT_EQ(box.y1, 0);
  createGuideFromDragBox(context, box);
  ASSERT_EQ(doc.guideLines.size(), 1u);
  EXPECT_EQ(doc.guideLines[0].orientation, 1);
  EXPECT_EQ(doc.guideLines[0].position, float(canvasX));
  EXPECT_EQ(editing.selectedGuide, 1);
  // A release on the ruler itself restores the gesture and creates nothing.
  editing.drawingActive = 0;
  editing.gestureMode = render::kPointerMode;
  editing.gestureTool = 3;
  beginGuideDrag(context, false);
  cancelGuideDrag(context);
  EXPECT_EQ(editing.gestureTool, 3);
  EXPECT_EQ(editing.gestureMode, render::kPointerMode);
  EXPECT_EQ(editing.drawingActive, 0);
  EXPECT_EQ(doc.guideLines.size(), 1u);
  // An open figure or the in-place editor refuse the drag.
  editing.polygonInProgress = 1;
  beginGuideDrag(context, true);
  EXPECT_EQ(editing.drawingActive, 0);
  editing.polygonInProgress = 0;
  views.editorShown = true;
  beginGuideDrag(context, true);
  EXPECT_EQ(editing.drawingActive, 0);
  EXPECT_EQ(editing.refocusEditorOnRelease, 1);
  // Moving a selected guide, beyond the label too.
  views.editorShown = false;
  editing.selectedGuide = 1;
  views.transform = {1.0f, 5.0f, 0};
  EXPECT_TRUE(applyGuideMove(context, 0, 0));
  EXPECT_EQ(doc.guideLines[0].position, -500);
  editing.selectedGuide = 2;
  EXPECT_FALSE(applyGuideMove(context, 0, 0));
}

}  // namespace
}  // namespace qb::editor
