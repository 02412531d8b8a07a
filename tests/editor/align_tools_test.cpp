// Aligning, centring, distributing and resizing a selection: the moves of
// each operation on boxes, lines, polygons and captioned codes, and the
// refusals (too few objects, a locked one, a code in a same-size command).
#include <gtest/gtest.h>

#include <functional>

#include "editor/geometry/canvas_coordinates.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::DocPoint;
using document::LayerEntry;
using document::ObjectType;
using document::typeCode;
using Operation = std::function<int(editor::CanvasEditor&)>;

struct Box {
  float x1, y1, x2, y2;
};

LayerEntry boxEntry(ObjectType type, Box b) {
  LayerEntry e;
  e.object.setKind(type);
  e.object.points = {DocPoint{b.x1, b.y1}, DocPoint{b.x2, b.y2}};
  return e;
}

class AlignToolsTest : public PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    emptyDocument();
    doc.labelPage.width = 60;
    doc.labelPage.height = 40;
  }
  // Rectangles with these boxes, selected in this order (1-based indices).
  void rectangles(std::initializer_list<Box> boxes) {
    for (const Box& b : boxes) doc.objectList.push_back(boxEntry(ObjectType::Rectangle, b));
  }
  Box box(int index) const {
    const auto& p = doc.objectList[size_t(index - 1)].object.points;
    return {p[0].x, p[0].y, p[1].x, p[1].y};
  }
  void expectBox(int index, Box expected) const {
    const Box b = box(index);
    EXPECT_FLOAT_EQ(b.x1, expected.x1) << "object " << index;
    EXPECT_FLOAT_EQ(b.y1, expected.y1) << "object " << index;
    EXPECT_FLOAT_EQ(b.x2, expected.x2) << "object " << index;
    EXPECT_FLOAT_EQ(b.y2, expected.y2) << "object " << index;
  }
};

const Operation kAlignLeft = [](editor::CanvasEditor& e) { return e.alignLeft(); };
const Operation kAlignRight = [](editor::CanvasEditor& e) { return e.alignRight(); };
const Operation kAlignTop = [](editor::CanvasEditor& e) { return e.alignTop(); };
const Operation kAlignBottom = [](editor::CanvasEditor& e) { return e.alignBottom(); };
const Operation kCentreAcross = [](editor::CanvasEditor& e) { return e.centreHorizontallyOnReference(); };
const Operation kCentreDown = [](editor::CanvasEditor& e) { return e.centreVerticallyOnReference(); };

struct ReferenceCase {
  const char* name;
  Operation run;
  Box moved;  // object 1 afterwards; object 2 is the reference
};

// Object 1: 20 x 10 mm at (10, 5) mm; the reference: 50 x 20 mm at (100, 30) mm.
const ReferenceCase kReferenceCases[] = {
    {"left", kAlignLeft, {10000, 500, 12000, 1500}},
    {"right", kAlignRight, {13000, 500, 15000, 1500}},
    {"top", kAlignTop, {1000, 3000, 3000, 4000}},
    {"bottom", kAlignBottom, {1000, 4000, 3000, 5000}},
    // A 20 mm wide box centred on a 50 mm wide reference at 100 mm: 115 to 135 mm.
    {"centres across", kCentreAcross, {11500, 500, 13500, 1500}},
    {"centres down", kCentreDown, {1000, 3500, 3000, 4500}},
};

TEST_F(AlignToolsTest, OnTheReferenceOnlyTheOthersMove) {
  for (const ReferenceCase& c : kReferenceCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rectangles({{1000, 500, 3000, 1500}, {10000, 3000, 15000, 5000}});
    doc.selection = {1, 2};
    EXPECT_EQ(c.run(editor), 1);
    expectBox(1, c.moved);
    expectBox(2, {10000, 3000, 15000, 5000});
    EXPECT_EQ(views.redraws, 1);
    EXPECT_EQ(views.snapshots, 0) << "the caller records the step";
  }
}

