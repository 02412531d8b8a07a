// The canvas geometry the editing shares with every renderer: transforms
// between pixels, canvas and document units, the smoothed curve, diamond
// vertices, point scaling, the hit tests of every shape and the handles of
// the current object at several zooms.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/geometry/canvas_coordinates.h"
#include "editor/geometry/handle_finding.h"
#include "editor/geometry/hit_tests.h"
#include "editor/geometry/shape_points.h"
#include "render/canvas/canvas_units.h"

namespace qb::editor {
namespace {

using document::ObjectType;
using render::CanvasConversion;

document::LayerEntry objectOf(ObjectType type, FloatPoint a, FloatPoint b) {
  document::LayerEntry e;
  e.object.setKind(type);
  e.object.points = {a, b};
  return e;
}

TEST(CanvasCoordinates, DocumentAndCanvasRoundTrip) {
  const ViewTransform actual{1.0f, 0, 0};
  PointList points = {{123.5f, -40.25f}};
  documentPointsToScreen(points, actual);
  EXPECT_EQ(points[0], (FloatPoint{123.5f, -40.25f}));
  canvasPointsToDocument(points, actual);
  EXPECT_EQ(points[0], (FloatPoint{123.5f, -40.25f}));

  const ViewTransform zoomed{2.0f, 10.0f, 20.0f};
  points = {{100, 50}};
  documentPointsToScreen(points, zoomed);
  EXPECT_EQ(points[0], (FloatPoint{2200, 4100}));
  canvasPointsToDocument(points, zoomed);
  EXPECT_EQ(points[0], (FloatPoint{100, 50}));
  EXPECT_EQ(documentPointsToScreenInts({{100, 50}, {-0.7f, 0}}, zoomed),
            (std::vector<std::int32_t>{2200, 4100, 1998, 4000}));
}

TEST(CanvasCoordinates, TruncationTowardZeroAndClampedMouse) {
  EXPECT_EQ(pointsToIntArray({{-2.7f, 2.7f}}), (std::vector<std::int32_t>{-2, 2}));
  // A pixel list converts without being changed; the document conversion replaces it.
  const PointList pixels = {{10.9f, 20.2f}};
  const PointList canvas = pixelPointsToCanvasUnits(pixels);
  EXPECT_EQ(pixels[0], (FloatPoint{10.9f, 20.2f}));
  EXPECT_EQ(canvas[0].x, float(render::convertCanvasUnits(10, CanvasConversion::PixelsToLogicalX)));
  PointList moved = pixels;
  screenPointsToDocument(moved, {2.0f, 1.0f, 0.0f});
  EXPECT_FLOAT_EQ(moved[0].x,
                  float(render::convertCanvasUnits(10, CanvasConversion::PixelsToLogicalX) / 2.0 - 100));
  // Far outside the canvas a position is clamped, never wrapped through 16 bits.
  EXPECT_EQ(clampMousePosition(-40000), -32767);
  EXPECT_EQ(clampMousePosition(70000), 32767);
  EXPECT_LT(pixelToDocumentPoint({}, -40000, 0).x, 0);
  EXPECT_GT(pixelToDocumentPoint({}, 70000, 0).x, 0);
  // A zoom that is not positive does not divide by zero.
  EXPECT_TRUE(std::isfinite(pixelToDocument({0.0f, 0, 0}, 100, 100).x));
}

TEST(CanvasCoordinates, Bounds) {
  EXPECT_EQ(pointBounds({{5, 7}}), (DragBox{5, 7, 5, 7}));
  EXPECT_EQ(pointBounds({{10, 0}, {0, 10}}), (DragBox{0, 0, 10, 10}));
  EXPECT_FALSE(pointBounds({}).has_value());
  const int x = render::convertCanvasUnits(3, CanvasConversion::PixelsToLogicalX);
  const int y = render::convertCanvasUnits(9, CanvasConversion::PixelsToLogicalY);
  EXPECT_EQ(polygonBoundsOnCanvas({{9.5f, 3}, {3.9f, 9}}),
            (DragBox{float(x), float(render::convertCanvasUnits(3, CanvasConversion::PixelsToLogicalY)),
                     float(render::convertCanvasUnits(9, CanvasConversion::PixelsToLogicalX)), float(y)}));
}

TEST(ShapePoints, SmoothedCurveOfThreePoints) {
  const PointList control = {{0, 0}, {100, 100}, {200, 0}};
  const PointList line = smoothCurve(control, 4);
  ASSERT_EQ(line.size(), 56u);
  EXPECT_EQ(line.front(), (FloatPoint{0, 0}));
  EXPECT_EQ(line.back(), (FloatPoint{200, 0}));
  const std::optional<DragBox> box = computeCurveBounds(control);  // roughness not given: 4
  ASSERT_TRUE(box);
  EXPECT_EQ(box->x1, 0);
  EXPECT_EQ(box->y1, 0);
  EXPECT_EQ(box->x2, 200);
  EXPECT_NEAR(box->y2, 42.415, 0.0005);

  struct Row {
    int line;
    int roughness;
    size_t points;
    DragBox bounds;
  } rows[] = {
      {__LINE__, 201, 6, {0, 0, 200, 100}},  // no pass: corners at the control points
      {__LINE__, 0, 6, {0, 0, 200, 100}},    // below 1: no pass either
      {__LINE__, 200, 7, {0, 0, 200, 100}},  // one pass
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(smoothCurve(control, r.roughness).size(), r.points);
    EXPECT_EQ(computeCurveBounds(control, r.roughness), r.bounds);
  }
  EXPECT_EQ(smoothCurve(control, 200),
            (PointList{{0, 0}, {50, 50}, {100, 100}, {100, 100}, {100, 100}, {150, 50}, {200, 0}}));
  // Two control points: a straight line and no bounds.
  EXPECT_FALSE(computeCurveBounds({{0, 0}, {10, 10}}).has_value());
}

TEST(ShapePoints, DiamondVerticesTruncateTowardZero) {
  EXPECT_EQ(computeDiamondVertices(0, 0, 101, 51),
            (std::array<std::int32_t, 8>{50, 0, 101, 25, 50, 51, 0, 25}));
  EXPECT_EQ(computeDiamondVertices(-101, -51, 0, 0),
            (std::array<std::int32_t, 8>{-50, -51, 0, -25, -50, 0, -101, -25}));
}

TEST(ShapePoints, ScalingAndMovingFollowTheBox) {
  document::LabelDocument doc;
  document::LayerEntry polygon = objectOf(ObjectType::Polygon, {100, 100}, {300, 200});
  polygon.object.polygon().vertices = {{200, 150}, {100, 100}};
  doc.objectList = {polygon, polygon};
  ASSERT_TRUE(scalePolygonPoints(doc, 1, {100, 100, 500, 400}));
  EXPECT_EQ(doc.objectList[0].object.polygon().vertices, (PointList{{300, 250}, {100, 100}}));
  EXPECT_EQ(doc.objectList[0].object.points[1], (FloatPoint{500, 400}));
  ASSERT_TRUE(movePolygonPoints(doc, 2, {150, 90, 350, 190}));
  EXPECT_EQ(doc.objectList[1].object.polygon().vertices[0], (FloatPoint{250, 140}));
  EXPECT_FALSE(scaleCurvePoints(doc, 1, {0, 0, 1, 1}));   // not a curve
  EXPECT_FALSE(movePolygonPoints(doc, 3, {0, 0, 1, 1}));  // no such object

  // A box without width or height scales nothing on that axis and yields no NaN.
  document::LayerEntry flat = objectOf(ObjectType::Curve, {100, 100}, {100, 300});
  flat.object.curve().points = {{100, 100}, {100, 200}, {100, 300}};
  doc.objectList = {flat};
  ASSERT_TRUE(scaleCurvePoints(doc, 1, {100, 100, 400, 500}));
  for (const FloatPoint& p : doc.objectList[0].object.curve().points) {
    EXPECT_EQ(p.x, 100);
    EXPECT_TRUE(std::isfinite(p.y));
  }
  EXPECT_EQ(doc.objectList[0].object.curve().points[2].y, 500);
}

TEST(HitTests, LineDistanceRule) {
  const FloatPoint a{0, 0}, b{1000, 0};
  struct Row {
    int line;
    int x, y;
    std::int32_t code;
  } rows[] = {
      {__LINE__, 500, 99, 99},        // hit, distance 99
      {__LINE__, 500, 100, 100},      // distance 100: no hit
      {__LINE__, -10, 0, kMissCode},  // on the extension, outside the circle
      {__LINE__, 5, 50, 50},          // near an end, inside the circle
      {__LINE__, 1, 50, kMissCode},   // 50 from the line, outside the circle
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(distanceToSegment(r.x, r.y, a, b), r.code);
  }
  EXPECT_EQ(distanceToSegment(50, 60, {0, 0}, {100, 0}), kMissCode);
  // Both ends on one point: only that point, with no division by zero.
  EXPECT_EQ(distanceToSegment(7, 7, {7, 7}, {7, 7}), 0);
  EXPECT_EQ(distanceToSegment(8, 7, {7, 7}, {7, 7}), kMissCode);
}

TEST(HitTests, ShapesAndTheirDegenerateBoxes) {
  struct Row {
    int line;
    ObjectType type;
    FloatPoint c1, c2;
    int x, y;
    bool hit;
  } rows[] = {
      {__LINE__, ObjectType::Circle, {0, 0}, {200, 100}, 100, 50, true},
      {__LINE__, ObjectType::Circle, {0, 0}, {200, 100}, 200, 50, true},
      {__LINE__, ObjectType::Circle, {0, 0}, {200, 100}, 201, 50, false},
      {__LINE__, ObjectType::Circle, {0, 0}, {200, 100}, 0, 0, false},
      {__LINE__, ObjectType::Circle, {0, 0}, {200, 1}, 100, 0, true},  // half height 0: its axis
      {__LINE__, ObjectType::Circle, {0, 0}, {200, 1}, 100, 3, false},
      {__LINE__, ObjectType::Circle, {5, 5}, {5, 5}, 5, 5, true},  // a point
      {__LINE__, ObjectType::Rectangle, {100, 100}, {0, 0}, 0, 0, true},
      {__LINE__, ObjectType::Rectangle, {100, 100}, {0, 0}, 100, 100, true},
      {__LINE__, ObjectType::Rectangle, {100, 100}, {0, 0}, 50, 100, true},
      {__LINE__, ObjectType::Rectangle, {100, 100}, {0, 0}, 101, 50, false},
      {__LINE__, ObjectType::Diamond, {0, 0}, {100, 100}, 50, 50, true},
      {__LINE__, ObjectType::Diamond, {0, 0}, {100, 100}, 5, 5, false},
      {__LINE__, ObjectType::Diamond, {0, 0}, {0, 100}, 0, 50, false},  // no width, no area
      {__LINE__, ObjectType::Text, {0, 0}, {0, 0}, 0, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(objectHitCode(objectOf(r.type, r.c1, r.c2).object, {r.x, r.y}, nullptr) < kHitLimit, r.hit);
  }
}

TEST(HitTests, PolygonsUseTheEvenOddRuleAndCurvesTheirPolyline) {
  // A five-pointed star drawn in one stroke: its centre is enclosed twice.
  const PointList star = {{0, -1000}, {588, 809}, {-951, -309}, {951, -309}, {-588, 809}};
  EXPECT_EQ(hitTestPolygon(0, 0, star), kMissCode);
  EXPECT_EQ(hitTestPolygon(0, -700, star), 0);
  EXPECT_EQ(hitTestPolygon(0, 0, {{0, 0}, {10, 10}}), kMissCode);  // fewer than 3 points
  const PointList curve = {{0, 0}, {100, 100}, {200, 0}};
  EXPECT_EQ(hitTestCurve(100, 42, curve), 0);
  EXPECT_EQ(hitTestCurve(100, 300, curve), kMissCode);
  EXPECT_EQ(hitTestCurve(100, 0, {{0, 0}, {200, 0}}), kMissCode);  // two points: never
}

TEST(HitTests, PointInObjectFromPixelsIgnoresFlags) {
  document::LabelDocument doc;
  document::LayerEntry box = objectOf(ObjectType::Rectangle, {0, 0}, {1000, 1000});
  box.locked = 1;
  box.hidden = 1;
  doc.objectList = {box};
  const ViewTransform view{1.0f, 0, 0};
  EXPECT_TRUE(isPointInObject(doc, view, 10, 10, 1));
  EXPECT_FALSE(isPointInObject(doc, view, 100, 100, 1));  // 100 pixels is about 26 mm
  EXPECT_FALSE(isPointInObject(doc, view, 10, 10, 2));    // no such object
  // Tolerances are document units: at zoom 2 a line is hit twice as many pixels away.
  doc.objectList = {objectOf(ObjectType::Line, {0, 0}, {10000, 0})};
  EXPECT_TRUE(
      isPointInObject(doc, {2.0f, 0, 0}, 200, 7, 1));  // 7 px = 185 units on the canvas, 92 on the label
  EXPECT_FALSE(isPointInObject(doc, {1.0f, 0, 0}, 200, 7, 1));
}

class HandleGrid : public ::testing::Test {
 protected:
  int at(int mx, int my, float zoom = 1.0f) {
    const HandleQuery q{doc, {zoom, 0, 0}, marked};
    return findHandleAtCanvasPoint(q, mx, my, grabbed);
  }
  void select(document::LayerEntry e) {
    doc.objectList = {e};
    doc.currentObject = 1;
    marked = DragBox{e.object.points[0].x, e.object.points[0].y, e.object.points[1].x, e.object.points[1].y};
  }
  document::LabelDocument doc;
  std::optional<DragBox> marked;
  int grabbed = -1;
};

TEST_F(HandleGrid, HandlesCentreAndInsideAtEveryZoom) {
  select(objectOf(ObjectType::Rectangle, {1000, 1000}, {3000, 2000}));
  struct Row {
    int line;
    int x, y, code;
  } rows[] = {
      {__LINE__, 760, 760, 1},   {__LINE__, 2000, 760, 2},  {__LINE__, 3240, 760, 3},
      {__LINE__, 760, 1500, 4},  {__LINE__, 760, 2240, 5},  {__LINE__, 3240, 1500, 6},
      {__LINE__, 3240, 2240, 7}, {__LINE__, 2000, 2240, 8}, {__LINE__, 2000, 1500, 9},
      {__LINE__, 900, 1500, 4},  {__LINE__, 900, 1200, -2}, {__LINE__, 700, 700, 1},
      {__LINE__, 600, 400, 0},   {__LINE__, 610, 610, 1},   {__LINE__, 609, 610, 0},
      {__LINE__, 760, 911, -2},
  };
  // The marks keep their size on the screen: the same canvas points answer
  // the same codes at every zoom.
  for (float zoom : {0.5f, 1.0f, 2.0f, 4.0f})
    for (const Row& r : rows) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) + " zoom " + std::to_string(zoom));
      EXPECT_EQ(at(r.x, r.y, zoom), r.code);
    }
}

