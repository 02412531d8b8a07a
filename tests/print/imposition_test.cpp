// Step and repeat on the design page: which copies a run appends, in what
// order and where, what it does to the selection and to the block's start,
// the crop marks around the block and the rules of the window's number
// boxes.
#include "print/layout/imposition.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"
#include "print/layout/imposition_boxes.h"
#include "support/fixture_objects.h"

namespace qb::print {
namespace {

using document::DocPoint;
using document::LabelDocument;
using document::LayerEntry;

// fixtureDocument(): one object of each type, in type order.
constexpr int kRectangle = 3;
constexpr int kPicture = 7;
constexpr int kCurve = 11;
constexpr int kPolygon = 12;
constexpr int kCode = 13;
constexpr size_t kFixtureObjects = 13;

LabelDocument withCurrent(int index) {
  LabelDocument doc = editortest::fixtureDocument();
  doc.currentObject = index;
  return doc;
}

BlockBox boxOf(const LayerEntry& e) {
  const auto& p = e.object.points;
  return {p[0].x, p[0].y, p[1].x, p[1].y};
}

ImpositionRun grid(int columns, int rows, float hgap, float vgap, const char* left, const char* top) {
  ImpositionRun run;
  run.columns = columns;
  run.rows = rows;
  run.horizontalGap = hgap;
  run.verticalGap = vgap;
  run.left = left;
  run.top = top;
  return run;
}

std::vector<LayerEntry> appended(const LabelDocument& doc, size_t from = kFixtureObjects) {
  return {doc.objectList.begin() + std::ptrdiff_t(from), doc.objectList.end()};
}

TEST(PrintImposition, SingleObjectCopiesCellByCellColumnsOutside) {
  // The rectangle (100, 200)-(2100, 1200): cells of 2000 × 1000.
  struct Row {
    int line;
    int columns, rows;
    float hgap, vgap;                                // mm
    std::vector<std::pair<double, double>> offsets;  // of each copy, in order
  } rows[] = {
      {__LINE__, 3, 2, 2.0f, 3.0f, {{0, 1300}, {2200, 0}, {2200, 1300}, {4400, 0}, {4400, 1300}}},
      {__LINE__, 1, 3, 0.0f, -0.5f, {{0, 950}, {0, 1900}}},
      {__LINE__, 2, 1, 1.5f, 0.0f, {{2150, 0}}},
      {__LINE__, 1, 1, 2.0f, 2.0f, {}},
      {__LINE__, 0, 4, 2.0f, 2.0f, {}},
      {__LINE__, 3, -2, 2.0f, 2.0f, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    LabelDocument doc = withCurrent(kRectangle);
    const LayerEntry source = doc.objectList[kRectangle - 1];
    const ImpositionStart start = startImposition(doc.objectList, boxOf(source));
    EXPECT_EQ(start.cellWidth, 2000);
    EXPECT_EQ(start.cellHeight, 1000);
    replicateSelection(doc, start, grid(row.columns, row.rows, row.hgap, row.vgap, "1.00", "2.00"));
    // The list as found, then the copies; no crop marks were asked for.
    ASSERT_EQ(doc.objectList.size(), kFixtureObjects + row.offsets.size());
    EXPECT_EQ(std::vector<LayerEntry>(doc.objectList.begin(), doc.objectList.begin() + kFixtureObjects),
              start.savedList);
    std::set<std::string> names;
    for (const LayerEntry& e : doc.objectList) names.insert(e.name);
    EXPECT_EQ(names.size(), doc.objectList.size()) << "every copy is named anew";
    const std::vector<LayerEntry> copies = appended(doc);
    for (size_t k = 0; k < copies.size(); ++k) {
      SCOPED_TRACE(k);
      LayerEntry expected = source;
      expected.name = copies[k].name;
      for (DocPoint& p : expected.object.points)
        p = {float(p.x + row.offsets[k].first), float(p.y + row.offsets[k].second)};
      EXPECT_EQ(copies[k], expected);
    }
    EXPECT_EQ(doc.currentObject, kRectangle);
  }
}

TEST(PrintImposition, MultiSelectionKeepsStackingOrderInEveryCellAndItsOwnOrder) {
  LabelDocument doc = editortest::fixtureDocument();
  doc.selection = {kPolygon, kRectangle};
  // The polygon (0, 0)-(1000, 1000) and the rectangle give a block of 2100 × 1200.
  const ImpositionStart start = startImposition(doc.objectList, {0, 0, 2100, 1200});
  replicateSelection(doc, start, grid(2, 2, 1.0f, 0.0f, "0.00", "0.00"));
  const std::vector<LayerEntry> copies = appended(doc);
  ASSERT_EQ(copies.size(), 6u);
  const std::pair<double, double> cells[] = {{0, 1200}, {2200, 0}, {2200, 1200}};
  for (size_t cell = 0; cell < 3; ++cell) {
    SCOPED_TRACE(cell);
    const auto [dx, dy] = cells[cell];
    const LayerEntry& rectangle = copies[2 * cell];
    const LayerEntry& polygon = copies[2 * cell + 1];
    EXPECT_EQ(rectangle.object.objectType(), document::ObjectType::Rectangle);
    EXPECT_EQ(rectangle.object.points[0], (DocPoint{float(100 + dx), float(200 + dy)}));
    ASSERT_EQ(polygon.object.objectType(), document::ObjectType::Polygon);
    EXPECT_EQ(polygon.object.points[1], (DocPoint{float(1000 + dx), float(1000 + dy)}));
    // The vertices go with the corners.
    EXPECT_EQ(
        polygon.object.polygon().vertices,
        (std::vector<DocPoint>{
            {float(dx), float(dy)}, {float(1000 + dx), float(dy)}, {float(500 + dx), float(1000 + dy)}}));
  }
  EXPECT_EQ(doc.selection, (std::vector<std::int32_t>{kPolygon, kRectangle}));
  EXPECT_EQ(doc.currentObject, 0);
}

TEST(PrintImposition, CopiesKeepFlagsAliasPasswordAndCurvePoints) {
  LabelDocument doc = withCurrent(kCurve);
  LayerEntry& curve = doc.objectList[kCurve - 1];
  curve.locked = 1;
  curve.hidden = 1;
  curve.nonPrinting = 1;
  curve.lockPassword = "secret";
  curve.object.alias = "edge";
  const LayerEntry source = curve;
  const ImpositionStart start = startImposition(doc.objectList, boxOf(source));
  replicateSelection(doc, start, grid(2, 1, 0.0f, 0.0f, "0.00", "0.00"));
  ASSERT_EQ(appended(doc).size(), 1u);
  const LayerEntry& copy = doc.objectList.back();
  EXPECT_NE(copy.name, source.name);
  EXPECT_EQ(copy.locked, 1);
  EXPECT_EQ(copy.hidden, 1);
  EXPECT_EQ(copy.nonPrinting, 1);
  EXPECT_EQ(copy.lockPassword, "secret");
  EXPECT_EQ(copy.object.alias, "edge");
  EXPECT_EQ(copy.object.curve().points,
            (std::vector<DocPoint>{{1000, 0}, {1500, 1000}, {2000, 0}, {2500, 800}}));
}

TEST(PrintImposition, EveryRunStartsAgainFromTheListFound) {
  LabelDocument doc = withCurrent(kRectangle);
  const ImpositionStart start = startImposition(doc.objectList, boxOf(doc.objectList[kRectangle - 1]));
  ImpositionRun run = grid(4, 1, 0.0f, 0.0f, "1.00", "2.00");
  run.marks.style = CropMarkStyle::Inside;
  replicateSelection(doc, start, run);
  // Copies abutting: no gap holds the bleeds, so no dotted marks.
  ASSERT_EQ(doc.objectList.size(), kFixtureObjects + 3 + 8 + 16 + 4);
  run.columns = 2;
  run.marks.style = CropMarkStyle::None;
  replicateSelection(doc, start, run);
  EXPECT_EQ(doc.objectList.size(), kFixtureObjects + 1);
  run.columns = 1;
  replicateSelection(doc, start, run);
  EXPECT_EQ(doc.objectList, start.savedList);
}

TEST(PrintImposition, TypedStartMovesTheBlockBeforeTheCopies) {
  struct Row {
    int line;
    int current;   // 0: the polygon and the rectangle selected
    float firstX;  // the object's left as it lies (the rectangle's)
    const char *left, *top;
    DocPoint rectangleCorner;  // after the run
    DocPoint polygonVertex;    // its first vertex after the run
  } rows[] = {
      // The typed start puts the object's first corner there.
      {__LINE__, kRectangle, 100, "12.00", "2.00", {1200, 200}, {0, 0}},
      // Whole millimetres equal to the kept start: nothing moves, even off
      // by a fraction of a hundredth.
      {__LINE__, kRectangle, 1200.4f, "12.00", "2.00", {1200.4f, 200}, {0, 0}},
      // The start as shown (a corner drawn with the mouse lies off the two
      // decimals): nothing moves.
      {__LINE__, kRectangle, 1003.0002f, "10.03", "2.00", {1003.0002f, 200}, {0, 0}},
      {__LINE__, kRectangle, 1003.0002f, "10.04", "2.00", {1004, 200}, {0, 0}},
      // A multi-selection moves by the offset from the kept start.
      {__LINE__, 0, 100, "5.00", "1.00", {600, 300}, {500, 100}},
      {__LINE__, 0, 100, "0.00", "0.00", {100, 200}, {0, 0}},
      {__LINE__, kPolygon, 100, "3.00", "-4.00", {100, 200}, {300, -400}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    LabelDocument doc = withCurrent(row.current);
    doc.objectList[kRectangle - 1].object.points[0].x = row.firstX;
    if (row.current == 0) doc.selection = {kRectangle, kPolygon};
    const BlockBox box =
        row.current == 0 ? BlockBox{0, 0, 2100, 1200} : boxOf(doc.objectList[row.current - 1]);
    const ImpositionStart start = startImposition(doc.objectList, box);
    replicateSelection(doc, start, grid(2, 1, 0.0f, 0.0f, row.left, row.top));
    EXPECT_EQ(doc.objectList[kRectangle - 1].object.points[0], row.rectangleCorner);
    EXPECT_EQ(doc.objectList[kPolygon - 1].object.polygon().vertices[0], row.polygonVertex);
    // The copies follow the moved objects.
    const int copied = row.current == 0 ? kRectangle : row.current;
    EXPECT_EQ(appended(doc).front().object.points[1].y, doc.objectList[copied - 1].object.points[1].y);
  }
}

TEST(PrintImposition, CodeShowingItsTextIsPlacedByItsDrawnBox) {
  LabelDocument doc = withCurrent(kCode);
  document::Code2DSettings& code = doc.objectList[kCode - 1].object.code2d();
  code.textSettings.show = 1;
  // Drawn with its text below: the box (900, 950)-(2100, 2300) on a canvas
  // whose origin and scroll lie 5 mm and 7 mm off the label.
  code.outerBox = {{1400, 1650}, {2600, 3000}, {1200, 300}};
  ImpositionRun run = grid(1, 2, 0.0f, 0.0f, "20.00", "30.00");
  run.originX = 5.0;
  run.originY = 7.0;
  const ImpositionStart start = startImposition(doc.objectList, {900, 950, 2100, 2300});
  EXPECT_EQ(start.cellHeight, 1350);
  replicateSelection(doc, start, run);
  // The drawn box's corner lands on (2000, 3000): the code's own corner 100 and 50 further.
  EXPECT_EQ(doc.objectList[kCode - 1].object.points[0], (DocPoint{2100, 3050}));
  EXPECT_EQ(doc.objectList.back().object.points[0], (DocPoint{2100, 3050 + 1350}));
  // The same code with its text hidden is placed by its corners.
  doc = withCurrent(kCode);
  replicateSelection(doc, startImposition(doc.objectList, boxOf(doc.objectList[kCode - 1])), run);
  EXPECT_EQ(doc.objectList[kCode - 1].object.points[0], (DocPoint{2000, 3000}));
}

TEST(PrintImposition, CopyCountForTheBound) {
  LabelDocument single = withCurrent(kPicture);
  LabelDocument several = editortest::fixtureDocument();
  several.selection = {kPicture, kRectangle, kCurve};
  struct Row {
    int line;
    const LabelDocument* doc;
    int columns, rows;
    std::int64_t copies;
  } rows[] = {
      {__LINE__, &single, 3, 2, 5},
      {__LINE__, &several, 3, 2, 15},
      {__LINE__, &single, 1, 1, 0},
      {__LINE__, &several, 0, 9, 0},
      {__LINE__, &single, 1000, 1000, 999999},
      {__LINE__, &several, 2147483647, 2147483647, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(impositionCopyCount(*row.doc, row.columns, row.rows), row.copies);
  }
  EXPECT_GT(impositionCopyCount(single, 1000, 1000), kMostImpositionCopies);
}

// A data source among what is imposed is the label's once: a selection of
// a rectangle and the source copies only the rectangle, the source alone
// copies nothing.
TEST(PrintImposition, DataSourcesAreNotCopiedIntoTheCells) {
  constexpr int kDataSource = 9;
  LabelDocument several = editortest::fixtureDocument();
  ASSERT_EQ(several.objectList[kDataSource - 1].object.objectType(), document::ObjectType::DataSource);
  several.selection = {kRectangle, kDataSource};
  LabelDocument source = withCurrent(kDataSource);
  EXPECT_EQ(impositionCopyCount(several, 2, 2), 3);
  EXPECT_EQ(impositionCopyCount(source, 2, 2), 0);
  const ImpositionStart start = startImposition(several.objectList, {100, 200, 2100, 1200});
  replicateSelection(several, start, grid(2, 2, 0.0f, 0.0f, "1.00", "2.00"));
  for (const LayerEntry& copy : appended(several))
    EXPECT_EQ(copy.object.objectType(), document::ObjectType::Rectangle);
  EXPECT_EQ(appended(several).size(), 3u);
}

// The block a run lays out against the label: its size from the cells and
// gaps, off the label when any edge passes the label's, on it at the edge.
TEST(PrintImposition, BlockAgainstTheLabel) {
  LabelDocument doc = withCurrent(kRectangle);
  doc.labelPage.width = 100.0f;
  doc.labelPage.height = 70.0f;
  // Cells of 91 × 61 mm.
  const ImpositionStart start = startImposition(doc.objectList, {400, 400, 9500, 6500});
  struct Row {
    int line;
    ImpositionRun run;
    double width, height;
    bool off;
  } rows[] = {
      {__LINE__, grid(1, 1, 0, 0, "4.00", "4.00"), 9100, 6100, false},
      {__LINE__, grid(2, 2, 1, 0, "4.00", "4.00"), 18300, 12200, true},
      {__LINE__, grid(1, 1, 0, 0, "9.00", "9.00"), 9100, 6100, false},  // to the edge exactly
      {__LINE__, grid(1, 1, 0, 0, "9.01", "4.00"), 9100, 6100, true},
      {__LINE__, grid(1, 1, 0, 0, "-1.00", "4.00"), 9100, 6100, true},
      {__LINE__, grid(0, 0, 0, 0, "4.00", "4.00"), 9100, 6100, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const ImposedExtent e = imposedExtent(doc, start, r.run);
    EXPECT_NEAR(e.right - e.left, r.width, 0.5);
    EXPECT_NEAR(e.bottom - e.top, r.height, 0.5);
    EXPECT_EQ(e.offLabel, r.off);
  }
}

// The block of the crop-mark listings: cells of 30 × 15 mm from (10, 20) mm.
LabelDocument markFixture() {
  LabelDocument doc = withCurrent(kRectangle);
  doc.objectList[kRectangle - 1].object.points = {DocPoint{1000, 2000}, DocPoint{4000, 3500}};
  return doc;
}

struct Mark {
  float x1, y1, x2, y2;
  int pen;
  bool operator==(const Mark&) const = default;
};

std::vector<Mark> marksOf(const std::vector<LayerEntry>& entries) {
  std::vector<Mark> marks;
  for (const LayerEntry& e : entries) {
    const auto& p = e.object.points;
    marks.push_back({p[0].x, p[0].y, p[1].x, p[1].y, e.object.line().penStyle});
  }
  return marks;
}

std::vector<LayerEntry> marksAfter2x2(CropMarkStyle style, float bleed) {
  LabelDocument doc = markFixture();
  const ImpositionStart start = startImposition(doc.objectList, boxOf(doc.objectList[kRectangle - 1]));
  ImpositionRun run = grid(2, 2, 2.0f, 3.0f, "10.00", "20.00");
  run.marks = {style, 5.0f, 0.2f, bleed};
  replicateSelection(doc, start, run);
  return appended(doc, kFixtureObjects + 3);
}

constexpr int S = 1;  // 直线
constexpr int D = 3;  // 点线

TEST(PrintCropMarks, InsideStyleListingOfTwoByTwo) {
  // Cells (1000, 2000)-(4000, 3500) and (4200, 3800)-(7200, 5300), marks
  // 5 mm long, bleed 1 mm laid around each cell: the marks point at the
  // cells' own edges and stand 1 mm off the block, never on a cell.
  const std::vector<Mark> expected = {
      // The corners of the block grown by the bleed.
      {900, 1400, 900, 1900, S},
      {400, 1900, 900, 1900, S},
      {900, 5400, 900, 5900, S},
      {400, 5400, 900, 5400, S},
      {7300, 1400, 7300, 1900, S},
      {7300, 1900, 7800, 1900, S},
      {7300, 5400, 7300, 5900, S},
      {7300, 5400, 7800, 5400, S},
      // Columns 1 and 2, above and below, at their edges.
      {1000, 1400, 1000, 1900, S},
      {4000, 1400, 4000, 1900, S},
      {1000, 5400, 1000, 5900, S},
      {4000, 5400, 4000, 5900, S},
      {4200, 1400, 4200, 1900, S},
      {7200, 1400, 7200, 1900, S},
      {4200, 5400, 4200, 5900, S},
      {7200, 5400, 7200, 5900, S},
      // Rows 1 and 2, left and right.
      {400, 2000, 900, 2000, S},
      {400, 3500, 900, 3500, S},
      {7300, 2000, 7800, 2000, S},
      {7300, 3500, 7800, 3500, S},
      {400, 3800, 900, 3800, S},
      {400, 5300, 900, 5300, S},
      {7300, 3800, 7800, 3800, S},
      {7300, 5300, 7800, 5300, S},
      // The middle of the column gap (2 mm: both bleeds), then of the row
      // gap, dotted.
      {4100, 1400, 4100, 1900, D},
      {4100, 5400, 4100, 5900, D},
      {400, 3650, 900, 3650, D},
      {7300, 3650, 7800, 3650, D},
  };
  const std::vector<LayerEntry> marks = marksAfter2x2(CropMarkStyle::Inside, 1.0f);
  EXPECT_EQ(marksOf(marks), expected);
  for (const LayerEntry& e : marks) {
    EXPECT_EQ(e.name, "");
    EXPECT_EQ(e.object.alias, "");
    EXPECT_EQ(e.locked + e.hidden + e.nonPrinting, 0);
    EXPECT_EQ(e.object.objectType(), document::ObjectType::Line);
    EXPECT_FLOAT_EQ(e.object.line().width, 0.2f);
    EXPECT_EQ(e.object.line().colour, 0);
    EXPECT_EQ(e.object.line().startArrow + e.object.line().endArrow + e.object.line().arrowSize, 0);
  }
}

TEST(PrintCropMarks, OutsideStyleListingOfTwoByTwo) {
  // Bleed 3 mm: neither gap (2 mm, 3 mm) is wider, so no dotted mark.
  const std::vector<Mark> expected = {
      // Rows 1 and 2, left and right, set off by the bleed.
      {200, 2000, 700, 2000, S},
      {200, 3500, 700, 3500, S},
      {7500, 2000, 8000, 2000, S},
      {7500, 3500, 8000, 3500, S},
      {200, 3800, 700, 3800, S},
      {200, 5300, 700, 5300, S},
      {7500, 3800, 8000, 3800, S},
      {7500, 5300, 8000, 5300, S},
      // Columns 1 and 2, above and below.
      {1000, 1200, 1000, 1700, S},
      {4000, 1200, 4000, 1700, S},
      {1000, 5600, 1000, 6100, S},
      {4000, 5600, 4000, 6100, S},
      {4200, 1200, 4200, 1700, S},
      {7200, 1200, 7200, 1700, S},
      {4200, 5600, 4200, 6100, S},
      {7200, 5600, 7200, 6100, S},
  };
  EXPECT_EQ(marksOf(marksAfter2x2(CropMarkStyle::Outside, 3.0f)), expected);
}

TEST(PrintCropMarks, CountsByStyleGridGapAndBleed) {
  struct Row {
    int line;
    CropMarkStyle style;
    int columns, rows;
    float hgap, vgap, bleed;
    size_t marks;
  } rows[] = {
      {__LINE__, CropMarkStyle::None, 2, 2, 2, 3, 3, 0},
      {__LINE__, CropMarkStyle::Inside, 1, 1, 2, 3, 3, 16},
      // Dotted marks only at gaps that hold both cells' bleeds.
      {__LINE__, CropMarkStyle::Inside, 2, 2, 2, 2, 1, 28},
      {__LINE__, CropMarkStyle::Inside, 2, 2, 1.99f, 2, 1, 26},
      {__LINE__, CropMarkStyle::Inside, 2, 2, 0, 0, 1, 24},
      {__LINE__, CropMarkStyle::Inside, 2, 2, -1, 0, 1, 24},
      {__LINE__, CropMarkStyle::Outside, 2, 2, 0, 0, 3, 16},
      {__LINE__, CropMarkStyle::Outside, 3, 2, 4, 3, 3, 20 + 4},
      // Without a column the block still gets its corners and row marks.
      {__LINE__, CropMarkStyle::Inside, 0, 2, 2, 3, 1, 8 + 8 + 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    LabelDocument doc = markFixture();
    const ImpositionStart start = startImposition(doc.objectList, boxOf(doc.objectList[kRectangle - 1]));
    ImpositionRun run = grid(row.columns, row.rows, row.hgap, row.vgap, "10.00", "20.00");
    run.marks = {row.style, 5.0f, 0.1f, row.bleed};
    replicateSelection(doc, start, run);
    const size_t copies = size_t(impositionCopyCount(doc, row.columns, row.rows));
    EXPECT_EQ(doc.objectList.size(), kFixtureObjects + copies + row.marks);
  }
}

TEST(PrintImpositionBoxes, EnterFocusLossAndSpinnerRules) {
  using B = ImpositionBox;
  struct Row {
    int line;
    B box;
    std::string typed;  // GBK
    int direction;      // 0 Enter or leaving, else a spinner press
    const char* shown;
  } rows[] = {
      {__LINE__, B::Columns, "1", -1, "1"},  // 0 is refused
      {__LINE__, B::Columns, "0", 0, "0"},   // typed counts stay as typed
      {__LINE__, B::Columns, "3x", 0, "3x"},
      {__LINE__, B::Rows, "3.5", 1, "4"},
      {__LINE__, B::Rows, "-7", 1, "1"},
      {__LINE__, B::Columns, "2147483647", 1, "2147483647"},
      {__LINE__, B::MarkWidth, "0.10", -1, "0.10"},
      {__LINE__, B::MarkWidth, "0.50", -1, "0.40"},
      {__LINE__, B::MarkWidth, "0.05", 0, "0.10"},
      {__LINE__, B::Bleed, "0.5", 0, "1.00"},
      {__LINE__, B::Bleed, "0.999999999", 0, "1.00"},
      {__LINE__, B::MarkLength, "1", -1, "1.00"},
      {__LINE__, B::MarkLength, "7.255", 1, "8.26"},
      {__LINE__, B::HorizontalGap, "abc", 0, "0.00"},
      {__LINE__, B::HorizontalGap, "0", -1, "-1.00"},  // gaps may be negative
      {__LINE__, B::VerticalGap, "-0.004", 0, "0.00"},
      {__LINE__, B::Left, platform::gbk("１２.５"), 0, "12.50"},
      {__LINE__, B::Top, "3", 1, "4.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(impositionBoxText(row.box, row.typed, row.direction), row.shown);
  }
}

}  // namespace
}  // namespace qb::print