TEST_F(AlignToolsTest, TheReferenceIsTheLastSelected) {
  rectangles({{1000, 500, 3000, 1500}, {10000, 3000, 15000, 5000}});
  doc.selection = {2, 1};
  EXPECT_EQ(editor.alignLeft(), 1);
  expectBox(2, {1000, 3000, 6000, 5000});
  expectBox(1, {1000, 500, 3000, 1500});
}

TEST_F(AlignToolsTest, RefusalsChangeNothing) {
  const Operation all[] = {kAlignLeft, kAlignRight, kAlignTop, kAlignBottom, kCentreAcross, kCentreDown};
  for (const Operation& run : all) {
    SetUp();
    rectangles({{1000, 500, 3000, 1500}, {10000, 3000, 15000, 5000}});
    // One current object is no multi-selection.
    doc.currentObject = 1;
    EXPECT_EQ(run(editor), 0);
    // A locked member refuses the whole command, the reference too.
    doc.currentObject = 0;
    doc.selection = {1, 2};
    doc.objectList[1].locked = 1;
    EXPECT_EQ(run(editor), 0);
    expectBox(1, {1000, 500, 3000, 1500});
    EXPECT_EQ(views.redraws, 0);
  }
}

TEST_F(AlignToolsTest, LinesPolygonsAndCaptionedCodes) {
  // A line drawn from the upper right to the lower left: its left end is
  // its second point.
  doc.objectList.push_back(boxEntry(ObjectType::Line, {5000, 1000, 2000, 3000}));
  LayerEntry polygon = boxEntry(ObjectType::Polygon, {2000, 2000, 4000, 3000});
  polygon.object.polygon().vertices = {{2000, 2000}, {4000, 2500}, {3000, 3000}};
  doc.objectList.push_back(polygon);
  LayerEntry code = boxEntry(ObjectType::Code2D, {3000, 1000, 4000, 2000});
  // The caption to the left of the symbol: the outer box starts 500 further left.
  code.object.code2d().textSettings.show = 1;
  code.object.code2d().outerBox = {{2500, 1000}, {4000, 2000}, {}};
  doc.objectList.push_back(code);
  rectangles({{1000, 4000, 6000, 5000}});
  doc.selection = {1, 2, 3, 4};
  EXPECT_EQ(editor.alignLeft(), 1);
  expectBox(1, {4000, 1000, 1000, 3000});
  expectBox(2, {1000, 2000, 3000, 3000});
  const auto& v = doc.objectList[1].object.polygon().vertices;
  EXPECT_EQ(v[1], (DocPoint{3000, 2500})) << "every vertex moves with the box";
  // The caption's left edge lands on the reference's, the symbol keeps its distance.
  expectBox(3, {1500, 1000, 2500, 2000});
}

