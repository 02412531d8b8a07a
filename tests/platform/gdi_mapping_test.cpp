// Map modes on the reference screen, the platform's multiply-divide and the
// y convention of the fixed modes.

#include <gtest/gtest.h>

#include "platform/gdi/geometry/mapping.h"
#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

TEST(Mapping, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(mulDiv(10, 2540, 72), 353);  // 352.8
  EXPECT_EQ(mulDiv(9, 96, 72), 12);
  EXPECT_EQ(mulDiv(5, 1, 2), 3);
  EXPECT_EQ(mulDiv(-5, 1, 2), -3);
  EXPECT_EQ(mulDiv(5, -1, 2), -3);
  EXPECT_EQ(mulDiv(7, 3, 0), -1);
  EXPECT_EQ(mulDiv(2000000000, 2000000000, 1), -1);  // does not fit
  EXPECT_EQ(mulDiv(2000000000, 3, 4), 1500000000);   // 64-bit product
}

TEST(Mapping, FixedModesMapOneInchToNinetySixPixels) {
  struct {
    MapMode mode;
    int32_t inch;
  } rows[] = {{MapMode::LoMetric, 254},
              {MapMode::HiMetric, 2540},
              {MapMode::LoEnglish, 100},
              {MapMode::HiEnglish, 1000},
              {MapMode::Twips, 1440}};
  for (const auto& row : rows) {
    Mapping m;
    m.setMode(row.mode);
    // y grows upwards: a point one inch below the origin has y = -inch.
    EXPECT_EQ(m.lpToDp({row.inch, -row.inch}), (Point{96, 96})) << static_cast<int>(row.mode);
    EXPECT_EQ(m.dpToLp({96, 96}).x, row.inch) << static_cast<int>(row.mode);
  }
}

TEST(Mapping, FixedModeExtentsComeFromTheDeviceSize) {
  Mapping m;
  m.setMode(MapMode::HiMetric);
  EXPECT_EQ(m.windowExt(), (Size{50800, 28600}));
  EXPECT_EQ(m.viewportExt(), (Size{1920, -1080}));
  m.setMode(MapMode::LoEnglish);
  EXPECT_EQ(m.windowExt(), (Size{2000, 1126}));  // 508 × 1000 / 254, 286 × 1000 / 254
  // Extents cannot be set in a fixed mode.
  m.setWindowExt({5, 5});
  EXPECT_EQ(m.windowExt(), (Size{2000, 1126}));
}

TEST(Mapping, AnisotropicWithOriginsAndRounding) {
  Mapping m;
  m.setMode(MapMode::Anisotropic);
  ASSERT_TRUE(m.setWindowExt({300, 300}));
  ASSERT_TRUE(m.setViewportExt({100, -200}));
  m.setWindowOrg({10, 20});
  m.setViewportOrg({5, 400});
  EXPECT_EQ(m.lpToDp({10, 20}), (Point{5, 400}));
  EXPECT_EQ(m.lpToDp({14, 20}), (Point{6, 400}));  // 4/3 = 1.33
  EXPECT_EQ(m.lpToDp({11, 20}), (Point{5, 400}));  // 1/3 rounds down
  EXPECT_EQ(m.lpToDp({10, 23}), (Point{5, 398}));  // -2 exactly
  EXPECT_EQ(m.dpToLp({6, 398}), (Point{13, 23}));
  EXPECT_FALSE(m.setWindowExt({0, 5}));
  EXPECT_EQ(m.lengthXToDevice(30), 10);
  EXPECT_EQ(m.lengthYToDevice(30), -20);
}

// Every point of a run of coordinates, both ways, at the scales pages use
// and at extents near the ends of the range: what the platform's
// multiply-divide gives, ties (x.5) away from zero included.
TEST(Mapping, EveryCoordinateAsTheMultiplyDivideGivesIt) {
  const struct {
    Size window, viewport;
  } scales[] = {
      {{2540, 2540}, {300, 300}},
      {{2540, -2540}, {600, 600}},
      {{300, 300}, {300, 300}},
      {{2, 2}, {1, -1}},
      {{1000, 1000}, {8467, 8467}},
      {{71582, -71582}, {3, -5}},
      {{7000, 3}, {-2147483, 70000}},
      {{-96, 96}, {-2540, 2540}},
      {{6, 10}, {1, -1}},
      {{1000, 14}, {3, 7}},
      {{254, 762}, {75, 75}},
      {{637, 13}, {98, 2}},
  };
  for (const auto& scale : scales) {
    Mapping m;
    m.setMode(MapMode::Anisotropic);
    ASSERT_TRUE(m.setWindowExt(scale.window));
    ASSERT_TRUE(m.setViewportExt(scale.viewport));
    m.setWindowOrg({37, -11});
    m.setViewportOrg({-5, 9});
    for (int32_t v = -30000; v <= 30000; v += 7) {
      SCOPED_TRACE("window " + std::to_string(scale.window.cx) + ", point " + std::to_string(v));
      const Point d = m.lpToDp({v, v});
      ASSERT_EQ(d.x, mulDiv(v - 37, scale.viewport.cx, scale.window.cx) - 5);
      ASSERT_EQ(d.y, mulDiv(v + 11, scale.viewport.cy, scale.window.cy) + 9);
      const Point l = m.dpToLp({v, v});
      ASSERT_EQ(l.x, mulDiv(v + 5, scale.window.cx, scale.viewport.cx) + 37);
      ASSERT_EQ(l.y, mulDiv(v - 9, scale.window.cy, scale.viewport.cy) - 11);
    }
  }
}

TEST(Mapping, IsotropicKeepsEqualScales) {
  Mapping m;
  m.setMode(MapMode::Isotropic);
  m.setWindowExt({100, 100});
  m.setViewportExt({400, 200});
  EXPECT_EQ(m.viewportExt(), (Size{200, 200}));
}

TEST(Mapping, RasterDeviceDrawsInHiMetricWithYUp) {
  auto dc = test::makeDc(100, 50);
  dc.setMapMode(MapMode::HiMetric);
  dc.selectPen(Pen{PenStyle::Null, 0, 0});
  dc.selectBrush(Brush::solid(0));
  // One inch from the left, y -265 (0.1 inch below the top edge): 10 pixels.
  dc.fillRect({2540, -265, 2540 + 265, -530}, Brush::solid(0));
  EXPECT_EQ(dc.mapMode(), MapMode::HiMetric);
  EXPECT_EQ(dc.getPixel({2540 + 50, -300}), 0u);
  EXPECT_EQ(dc.dib().colorAt(97, 11), 0u);
  EXPECT_EQ(dc.dib().colorAt(97, 9), 0xFFFFFFu);
}

}  // namespace
}  // namespace qb::platform::gdi
