// The sample sheet: pens × brushes, every hatch and pattern, gradients and
// turned text in 宋体 and Arial, written as gdi_sample_sheet.png in the
// working folder for a person to look at, and probed here.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/gdi/pictures/picture_codecs.h"
#include "platform/text.h"
#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

FontRequest face(const char* utf8Face, int32_t height, int32_t escapement = 0) {
  FontRequest f;
  f.height = height;
  f.escapement = escapement;
  f.faceName = gbk(utf8Face);
  return f;
}

void label(RasterDc& dc, Point at, const std::string& utf8) {
  dc.selectFont(face("Arial", -12));
  dc.textOut(at, gbk(utf8));
}

void drawPensAndBrushes(RasterDc& dc) {
  label(dc, {20, 8}, "pen styles 0-6 (rows) x null, solid, hatches 0-5 (columns)");
  for (int pen = 0; pen <= 6; ++pen) {
    for (int brush = 0; brush < 8; ++brush) {
      dc.selectPen(Pen{static_cast<PenStyle>(pen), pen == 0 || pen == 6 ? 3 : 1, 0x800000});
      dc.selectBrush(brush == 0   ? Brush::null()
                     : brush == 1 ? Brush::solid(0x00C0FF)
                                  : Brush::hatched(brush - 2, 0x0000C0));
      const int x = 20 + brush * 52, y = 28 + pen * 36;
      dc.rectangle({x, y, x + 44, y + 28});
    }
  }
}

void drawPatterns(RasterDc& dc) {
  label(dc, {460, 8}, "hatch indices 6-53 (brush codes 8-55)");
  dc.selectPen(Pen{PenStyle::Solid, 0, 0});
  for (int i = 6; i < kHatchCount; ++i) {
    const int n = i - 6, x = 460 + (n % 8) * 52, y = 28 + (n / 8) * 42;
    dc.selectBrush(Brush::hatched(i, 0x404040));
    dc.rectangle({x, y, x + 40, y + 28});
    dc.selectFont(face("Arial", -10));
    dc.textOut({x, y + 29}, std::to_string(i + 2));
  }
}

void drawGradients(RasterDc& dc) {
  label(dc, {20, 290}, "gradients: horizontal, vertical, triangles");
  const GradientMesh rect[] = {{0, 1, 0}};
  const GradientVertex h[] = {gradientVertex({20, 310}, 0x0000FF), gradientVertex({220, 370}, 0xFF0000)};
  dc.gradientFill(h, rect, GradientMode::RectH);
  const GradientVertex v[] = {gradientVertex({240, 310}, 0x00FF00), gradientVertex({440, 370}, 0x000000)};
  dc.gradientFill(v, rect, GradientMode::RectV);
  const GradientVertex t[] = {gradientVertex({460, 310}, 0xFFFFFF), gradientVertex({660, 370}, 0x000000),
                              gradientVertex({460, 370}, 0x7F7F7F), gradientVertex({660, 310}, 0x7F7F7F)};
  const GradientMesh tris[] = {{0, 1, 2}, {0, 1, 3}};
  dc.gradientFill(t, tris, GradientMode::Triangle);
}

void drawEllipses(RasterDc& dc) {
  label(dc, {680, 290}, "ellipses: solid, dot, wide, no pen");
  dc.selectBrush(Brush::solid(0x00C0FF));
  const Pen pens[] = {Pen{}, Pen{PenStyle::Dot, 0, 0}, Pen{PenStyle::Solid, 3, 0x800000},
                      Pen{PenStyle::Null, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    dc.selectPen(pens[i]);
    dc.ellipse({680 + i * 52, 310, 680 + i * 52 + 44, 354});
    dc.ellipse({680 + i * 52 + 10, 358, 680 + i * 52 + 21, 369});
  }
}

void drawTurnedText(RasterDc& dc, Point centre, const char* utf8Face, const char* utf8Text) {
  dc.setBkMode(BkMode::Transparent);
  const int32_t escapements[] = {0, 450, 900, 1800, 2700};
  const Rgb colours[] = {0x000000, 0x008000, 0xC00000, 0x0000C0, 0x800080};
  for (int i = 0; i < 5; ++i) {
    dc.setTextColor(colours[i]);
    dc.selectFont(face(utf8Face, -18, escapements[i]));
    dc.textOut(centre, gbk(utf8Text) + " " + std::to_string(escapements[i] / 10));
  }
  // The common reference point.
  dc.selectPen(Pen{PenStyle::Solid, 0, 0x0000FF});
  dc.selectBrush(Brush::solid(0x0000FF));
  dc.ellipse({centre.x - 3, centre.y - 3, centre.x + 4, centre.y + 4});
}

TEST(SampleSheet, DrawsAndWritesThePng) {
  auto dc = test::makeDc(900, 640);
  drawPensAndBrushes(dc);
  drawPatterns(dc);
  drawGradients(dc);
  drawEllipses(dc);
  label(dc, {20, 390}, "text turned about its top-left corner: 0, 45, 90, 180, 270 degrees");
  drawTurnedText(dc, {220, 510}, "宋体", "宋体条码");
  drawTurnedText(dc, {640, 510}, "Arial", "Arial Label");

  auto png = encodePng(dc.dib().toImage());
  ASSERT_TRUE(png);
  std::ofstream("gdi_sample_sheet.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));

  // A few probes: a solid brush cell, a gradient's ends, the marker.
  EXPECT_EQ(dc.getPixel({20 + 52 + 20, 28 + 36 + 14}), 0x00C0FFu);
  EXPECT_EQ(dc.getPixel({20, 340}), 0x0000FFu);
  EXPECT_EQ(dc.getPixel({220, 510}), 0x0000FFu);
}

}  // namespace
}  // namespace qb::platform::gdi
