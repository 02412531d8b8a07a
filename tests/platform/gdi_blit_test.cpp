// Transfers and gradient fills of the raster device.

#include <gtest/gtest.h>

#include <string>

#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

using test::ascii;
using test::makeDc;

RasterDc checkerSource() {
  auto src = makeDc(2, 2);
  src.setPixel({0, 0}, 0);
  src.setPixel({1, 1}, 0x0000FF);
  return src;
}

TEST(Blit, StretchDoublesByNearestPixel) {
  auto src = checkerSource();
  auto dst = makeDc(5, 4);
  dst.stretchBlt({0, 0, 4, 4}, &src, {0, 0, 2, 2}, rop3::kSrcCopy);
  EXPECT_EQ(ascii(dst),
            "##...\n"
            "##...\n"
            "..rr.\n"
            "..rr.");
}

TEST(Blit, NegativeWidthMirrors) {
  auto src = checkerSource();
  auto dst = makeDc(2, 2);
  dst.stretchBlt({2, 0, -2, 2}, &src, {0, 0, 2, 2}, rop3::kSrcCopy);
  EXPECT_EQ(ascii(dst), ".#\nr.");
}

TEST(Blit, TernaryCodes) {
  auto src = checkerSource();
  auto dst = makeDc(2, 2, 0x0000FF);
  dst.bitBlt({0, 0}, {2, 2}, &src, {0, 0}, rop3::kSrcInvert);  // xor
  EXPECT_EQ(dst.getPixel({0, 0}), 0x0000FFu);
  EXPECT_EQ(dst.getPixel({1, 0}), 0xFFFF00u);
  EXPECT_EQ(dst.getPixel({1, 1}), 0u);
  dst.bitBlt({0, 0}, {2, 2}, &src, {0, 0}, rop3::kNotSrcCopy);
  EXPECT_EQ(dst.getPixel({0, 0}), 0xFFFFFFu);
  EXPECT_EQ(dst.getPixel({1, 1}), 0xFFFF00u);
  // A pattern operation needs no source.
  dst.selectBrush(Brush::solid(0xFF0000));
  EXPECT_TRUE(dst.bitBlt({0, 0}, {1, 2}, nullptr, {0, 0}, rop3::kPatCopy));
  EXPECT_EQ(ascii(dst), "b#\nb?");
  EXPECT_FALSE(dst.bitBlt({0, 0}, {1, 1}, nullptr, {0, 0}, rop3::kSrcCopy));
}

TEST(Blit, TransparentCopyLeavesTheKeyColourOut) {
  auto src = checkerSource();
  auto dst = makeDc(2, 2, 0x00FF00);
  dst.transparentBlt({0, 0, 2, 2}, src, {0, 0, 2, 2}, 0xFFFFFF);
  EXPECT_EQ(ascii(dst), "#g\ngr");
  auto black = makeDc(2, 2, 0x00FF00);
  black.transparentBlt({0, 0, 2, 2}, src, {0, 0, 2, 2}, 0);
  EXPECT_EQ(ascii(black), "g.\n.r");
}

TEST(Blit, OverlappingCopyWithinOneBitmapReadsTheOldPixels) {
  auto dc = makeDc(4, 1);
  dc.setPixel({0, 0}, 0);
  dc.setPixel({1, 0}, 0x0000FF);
  dc.bitBlt({1, 0}, {3, 1}, &dc, {0, 0}, rop3::kSrcCopy);
  EXPECT_EQ(ascii(dc), "##r.");
}

TEST(Blit, UnscaledCopiesMatchTheGeneralPathAtEveryDepth) {
  for (int depth : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(depth);
    auto src = makeDc(7, 5, 0xFFFFFF, depth);
    src.selectBrush(Brush::solid(0x0000FF));
    src.ellipse({0, 0, 7, 5});
    auto copied = makeDc(9, 7, 0x00FF00, depth);
    copied.bitBlt({2, 1}, {7, 5}, &src, {0, 0}, rop3::kSrcCopy);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x)
        ASSERT_EQ(copied.getPixel({x + 2, y + 1}), src.getPixel({x, y})) << x << "," << y;
    EXPECT_EQ(copied.getPixel({1, 1}), copied.getPixel({0, 0}));  // nothing outside the target
    if (depth >= 24) {
      // The general path (pattern AND source, the pattern white) agrees.
      auto general = makeDc(9, 7, 0x00FF00, depth);
      general.bitBlt({2, 1}, {7, 5}, &src, {0, 0}, rop3::kMergeCopy);
      EXPECT_EQ(ascii(copied), ascii(general));
    }
    // A copy partly outside either bitmap keeps to both.
    copied.bitBlt({-3, 4}, {7, 5}, &src, {0, 0}, rop3::kSrcCopy);
    EXPECT_EQ(copied.getPixel({0, 6}), src.getPixel({3, 2}));
  }
}

