// The box of a one-line text: the edge that follows the text, a fitted
// font's inward move, the shift inside the area, the spread gap and the
// spread text's cover of its area.

#include "render/text_line_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

TextLinePlacement pixels(double x1, double y1, double x2, double y2) {
  TextLinePlacement p{x1, y1, x2, y2, {}, {}};
  p.place = [](double v, bool) { return static_cast<std::int32_t>(v); };
  p.length = [](double v) { return static_cast<std::int32_t>(v); };
  return p;
}

TEST(TextLineLayout, BoxAndGapByLockAlignmentAndRotation) {
  struct Row {
    int line;
    int rotation, alignment, lock;
    double width, area;
    int characters;
    std::size_t bytes;
    double offset;  // < 0: not fitted
    gdi::Rect box;
    std::int32_t gap;
  };
  // The stored box runs from (100, 50) to (300, 90) across, or to (140, 400)
  // for the texts along y.
  const Row rows[] = {
      {__LINE__, 0, 0, 0, 120, 0, 4, 4, -1, {100, 50, 220, 90}, 0},
      {__LINE__, 90, 0, 0, 120, 0, 4, 4, -1, {100, 50, 140, 170}, 0},
      // A fitted font: the edges across the text move inward by the offset.
      {__LINE__, 0, 0, 1, 150, 150, 4, 4, 5, {100, 55, 250, 85}, 0},
      {__LINE__, 270, 0, 1, 150, 150, 4, 4, 5, {105, 50, 135, 200}, 0},
      // A lock whose text fits sets only the far edge.
      {__LINE__, 0, 0, 2, 80, 150, 4, 4, -1, {100, 50, 180, 90}, 0},
      // A spread text in a box longer than it keeps the box, spreads its
      // characters over the area and covers the area.
      {__LINE__, 0, 3, 0, 120, 300, 4, 4, -1, {100, 50, 400, 90}, 60},
      {__LINE__, 180, 3, 0, 120, 150, 4, 4, -1, {100, 50, 300, 90}, 10},
      // One character spread is centred: one byte follows the text, a
      // two-byte character keeps the longer box.
      {__LINE__, 0, 3, 0, 20, 100, 1, 1, -1, {140, 50, 160, 90}, 0},
      {__LINE__, 0, 3, 0, 30, 100, 1, 2, -1, {135, 50, 335, 90}, 0},
      // A spread text wider than its area is centred back over it.
      {__LINE__, 0, 3, 0, 260, 200, 4, 4, -1, {70, 50, 330, 90}, 0},
      // Centre and end, the end moving a text wider than its area back.
      {__LINE__, 180, 1, 0, 100, 151, 4, 4, -1, {125, 50, 225, 90}, 0},
      {__LINE__, 0, 2, 0, 120, 100, 4, 4, -1, {80, 50, 200, 90}, 0},
      {__LINE__, 90, 2, 0, 120, 200, 4, 4, -1, {100, 130, 140, 250}, 0},
      // Any other lock leaves the stored box.
      {__LINE__, 0, 0, 7, 120, 0, 4, 4, -1, {100, 50, 300, 90}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const bool alongY = r.rotation == 90 || r.rotation == 270;
    TextLineRequest q;
    q.rotation = r.rotation;
    q.alignment = r.alignment;
    q.widthLock = r.lock;
    q.width = r.width;
    q.area = r.area;
    q.characters = r.characters;
    q.bytes = r.bytes;
    q.boxLength = alongY ? 350 : 200;
    if (r.offset >= 0) q.fitOffset = r.offset;
    const TextLineBox out = layoutTextLine(q, alongY ? pixels(100, 50, 140, 400) : pixels(100, 50, 300, 90));
    EXPECT_EQ(out.box, r.box) << out.box.left << "," << out.box.top << "," << out.box.right << ","
                              << out.box.bottom;
    EXPECT_EQ(out.gap, r.gap);
  }
}

TEST(TextLineLayout, TheFarEdgeIsPlacedFromTheCornerPlusTheWidth) {
  // On the printer the far edge is the placement of p1 + W, not the
  // placement of p1 plus the length of W: the two round differently.
  auto dots = [](double v) { return static_cast<std::int32_t>(std::lround(v * 300 / 2540)); };
  TextLinePlacement p{13, 0, 500, 500, {}, {}};
  p.place = [&](double v, bool) { return dots(v + 1000); };
  p.length = dots;
  TextLineRequest q;
  q.width = 13;
  const TextLineBox out = layoutTextLine(q, p);
  EXPECT_EQ(out.box.left, dots(1013));
  EXPECT_EQ(out.box.right, dots(1026));
  EXPECT_NE(out.box.right, dots(1013) + dots(13));
}

TEST(TextLineLayout, OnlyLocksOneAndTwoFitAndOnlyATextWiderThanTheArea) {
  struct Row {
    int line, lock;
    double width, area;
    bool fit;
  };
  const Row rows[] = {
      {__LINE__, 1, 100.0000002, 100, true},   {__LINE__, 2, 101, 100, true},
      {__LINE__, 1, 100.00000005, 100, false}, {__LINE__, 0, 500, 100, false},
      {__LINE__, 3, 500, 100, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(textNeedsFit(r.lock, r.width, r.area), r.fit);
  }
}

}  // namespace
}  // namespace qb::render