TEST_F(AlignToolsTest, OnThePage) {
  struct Row {
    const char* name;
    Operation run;
    Box moved;
  } rows[] = {
      // On a 60 mm wide label a 20 mm wide object centred across: 2000 to 4000.
      {"centre across",
       [](editor::CanvasEditor& e) { return e.centreOnPageHorizontally(); },
       {2000, 500, 4000, 1500}},
      {"centre down",
       [](editor::CanvasEditor& e) { return e.centreOnPageVertically(); },
       {1000, 1500, 3000, 2500}},
      {"left", [](editor::CanvasEditor& e) { return e.alignToPageLeft(); }, {0, 500, 2000, 1500}},
      {"right", [](editor::CanvasEditor& e) { return e.alignToPageRight(); }, {4000, 500, 6000, 1500}},
      {"top", [](editor::CanvasEditor& e) { return e.alignToPageTop(); }, {1000, 0, 3000, 1000}},
      {"bottom", [](editor::CanvasEditor& e) { return e.alignToPageBottom(); }, {1000, 3000, 3000, 4000}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    rectangles({{1000, 500, 3000, 1500}});
    doc.currentObject = 1;
    EXPECT_EQ(row.run(editor), 1);
    expectBox(1, row.moved);
    doc.objectList[0].locked = 1;
    EXPECT_EQ(row.run(editor), 0) << "a locked object stays";
    expectBox(1, row.moved);
  }
}

TEST_F(AlignToolsTest, OnThePageASelectionMovesAsOneBlock) {
  rectangles({{1000, 500, 2000, 1500}, {2500, 1000, 3000, 2000}});
  doc.selection = {1, 2};
  EXPECT_EQ(editor.alignToPageRight(), 1);
  expectBox(1, {4000, 500, 5000, 1500});
  expectBox(2, {5500, 1000, 6000, 2000});
}

TEST_F(AlignToolsTest, OnThePageTheSelectedGuideMovesWhenNothingIsSelected) {
  doc.guideLines = {{1, 1234}, {0, 800}};
  editor.editing().selectedGuide = 1;
  EXPECT_EQ(editor.alignToPageRight(), 1);
  EXPECT_FLOAT_EQ(doc.guideLines[0].position, 6000);
  EXPECT_EQ(editor.alignToPageTop(), 0) << "a vertical guide has no top";
  editor.editing().selectedGuide = 2;
  EXPECT_EQ(editor.centreOnPageVertically(), 1);
  EXPECT_FLOAT_EQ(doc.guideLines[1].position, 2000);
  editor.editing().selectedGuide = 0;
  EXPECT_EQ(editor.alignToPageLeft(), 0);
}

TEST_F(AlignToolsTest, CentredInADraggedAreaWhicheverWayItWasDragged) {
  // Zoom 1 and no offset: a pixel is a canvas unit over the canvas scale.
  doc.zoomFactor = 1;
  const editor::ViewTransform view{1, 0, 0};
  const auto px = [&](double docX) {
    for (int p = 0; p < 4000; ++p)
      if (editor::canvasToDocumentX(view, editor::pixelsToCanvasX(p)) >= docX) return float(p);
    return 0.0f;
  };
  const float a = px(1000), b = px(5000);
  for (bool reversed : {false, true}) {
    SetUp();
    doc.zoomFactor = 1;
    rectangles({{0, 0, 1000, 400}});
    doc.currentObject = 1;
    const int result =
        reversed ? editor.centreInDraggedArea(b, b, a, a) : editor.centreInDraggedArea(a, a, b, b);
    EXPECT_EQ(result, 1);
    const Box moved = box(1);
    const double area1 = editor::canvasToDocumentX(view, editor::pixelsToCanvasX(int(a)));
    const double area2 = editor::canvasToDocumentX(view, editor::pixelsToCanvasX(int(b)));
    EXPECT_NEAR((moved.x1 + moved.x2) / 2, (area1 + area2) / 2, 0.01);
    EXPECT_NEAR(moved.x2 - moved.x1, 1000, 0.01) << "the size stays";
    EXPECT_EQ(views.snapshots, 1) << "the centring records itself";
  }
}

TEST_F(AlignToolsTest, DistributeLeavesEqualGaps) {
  // Three 10 mm wide boxes at 0, 15 and 50 mm: the gap is 1500 and the
  // middle box moves to 2500..3500, in whatever order they were selected.
  for (std::vector<std::int32_t> order : {std::vector<std::int32_t>{1, 2, 3}, {3, 1, 2}, {2, 3, 1}}) {
    SetUp();
    rectangles({{0, 0, 1000, 500}, {1500, 0, 2500, 500}, {5000, 0, 6000, 500}});
    doc.selection = order;
    EXPECT_EQ(editor.distributeHorizontally(), 1);
    expectBox(1, {0, 0, 1000, 500});
    expectBox(2, {2500, 0, 3500, 500});
    expectBox(3, {5000, 0, 6000, 500});
    EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{1, 2, 3})) << "the selection runs left to right";
  }
}

TEST_F(AlignToolsTest, DistributeDownMovesByWholeHundredths) {
  // Sizes 1000.9, 999.6 and 1000 sum to 2999 (truncated as they add up);
  // the span 0..5999 leaves a gap of 1500. The first bottom plus the gap
  // comes to 2500.9, the target 2500, and the middle top at 2000.4 moves by
  // trunc(2500 - 2000.4) = 499, to 2499.4.
  rectangles({{0, 0, 500, 1000.9f}, {0, 2000.4f, 500, 3000}, {0, 4999, 500, 5999}});
  doc.selection = {1, 2, 3};
  EXPECT_EQ(editor.distributeVertically(), 1);
  EXPECT_FLOAT_EQ(box(2).y1, 2499.4f);
  EXPECT_FLOAT_EQ(box(2).y2, 3499);
  expectBox(3, {0, 4999, 500, 5999});
}

