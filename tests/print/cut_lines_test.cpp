#include "print/layout/cut_lines.h"

#include <gtest/gtest.h>

namespace qb::print {
namespace {

CutGrid workedExample() {
  CutGrid g;
  g.across = g.down = 2;
  g.gapX = g.gapY = 400;
  g.x0 = g.y0 = 1000;
  g.width = 5000;
  g.height = 3000;
  return g;
}

CutSegment seg(float x1, float y1, float x2, float y2, int pen) {
  return CutSegment{{CutPoint{x1, y1}, CutPoint{x2, y2}}, pen};
}

constexpr int S = kPenSolid;
constexpr int D = kPenDotted;

TEST(PrintCutLines, StyleOneWorkedExample) {
  const std::vector<CutSegment> expected = {
      seg(1000, 500, 1000, 1000, S),    seg(500, 1000, 1000, 1000, S),    seg(1000, 7400, 1000, 7900, S),
      seg(500, 7400, 1000, 7400, S),    seg(11400, 500, 11400, 1000, S),  seg(11400, 1000, 11900, 1000, S),
      seg(11400, 7400, 11400, 7900, S), seg(11400, 7400, 11900, 7400, S), seg(1200, 500, 1200, 1000, S),
      seg(5800, 500, 5800, 1000, S),    seg(1200, 7400, 1200, 7900, S),   seg(5800, 7400, 5800, 7900, S),
      seg(6600, 500, 6600, 1000, S),    seg(11200, 500, 11200, 1000, S),  seg(6600, 7400, 6600, 7900, S),
      seg(11200, 7400, 11200, 7900, S), seg(500, 1200, 1000, 1200, S),    seg(500, 3800, 1000, 3800, S),
      seg(11400, 1200, 11900, 1200, S), seg(11400, 3800, 11900, 3800, S), seg(500, 4600, 1000, 4600, S),
      seg(500, 7200, 1000, 7200, S),    seg(11400, 4600, 11900, 4600, S), seg(11400, 7200, 11900, 7200, S),
      seg(6200, 500, 6200, 1000, D),    seg(6200, 7400, 6200, 7900, D),   seg(500, 4200, 1000, 4200, D),
      seg(11400, 4200, 11900, 4200, D),
  };
  EXPECT_EQ(buildCutLines(workedExample(), 3, 500, 200), expected);
}

TEST(PrintCutLines, StyleTwoWorkedExample) {
  const std::vector<CutSegment> expected = {
      seg(300, 1000, 800, 1000, S),     seg(300, 4000, 800, 4000, S),     seg(11600, 1000, 12100, 1000, S),
      seg(11600, 4000, 12100, 4000, S), seg(300, 4400, 800, 4400, S),     seg(300, 7400, 800, 7400, S),
      seg(11600, 4400, 12100, 4400, S), seg(11600, 7400, 12100, 7400, S), seg(1000, 300, 1000, 800, S),
      seg(6000, 300, 6000, 800, S),     seg(1000, 7600, 1000, 8100, S),   seg(6000, 7600, 6000, 8100, S),
      seg(6400, 300, 6400, 800, S),     seg(11400, 300, 11400, 800, S),   seg(6400, 7600, 6400, 8100, S),
      seg(11400, 7600, 11400, 8100, S), seg(6200, 300, 6200, 800, D),     seg(6200, 7600, 6200, 8100, D),
      seg(300, 4200, 800, 4200, D),     seg(11600, 4200, 12100, 4200, D),
  };
  EXPECT_EQ(buildCutLines(workedExample(), 4, 500, 200), expected);
}

TEST(PrintCutLines, CountsByStyleGapAndBleed) {
  struct Row {
    int line;
    int style, across, down, gap;
    double bleed;
    size_t segments;
  };
  const Row rows[] = {
      {__LINE__, 0, 2, 2, 400, 200, 0},   {__LINE__, 1, 2, 2, 400, 200, 0},
      {__LINE__, 2, 2, 2, 400, 200, 0},   {__LINE__, 3, 1, 1, 400, 200, 16},
      {__LINE__, 4, 1, 1, 400, 200, 8},   {__LINE__, 3, 2, 2, 0, 200, 28},
      {__LINE__, 3, 2, 2, -100, 200, 24}, {__LINE__, 4, 2, 2, 200, 200, 16},
      {__LINE__, 4, 2, 2, 201, 200, 20},
  };
  for (const Row& row : rows) {
    CutGrid g = workedExample();
    g.across = row.across;
    g.down = row.down;
    g.gapX = g.gapY = row.gap;
    EXPECT_EQ(buildCutLines(g, row.style, 500, row.bleed).size(), row.segments) << "line " << row.line;
  }
}

TEST(PrintCutLines, MirroredGridStartsFromTheRightEdge) {
  PageLayout layout;
  layout.pageWidth = 2100;
  layout.pageHeight = 2970;
  layout.leftMargin = 10;
  layout.horizontalGap = 4;
  layout.labelWidth = 50;
  layout.labelHeight = 30;
  layout.mirror = 1;
  PageCount count;
  count.labelsAcross = 2;
  count.labelsDown = 1;
  EXPECT_DOUBLE_EQ(cutGridOf(layout, count).x0, 9600.0);
  layout.orientation = 1;
  EXPECT_DOUBLE_EQ(cutGridOf(layout, count).x0, 29700.0 - 11400.0);
}

}  // namespace
}  // namespace qb::print
