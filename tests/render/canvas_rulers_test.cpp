// Ruler ticks: every millimetre with longer ticks at 5 and labels at 10
// above zoom 0.7, every 10 mm with labels at 50 from 0.7 down, labels in
// millimetres or centimetres, aligned with the label's origin.

#include <gtest/gtest.h>

#include "render/canvas/rulers.h"

namespace qb::render {
namespace {

struct Expect {
  int position, from;
  const char* label;  // null when not labelled
};

void expectTicks(const std::vector<RulerTick>& ticks, std::initializer_list<Expect> head) {
  ASSERT_GE(ticks.size(), head.size());
  size_t k = 0;
  for (const Expect& e : head) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ticks[k].position, e.position);
    EXPECT_EQ(ticks[k].from, e.from);
    EXPECT_EQ(ticks[k].labelled, e.label != nullptr);
    if (e.label) {
      EXPECT_EQ(ticks[k].label, e.label);
    }
    ++k;
  }
}

TEST(CanvasRulers, TicksAtZoomOne) {
  // Depth 600: t30 = 180, t60 = 360, t80 = 480. Offset 5 mm: position 0
  // is -5 mm, the label page's edge 500 units further.
  const auto ticks = rulerTicks(1.0, 5.0, 1500, 600, 1);
  EXPECT_EQ(ticks.size(), 15u);
  expectTicks(ticks, {{0, 360, nullptr},
                      {100, 480, nullptr},
                      {200, 480, nullptr},
                      {300, 480, nullptr},
                      {400, 480, nullptr},
                      {500, 180, "0"},
                      {600, 480, nullptr}});
  // Offsets are whole millimetres: 5.6 mm ticks as 5.
  EXPECT_EQ(rulerTicks(1.0, 5.6, 1500, 600, 1)[5].label, "0");
}

TEST(CanvasRulers, CoarseTicksAtZoomPointSevenAndBelow) {
  for (double zoom : {0.7, 0.5}) {
    SCOPED_TRACE(zoom);
    const int step = int(zoom * 100);
    const auto ticks = rulerTicks(zoom, 0.0, step * 120, 600, 1);
    // v = i - 1: ticks at 0, 10, ... 110 mm, labels at 0 and 50 and 100.
    ASSERT_EQ(ticks.size(), 12u);
    int labelled = 0;
    for (const RulerTick& t : ticks) {
      EXPECT_EQ(t.position % (step * 10), 0);
      labelled += t.labelled;
      EXPECT_EQ(t.from, t.labelled ? 180 : 480);
    }
    EXPECT_EQ(labelled, 3);
    EXPECT_EQ(ticks[5].label, "50");
  }
}

TEST(CanvasRulers, CentimetreLabels) {
  const auto ticks = rulerTicks(1.0, 0.0, 12000, 600, 2);
  std::vector<std::string> labels;
  for (const RulerTick& t : ticks)
    if (t.labelled) labels.push_back(t.label);
  ASSERT_GE(labels.size(), 12u);
  EXPECT_EQ(labels[1], "1");
  EXPECT_EQ(labels[10], "10");  // 100 mm reads 10
}

TEST(CanvasRulers, NoTicksWithoutAStep) {
  EXPECT_TRUE(rulerTicks(0.005, 0.0, 1000, 600, 1).empty());
  EXPECT_TRUE(rulerTicks(1.0, 0.0, 0, 600, 1).empty());
}

TEST(CanvasRulers, DrawnRulerShowsTicksAndLabels) {
  CanvasSurface ruler(400, 23);
  ruler.setBackground(0xD5EAE6);
  const int size = fitRulerFont(ruler, ruler.drawableHeight());
  EXPECT_GT(size, 2);
  EXPECT_LT(size, 102);
  drawRuler(ruler, false, 1.0, 0.0, 1, size);
  // A tick at 0 mm runs from 30 % of the depth down to the bottom edge.
  int dark = 0;
  for (int y = 8; y < 20; ++y) dark += ruler.pixel(0, y) == 0;
  EXPECT_GE(dark, 10);
  CanvasSurface vertical(23, 400);
  drawRuler(vertical, true, 2.0, 0.0, 1, size);
  int ink = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 23; ++x) ink += vertical.pixel(x, y) == 0;
  EXPECT_GT(ink, 50);
}

}  // namespace
}  // namespace qb::render