TEST_F(HandleGrid, ZeroSizeBoxKeepsEveryHandle) {
  select(objectOf(ObjectType::Rectangle, {1000, 1000}, {1000, 1000}));
  EXPECT_EQ(at(880, 760), 1);
  EXPECT_EQ(at(1000, 760), 2);
  EXPECT_EQ(at(760, 1000), 4);
  EXPECT_EQ(at(1240, 1000), 6);
  EXPECT_EQ(at(1000, 1240), 8);
  EXPECT_EQ(at(1000, 1000), 9);  // the centre in the gap between them
}

TEST_F(HandleGrid, NothingWithoutASingleCurrentObject) {
  select(objectOf(ObjectType::Rectangle, {1000, 1000}, {3000, 2000}));
  doc.currentObject = 0;
  doc.selection = {1};
  EXPECT_EQ(at(760, 760), 0);
  doc.selection.clear();
  doc.currentObject = 5;  // beyond the list
  EXPECT_EQ(at(760, 760), 0);
  doc.currentObject = 1;
  marked.reset();  // no marks drawn yet
  EXPECT_EQ(at(760, 760), 0);
}

TEST_F(HandleGrid, LineEndsFollowTheLinesDirection) {
  struct Row {
    int line;
    FloatPoint first, second;
    int x, y, code, grabbed;
  } rows[] = {
      {__LINE__, {1000, 1000}, {1000, 3000}, 1000, 900, 2, 1},  // vertical, first end on top
      {__LINE__, {1000, 1000}, {1000, 3000}, 1000, 3100, 8, 0},
      {__LINE__, {1000, 3000}, {1000, 1000}, 1000, 3100, 2, 1},  // first end below
      {__LINE__, {3000, 1000}, {1000, 3000}, 3100, 900, 3, 1},   // first end upper right
      {__LINE__, {3000, 1000}, {1000, 3000}, 900, 3100, 5, 0},
      {__LINE__, {1000, 1000}, {3000, 3000}, 900, 900, 1, 1},  // first end upper left
      {__LINE__, {1000, 1000}, {3000, 3000}, 3100, 3100, 7, 0},
      {__LINE__, {1000, 1000}, {3000, 1000}, 900, 1000, 4, 1},  // horizontal
      {__LINE__, {1000, 1000}, {3000, 1000}, 3100, 1000, 6, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    select(objectOf(ObjectType::Line, r.first, r.second));
    grabbed = -1;
    EXPECT_EQ(at(r.x, r.y), r.code);
    EXPECT_EQ(grabbed, r.grabbed);
  }
}

TEST_F(HandleGrid, LineBodyIsMeasuredOnTheLabel) {
  select(objectOf(ObjectType::Line, {1000, 1000}, {5000, 1000}));
  EXPECT_EQ(at(3000, 1100), 12);  // 1 mm beside the middle
  EXPECT_EQ(at(1000, 1000), 12);  // an end point itself
  EXPECT_EQ(at(3000, 1175), 0);   // 1.75 mm at zoom 1
  // The body's reach is the label's: at zoom 2 it is twice as far on the
  // canvas, where the marks lie twice as far out too.
  marked = DragBox{2000, 2000, 10000, 2000};
  EXPECT_EQ(at(6000, 2250, 2.0f), 12);  // 250 canvas units: 1.25 mm of the label
  EXPECT_EQ(at(6000, 2350, 2.0f), 0);   // 1.75 mm of the label
}

TEST_F(HandleGrid, CircleInsideIsTheEllipseAndCodesIncludeTheirText) {
  select(objectOf(ObjectType::Circle, {1000, 1000}, {3000, 2000}));
  EXPECT_EQ(at(1150, 1150), 0);
  EXPECT_EQ(at(1500, 1500), -2);
  document::LayerEntry code = objectOf(ObjectType::Code2D, {1000, 1000}, {3000, 2000});
  code.object.code2d().textSettings.show = 1;
  code.object.code2d().outerBox = {{1000, 1000}, {3000, 2600}, {0, 0}};
  select(code);
  EXPECT_EQ(at(2000, 2840), 8);   // the bottom handles lie below the text
  EXPECT_EQ(at(2000, 2400), -2);  // on the text
  code.locked = 1;
  code.hidden = 1;
  select(code);
  EXPECT_EQ(at(760, 760), 1);  // flags play no part
}

}  // namespace
}  // namespace qb::editor
