#include "render/curve_smoothing.h"

#include <gtest/gtest.h>

namespace qb::render {
namespace {

TEST(CurveSmoothing, PointCountsAndFixedEnds) {
  const std::vector<CurvePoint> three = {{0, 0}, {100, 200}, {200, 0}};
  struct Row {
    int line;
    size_t points;
    double roughness;
    size_t expected;
  } rows[] = {
      {__LINE__, 1, 4, 0},        // nothing to draw
      {__LINE__, 2, 4, 2},        // a straight line, no smoothing
      {__LINE__, 3, 250, 6},      // no pass: the repeated control points
      {__LINE__, 3, 4, 6 + 50},   // 50 passes, one point more each
      {__LINE__, 3, 1, 6 + 200},  // 200 passes
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const std::span<const CurvePoint> in(three.data(), r.points);
    const std::vector<CurvePoint> out = smoothedCurve(in, r.roughness);
    ASSERT_EQ(out.size(), r.expected);
    if (out.empty()) continue;
    EXPECT_EQ(out.front().x, in.front().x);
    EXPECT_EQ(out.front().y, in.front().y);
    EXPECT_EQ(out.back().x, in.back().x);
    EXPECT_EQ(out.back().y, in.back().y);
  }
}

TEST(CurveSmoothing, SmoothedCurveStaysInsideItsControlPolygon) {
  const std::vector<CurvePoint> three = {{0, 0}, {100, 200}, {200, 0}};
  const std::vector<CurvePoint> out = smoothedCurve(three, 4);
  double lowest = 0;
  for (const CurvePoint& p : out) lowest = std::max(lowest, p.y);
  EXPECT_GT(lowest, 50);
  EXPECT_LT(lowest, 200);
}

}  // namespace
}  // namespace qb::render
