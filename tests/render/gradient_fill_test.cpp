// Gradient fills in every direction against the strip formula.

#include "render/gradient_fill.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/surface_probe.h"

namespace qb::render {
namespace {

using namespace platform::gdi;

void expectNear(Rgb actual, Rgb expected, int tolerance = 1) {
  EXPECT_LE(std::abs(redOf(actual) - redOf(expected)), tolerance) << std::hex << actual << " " << expected;
  EXPECT_LE(std::abs(greenOf(actual) - greenOf(expected)), tolerance)
      << std::hex << actual << " " << expected;
  EXPECT_LE(std::abs(blueOf(actual) - blueOf(expected)), tolerance) << std::hex << actual << " " << expected;
}

Rgb linear(Rgb a, Rgb b, double t) {
  auto c = [t](int p, int q) { return static_cast<int>(p + (q - p) * t); };
  return rgb(c(redOf(a), redOf(b)), c(greenOf(a), greenOf(b)), c(blueOf(a), blueOf(b)));
}

const Rgb kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

TEST(GradientFill, VerticalAndHorizontal) {
  RasterSurface s = test::whiteSurface(200, 100);
  const Rgb two[] = {kRed, kBlue};
  s.gradientFill(10, 20, 100, 50, 1, two);
  expectNear(s.getPixel(10, 20), kRed);
  expectNear(s.getPixel(60, 45), linear(kRed, kBlue, 25.0 / 50));
  expectNear(s.getPixel(109, 69), linear(kRed, kBlue, 49.0 / 50));
  EXPECT_EQ(s.getPixel(110, 50), 0xFFFFFFu);

  const Rgb three[] = {kRed, kGreen, kBlue};
  s.gradientFill(0, 0, 100, 10, 2, three);
  expectNear(s.getPixel(0, 5), kRed);
  expectNear(s.getPixel(50, 5), kGreen);
  expectNear(s.getPixel(75, 5), linear(kGreen, kBlue, 0.5));
}

TEST(GradientFill, ReversedDirectionsMirrorTheColourList) {
  const Rgb ab[] = {kRed, kBlue};
  const Rgb ba[] = {kBlue, kRed};
  const std::pair<int, int> pairs[] = {{5, 1}, {6, 2}, {7, 3}, {4, 8}};
  for (auto [reversed, plain] : pairs) {
    RasterSurface a = test::whiteSurface(40, 30), b = test::whiteSurface(40, 30);
    a.gradientFill(0, 0, 40, 30, reversed, ab);
    b.gradientFill(0, 0, 40, 30, plain, ba);
    EXPECT_EQ(a.bitmapHandle()->bytes(), b.bitmapHandle()->bytes()) << reversed;
  }
}

TEST(GradientFill, DefaultsAndRefusals) {
  const Rgb ab[] = {kRed, kBlue};
  RasterSurface a = test::whiteSurface(40, 30), b = test::whiteSurface(40, 30),
                c = test::whiteSurface(40, 30);
  a.gradientFill(0, 0, 40, 30, 9, ab);
  b.gradientFill(0, 0, 40, 30, std::nullopt, ab);
  c.gradientFill(0, 0, 40, 30, 2, ab);
  EXPECT_EQ(a.bitmapHandle()->bytes(), c.bitmapHandle()->bytes());
  EXPECT_EQ(b.bitmapHandle()->bytes(), c.bitmapHandle()->bytes());
  const Rgb one[] = {kRed};
  RasterSurface d = test::whiteSurface(10, 10);
  d.gradientFill(0, 0, 10, 10, 3, one);
  EXPECT_EQ(test::countInk(*d.bitmapHandle()), 0);
  const Rgb same[] = {kGreen, kGreen};
  for (int direction : {0, 3, 4, 7, 8}) {
    RasterSurface e = test::whiteSurface(10, 10);
    e.gradientFill(0, 0, 10, 10, direction, same);
    EXPECT_EQ(test::countInk(*e.bitmapHandle(), kGreen), 0) << direction;
  }
}

TEST(GradientFill, DiagonalFollowsTheShearedStrip) {
  const Rgb stops[] = {0x000000, 0xFFFFFF};
  RasterSurface square = test::whiteSurface(100, 100);
  square.gradientFill(0, 0, 100, 100, 3, stops);
  expectNear(square.getPixel(0, 0), 0x000000);
  expectNear(square.getPixel(99, 0), 0x7F7F7F, 2);
  expectNear(square.getPixel(0, 99), 0x7F7F7F, 2);
  expectNear(square.getPixel(99, 99), 0xFFFFFF, 3);

  // 100 × 50: strip length 125; position u + v/2 (code 3) and u + (50 − v)/2
  // (code 8).
  for (int code : {3, 8}) {
    RasterSurface s = test::whiteSurface(100, 50);
    s.gradientFill(0, 0, 100, 50, code, stops);
    for (auto [u, v] : {std::pair{0, 0}, {40, 10}, {99, 49}, {70, 30}, {5, 45}}) {
      const double position = u + (code == 3 ? v : 50 - v) * 0.5;
      const int level = static_cast<int>(255 * position / 125);
      expectNear(s.getPixel(u, v), rgb(level, level, level));
    }
  }
}

TEST(GradientFill, MetricUnitsLookLikePixels) {
  const Rgb ab[] = {kRed, kBlue};
  RasterSurface pixels = test::whiteSurface(100, 100), metric = test::whiteSurface(100, 100);
  pixels.gradientFill(0, 0, 100, 100, 1, ab);
  metric.unitMode(2);
  metric.gradientFill(0, 0, metric.logicalWidth(), metric.logicalHeight(), 1, ab);
  expectNear(metric.getPixel(100, 100), pixels.getPixel(4, 4), 3);
  expectNear(metric.bitmapHandle()->colorAt(50, 99), pixels.getPixel(50, 99), 3);
}

TEST(GradientFill, PageSizedDiagonalAtPrinterResolution) {
  // An A5 page at 600 dpi: the diagonal needs no raster beyond the page.
  RasterSurface page = test::whiteSurface(3496, 4960);
  const Rgb stops[] = {kRed, kBlue};
  page.gradientFill(0, 0, 3496, 4960, 8, stops);
  expectNear(page.getPixel(0, 4959), kRed, 2);
  expectNear(page.getPixel(3495, 0), kBlue, 2);
}

}  // namespace
}  // namespace qb::render