TEST(Blit, EnlargedCopiesMatchTheGeneralPath) {
  // A row taken from the same source bytes as the row before it is written
  // once and repeated: the repeat must follow the clip region's runs, a
  // mirrored target and a source row that differs from its neighbours.
  struct Case {
    const char* name;
    BlitRect target;
    bool clipped;
  };
  const Case cases[] = {{"twice", {1, 1, 14, 10}, false},
                        {"wider only", {0, 3, 21, 5}, false},
                        {"three times, clipped", {0, 0, 21, 15}, true},
                        {"two and a half, clipped", {2, 0, 17, 13}, true},
                        {"upside down, clipped", {0, 20, 21, -20}, true},
                        {"mirrored, clipped", {21, 0, -21, 15}, true}};
  for (int depth : {24, 32}) {
    auto ellipse = makeDc(7, 5, 0xFFFFFF, depth);
    ellipse.selectBrush(Brush::solid(0x0000FF));
    ellipse.ellipse({0, 0, 7, 5});
    ellipse.setPixel({6, 0}, 0x00FF00);
    // Bars: every row alike but the middle one.
    auto bars = makeDc(7, 5, 0xFFFFFF, depth);
    for (int x = 0; x < 7; x += 2) bars.fillRect({x, 0, x + 1, 5}, Brush::solid(0));
    bars.setPixel({3, 2}, 0x0000FF);
    for (const RasterDc* src : {&ellipse, &bars}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(depth) + (src == &bars ? ", bars" : ""));
        auto copied = makeDc(22, 21, 0x808080, depth);
        auto general = makeDc(22, 21, 0x808080, depth);
        if (c.clipped) {
          copied.setClipRegion(ClipRegion::ellipse({1, 1, 20, 19}));
          general.setClipRegion(ClipRegion::ellipse({1, 1, 20, 19}));
        }
        copied.stretchBlt(c.target, src, {0, 0, 7, 5}, rop3::kSrcCopy);
        general.stretchBlt(c.target, src, {0, 0, 7, 5}, rop3::kMergeCopy);
        EXPECT_EQ(ascii(copied), ascii(general));
      }
    }
  }
}

TEST(Blit, ParallelogramShearsTheSource) {
  auto src = makeDc(4, 2);
  src.fillRect({0, 0, 1, 2}, Brush::solid(0));
  auto dst = makeDc(6, 2);
  // Upper-left (2, 0), upper-right (6, 0), lower-left (0, 2): the top row
  // starts two pixels further right than the bottom row.
  dst.plgBlt({Point{2, 0}, Point{6, 0}, Point{0, 2}}, src, {0, 0, 4, 2});
  // Pixel centres decide: the left edge crosses row 0 at x 1.5, row 1 at 0.5.
  EXPECT_EQ(dst.getPixel({1, 0}), 0u);
  EXPECT_EQ(dst.getPixel({2, 0}), 0xFFFFFFu);
  EXPECT_EQ(dst.getPixel({0, 1}), 0u);
  EXPECT_EQ(dst.getPixel({1, 1}), 0xFFFFFFu);
}

TEST(Gradient, HorizontalAndVerticalRectangles) {
  auto dc = makeDc(100, 20);
  const GradientVertex v[] = {gradientVertex({0, 0}, 0x000000), gradientVertex({100, 10}, 0xFFFFFF)};
  const GradientMesh rect[] = {{0, 1, 0}};
  dc.gradientFill(v, rect, GradientMode::RectH);
  EXPECT_EQ(dc.getPixel({0, 0}), 0u);
  EXPECT_EQ(redOf(dc.getPixel({99, 0})), 252);  // nearly white
  EXPECT_EQ(redOf(dc.getPixel({50, 5})), 127);
  EXPECT_EQ(dc.getPixel({50, 10}), 0xFFFFFFu);  // bottom edge left out
  const GradientVertex w[] = {gradientVertex({0, 10}, 0x0000FF), gradientVertex({100, 20}, 0xFF0000)};
  dc.gradientFill(w, rect, GradientMode::RectV);
  EXPECT_EQ(dc.getPixel({30, 10}), 0x0000FFu);
  EXPECT_GT(blueOf(dc.getPixel({30, 19})), 220);
}

TEST(Gradient, TrianglesPutTheMiddleColourAtTheFreeCorners) {
  auto dc = makeDc(50, 50);
  const Rgb mid = rgb(127, 127, 127);
  const GradientVertex v[] = {gradientVertex({0, 0}, 0), gradientVertex({50, 50}, 0xFFFFFF),
                              gradientVertex({0, 50}, mid), gradientVertex({50, 0}, mid)};
  const GradientMesh mesh[] = {{0, 1, 2}, {0, 1, 3}};
  dc.gradientFill(v, mesh, GradientMode::Triangle);
  EXPECT_LT(redOf(dc.getPixel({0, 0})), 8);
  EXPECT_GT(redOf(dc.getPixel({49, 49})), 247);
  EXPECT_NEAR(redOf(dc.getPixel({49, 0})), 127, 6);
  EXPECT_NEAR(redOf(dc.getPixel({0, 49})), 127, 6);
  EXPECT_NEAR(redOf(dc.getPixel({25, 25})), 127, 6);
}

}  // namespace
}  // namespace qb::platform::gdi