TEST_F(AlignToolsTest, DistributeRefusesTwoObjectsAndLockedOnes) {
  rectangles({{0, 0, 1000, 500}, {1500, 0, 2500, 500}, {5000, 0, 6000, 500}});
  doc.selection = {3, 1};
  EXPECT_EQ(editor.distributeHorizontally(), 0);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{3, 1}));
  doc.selection = {3, 1, 2};
  doc.objectList[0].locked = 1;
  EXPECT_EQ(editor.distributeVertically(), 0);
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{3, 1, 2}));
}

TEST_F(AlignToolsTest, SameSizeKeepsTheFirstCorner) {
  struct Row {
    const char* name;
    Operation run;
    Box resized;
  } rows[] = {
      {"width", [](editor::CanvasEditor& e) { return e.makeSameWidth(); }, {1000, 1000, 6000, 2000}},
      {"height", [](editor::CanvasEditor& e) { return e.makeSameHeight(); }, {1000, 1000, 4000, 3000}},
      // 30 x 10 mm made the size of a 50 x 20 mm reference.
      {"size", [](editor::CanvasEditor& e) { return e.makeSameSize(); }, {1000, 1000, 6000, 3000}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    rectangles({{1000, 1000, 4000, 2000}, {0, 5000, 5000, 7000}});
    doc.selection = {1, 2};
    EXPECT_EQ(row.run(editor), 1);
    expectBox(1, row.resized);
    expectBox(2, {0, 5000, 5000, 7000});
  }
}

TEST_F(AlignToolsTest, SameSizeScalesPolygonsAndRelaysTexts) {
  LayerEntry polygon = boxEntry(ObjectType::Polygon, {1000, 1000, 3000, 2000});
  polygon.object.polygon().vertices = {{1000, 1000}, {3000, 1500}, {2000, 2000}};
  doc.objectList.push_back(polygon);
  doc.objectList.push_back(boxEntry(ObjectType::Text, {0, 3000, 1000, 3500}));
  rectangles({{0, 5000, 4000, 6000}});
  doc.selection = {1, 2, 3};
  EXPECT_EQ(editor.makeSameWidth(), 1);
  EXPECT_EQ(doc.objectList[0].object.polygon().vertices[1], (DocPoint{5000, 1500}));
  expectBox(2, {0, 3000, 4000, 3500});
  EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "relayout 2"), views.calls.end());
}

TEST_F(AlignToolsTest, SameSizeRefusals) {
  const Operation all[] = {[](editor::CanvasEditor& e) { return e.makeSameWidth(); },
                           [](editor::CanvasEditor& e) { return e.makeSameHeight(); },
                           [](editor::CanvasEditor& e) { return e.makeSameSize(); }};
  for (const Operation& run : all) {
    // A two-dimensional code anywhere, the reference too.
    SetUp();
    rectangles({{1000, 1000, 4000, 2000}});
    doc.objectList.push_back(boxEntry(ObjectType::Code2D, {0, 0, 1000, 1000}));
    doc.selection = {1, 2};
    EXPECT_EQ(run(editor), 0);
    // A reference without extent would leave objects of no size.
    SetUp();
    rectangles({{1000, 1000, 4000, 2000}, {500, 500, 500, 500}});
    doc.selection = {1, 2};
    EXPECT_EQ(run(editor), 0);
    expectBox(1, {1000, 1000, 4000, 2000});
    // A single object.
    doc.selection = {};
    doc.currentObject = 1;
    EXPECT_EQ(run(editor), 0);
    EXPECT_EQ(views.redraws, 0);
  }
}

}  // namespace
}  // namespace qb::editortest
