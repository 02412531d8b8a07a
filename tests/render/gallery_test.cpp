// A sheet of shapes, pens, hatches, gradients and turned text drawn
// through the surfaces, written as render_gallery.png (into
// $QB_GALLERY_DIR, else the temporary folder) for a person to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "platform/text.h"
#include "render/bitmap_conversions.h"
#include "render/raster_surface.h"
#include "render/vector_surface.h"
#include "support/surface_probe.h"

namespace qb::render {
namespace {

using platform::gbk;
using namespace platform::gdi;

void label(RasterSurface& s, int32_t x, int32_t y, const char* text) {
  s.textColor(0x404040);
  s.textOut(x, y, text);
}

void drawShapes(RasterSurface& s) {
  label(s, 10, 5, "shapes");
  s.penColor(0x800000);
  s.penWidth(3);
  s.fillColor(0x80FFFF);
  s.drawRectangle(10, 25, 90, 85);
  s.drawEllipse(100, 25, 180, 85);
  s.drawRoundRect(190, 25, 270, 85, 30);
  s.drawPie(280, 25, 360, 85, {360, 55}, {320, 25});
  s.drawChord(370, 25, 450, 85, {450, 55}, {370, 55});
  s.drawArc(460, 25, 540, 85, {540, 55}, {460, 55});
  const int32_t star[] = {600, 25, 615, 80, 565, 45, 635, 45, 585, 80};
  s.drawPolygon(star);
  s.drawPolygon(RasterSurface::diamondPoints(650, 25, 730, 85));
  s.penWidth(1);
  drawArrowHead(*s.dc(), 750, 55, 830, 55, 20);
  s.drawLine(750, 55, 812, 55);
}

void drawPens(RasterSurface& s) {
  label(s, 10, 95, "pens 0-6 at width 1 and 4");
  for (int style = 0; style <= 6; ++style) {
    for (int wide = 0; wide < 2; ++wide) {
      s.penStyle(style);
      s.penWidth(wide ? 4 : 1);
      const int32_t y = 118 + style * 14 + wide * 6;
      s.drawLine(10, y, 400, y);
    }
  }
  s.penStyle(1);
  s.penWidth(1);
}

void drawHatches(RasterSurface& s) {
  label(s, 420, 95, "brush styles 2-17 (vector surface)");
  VectorSurface v;
  v.deviceContext(s.dc());
  v.unitMode(0);
  v.brushColor(0x006000);
  for (int style = 2; style <= 17; ++style) {
    const int32_t x = 420 + ((style - 2) % 8) * 50, y = 118 + ((style - 2) / 8) * 50;
    v.brushStyle(style);
    v.drawRectangle(x, y, x + 44, y + 44);
  }
}

void drawGradients(RasterSurface& s) {
  label(s, 10, 225, "gradients 1-8, two and three colours");
  const Rgb two[] = {0x0000FF, 0xFF0000};
  const Rgb three[] = {0x00FFFF, 0x00A000, 0x800080};
  for (int direction = 1; direction <= 8; ++direction) {
    const int32_t x = 10 + (direction - 1) * 100;
    s.gradientFill(x, 245, 90, 60, direction, two);
    s.gradientFill(x, 315, 90, 40, direction, three);
    s.textColor(0xFFFFFF);
    s.textOut(x + 4, 248, std::to_string(direction).c_str());
  }
}

void drawTexts(RasterSurface& s) {
  label(s, 10, 365, "escapements 0, 900, 1800, 2700 and a multicolour line");
  FontSpec font;
  font.size = 14;
  for (int i = 0; i < 4; ++i) {
    font.escapement = i * 900;
    s.font(&font);
    s.textColor(0x000080);
    s.textOut(200, 480, gbk("条码ABC"));
  }
  font.escapement = 0;
  font.size = 12;
  font.bold = 1;
  s.font(&font);
  document::MultiColourSettings colours;
  colours.enabled = 1;
  colours.colours = {0x00A000, 0xFF0000, 0x008080, 0x0000FF};
  colours.range = document::kAllCharactersRange;
  s.drawTextLine(420, 400, 820, 430, gbk("多色文字 Multicolour"), 2, 4, &colours);
  s.textColor(0);
  const std::vector<CurvePoint> curve{{0, 0}, {800, 1200}, {1600, -300}, {2400, 800}};
  s.penColor(0x0080FF);
  s.drawCurve(curve, std::nullopt, 11200, 12000);
}

TEST(Gallery, SheetOfSurfaceDrawings) {
  RasterSurface s = test::whiteSurface(850, 600);
  drawShapes(s);
  drawPens(s);
  drawHatches(s);
  drawGradients(s);
  drawTexts(s);
  const Dib& dib = *s.bitmapHandle();
  EXPECT_GT(test::countInk(dib), 50000);
  EXPECT_EQ(dib.colorAt(50, 55), 0x80FFFFu);  // inside the rectangle
  const char* dir = std::getenv("QB_GALLERY_DIR");
  const std::filesystem::path out =
      std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
      "render_gallery.png";
  EXPECT_TRUE(dib.toImage().save(QString::fromStdString(out.string()), "PNG"));
  std::printf("gallery: %s\n", out.string().c_str());
}

}  // namespace
}  // namespace qb::render
