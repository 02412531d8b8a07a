// The vector surface on a raster context and recording metafiles.

#include "render/vector_surface.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/gdi/raster/raster_dc.h"
#include "support/surface_probe.h"

namespace qb::render {
namespace {

using namespace platform::gdi;

// A white 200 by 100 context with a surface drawing on it in pixels. The context is declared
// before the surface, so it is destroyed after it and the pointer the surface holds stays valid.
struct Canvas {
  RasterDc dc{*Dib::create(200, 100)};
  VectorSurface surface;
  Canvas() {
    dc.fillRect({0, 0, 200, 100}, Brush::solid(0xFFFFFF));
    surface.deviceContext(&dc);
    surface.unitMode(0);
  }
  Rgb at(int x, int y) const { return dc.dib().colorAt(x, y); }
};

TEST(VectorSurface, PropertiesReturnThePreviousValue) {
  Canvas c;
  // The setter answers with the old value even when it refuses the new one: 6 is not taken, as the
  // next read still gives 0. Draw mode 16 is refused in the same way below.
  EXPECT_EQ(c.surface.unitMode(6), 0);
  EXPECT_EQ(c.surface.unitMode(), 0);
  EXPECT_EQ(c.surface.penStyle(3), 1);
  EXPECT_EQ(c.surface.penStyle(7), 3);
  EXPECT_EQ(c.surface.brushStyle(56), 1);
  EXPECT_EQ(c.surface.drawMode(16), 12);
  EXPECT_EQ(c.surface.drawMode(), 12);
  EXPECT_EQ(c.surface.unitMode(2), 0);
  FontSpec ten;
  ten.size = 10;
  c.surface.font(&ten);
  // In mode 2 lengths are 0.01 mm: 10 pt is 10 * 2540 / 72 = 353. In pixels at 96 dpi it is 10 *
  // 96 / 72 = 13. The minus sign asks GDI for a character height rather than a cell height.
  EXPECT_EQ(c.surface.createFont().height, -353);
  c.surface.unitMode(0);
  EXPECT_EQ(c.surface.createFont().height, -13);
}

TEST(VectorSurface, PensBrushesAndTheContextLeftAsFound) {
  Canvas c;
  const Pen pen = c.dc.pen();
  const Brush brush = c.dc.brush();
  c.surface.penStyle(2);
  c.surface.penWidth(5);
  c.surface.drawLine(0, 10, 199, 10);
  EXPECT_EQ(c.at(0, 10), 0u);
  EXPECT_EQ(c.at(0, 11), 0xFFFFFFu);  // dashes one pixel wide
  c.surface.penStyle(1);
  c.surface.drawLine(0, 30, 199, 30);
  EXPECT_EQ(c.at(0, 32), 0u);  // five wide
  // Brush style 0 leaves the inside unfilled, so the middle of the rectangle stays white.
  c.surface.brushStyle(0);
  c.surface.drawRectangle(10, 50, 60, 90);
  EXPECT_EQ(c.at(35, 70), 0xFFFFFFu);
  c.surface.brushStyle(1);
  c.surface.brushColor(0x0000FF);
  c.surface.penWidth(1);
  // Three points and a lone seventh value: the triangle must still be drawn and filled.
  const int32_t seven[] = {100, 50, 150, 50, 100, 95, 999};
  c.surface.drawPolygon(seven);
  EXPECT_EQ(c.at(110, 55), 0x0000FFu);
  // The drawing calls must put back the pen and brush the context held before them.
  EXPECT_EQ(c.dc.pen(), pen);
  EXPECT_EQ(c.dc.brush().style, brush.style);
  EXPECT_EQ(c.dc.brush().color, brush.color);
}

TEST(VectorSurface, GradientsWithTwoColours) {
  Canvas c;
  c.surface.gradientFill(0, 0, 100, 20, std::nullopt, 0x0000FF, 0xFF0000);
  EXPECT_EQ(c.at(0, 5), 0x0000FFu);
  EXPECT_GT(blueOf(c.at(99, 5)), 240);
  Canvas none;
  // The colours are both black, so a fill drawn by mistake would count as ink. Directions 0 and 9
  // must draw nothing.
  none.surface.gradientFill(0, 0, 100, 20, 0, 0, 0);
  none.surface.gradientFill(0, 0, 100, 20, 9, 0, 0);
  EXPECT_EQ(test::countInk(none.dc.dib()), 0);
  Canvas diagonal;
  // These two corners lie halfway along the diagonal from top left to bottom right, so both get
  // the middle grey.
  diagonal.surface.gradientFill(0, 0, 100, 100, 3, 0x000000, 0xFFFFFF);
  EXPECT_NEAR(redOf(diagonal.at(99, 0)), 0x7F, 3);
  EXPECT_NEAR(redOf(diagonal.at(0, 99)), 0x7F, 3);
}

TEST(VectorSurface, TextPositions) {
  Canvas c;
  c.surface.moveTo(10, 20);
  // Without a position the text starts at the current one, and writing by characters does not move
  // it.
  c.surface.writeTextByCharacters(std::nullopt, std::nullopt, "ab");
  EXPECT_EQ(c.dc.currentPosition(), (Point{10, 20}));
  c.surface.moveTo(std::nullopt, std::nullopt);
  EXPECT_EQ(c.dc.currentPosition(), (Point{10, 20}));
  const int32_t h = c.surface.textHeight("ab"), w = c.surface.textWidth("ab");
  // writeLine goes down by the text height and keeps x at 10, while writeText moves right by the
  // text width and keeps y.
  c.surface.writeLine("ab");
  EXPECT_EQ(c.dc.currentPosition(), (Point{10, 20 + h}));
  c.surface.writeText("ab");
  EXPECT_EQ(c.dc.currentPosition(), (Point{10 + w, 20 + h}));
  c.surface.moveTo(50, std::nullopt);
  EXPECT_EQ(c.dc.currentPosition(), (Point{50, 20 + h}));

  Canvas opaque;
  opaque.surface.textBackColor(0x00FF00);
  opaque.surface.moveTo(0, 0);
  opaque.surface.writeText("i");
  EXPECT_EQ(opaque.at(0, 1), 0x00FF00u);
  Canvas down;
  FontSpec slanted;
  // Escapement is in tenths of a degree. At 45 degrees GDI text would climb out of the top from y
  // 0, so ink below row 30 shows that the characters step down.
  slanted.escapement = 450;
  down.surface.font(&slanted);
  down.surface.writeTextByCharacters(100, 0, "WWWW");
  int lowest = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (down.at(x, y) != 0xFFFFFF) lowest = y;
  EXPECT_GT(lowest, 30);  // steps downwards as with 2700
}

TEST(VectorSurface, TransparentBlitAndLengths) {
  Canvas c;
  RasterDc source(*Dib::create(4, 1));
  source.setPixel({1, 0}, 0x0000FF);
  // The null context stands for the surface's own. The last argument is the colour left out; the
  // second blit omits it and copies black too.
  c.surface.blit(nullptr, {0, 0, 4, 1}, &source, {0, 0, 4, 1}, 0);
  EXPECT_EQ(c.at(0, 0), 0xFFFFFFu);  // black left out
  EXPECT_EQ(c.at(1, 0), 0x0000FFu);
  c.surface.blit(nullptr, {0, 5, 4, 1}, &source, {0, 0, 4, 1});
  EXPECT_EQ(c.at(0, 5), 0u);
  c.surface.unitMode(2);
  // 2540 units of 0.01 mm are one inch, 96 pixels. Code 7 converts nothing and gives 0.
  EXPECT_NEAR(c.surface.convertLength(2540, 1), 96, 1);
  EXPECT_EQ(c.surface.convertLength(5, 7), 0);
}

TEST(VectorSurface, PictureSizes) {
  Canvas c;
  const std::string png = test::pngBytes(20, 10, 0x00FF00);
  EXPECT_NEAR(c.surface.pictureWidth(png), 20 * 96 / 100, 1);  // Qt writes 100 dpi
  EXPECT_EQ(c.surface.pictureWidth("nothing"), 0);
  // The picture covers x 5 to 24, so (10, 10) lies inside it and (30, 10) beyond it.
  c.surface.drawPicture(png, 5, 5, 20, 10);
  EXPECT_EQ(c.at(10, 10), 0x00FF00u);
  EXPECT_EQ(c.at(30, 10), 0xFFFFFFu);
}

TEST(VectorSurface, RecordsMetafilesInMemoryAndCopiesThem) {
  VectorSurface s;
  // Recording needs no context set beforehand, and it switches the surface to 0.01 mm, so the
  // rectangle below is 10 mm wide.
  ASSERT_TRUE(s.beginMetafile(std::nullopt, false, {0, 0, 5000, 2000}));
  EXPECT_EQ(s.unitMode(), 2);
  s.drawRectangle(0, 0, 1000, 1000);
  s.writeTextByCharacters(100, 100, "12");
  const std::string path = test::writeTempFile("copy.emf", "");
  ASSERT_TRUE(s.endMetafile(path, true));
  const std::vector<uint8_t>& bytes = s.metafileBytes();
  // 88 bytes is the size of a basic EMF header, so a longer result holds records after it. The
  // signature sits at offset 40.
  ASSERT_GT(bytes.size(), 88u);
  EXPECT_EQ(bytes[0], 1);  // header record
  EXPECT_EQ(std::string(bytes.begin() + 40, bytes.begin() + 44), " EMF");
  std::ifstream in(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written.size(), bytes.size());

  VectorSurface w;
  ASSERT_TRUE(w.beginMetafile(std::nullopt, true, {0, 0, 1000, 1000}));
  w.drawLine(0, 0, 500, 500);
  ASSERT_TRUE(w.endMetafile("", false));
  // The placeable header takes 22 bytes and stores its key low byte first, hence 0xD7 at the
  // start.
  ASSERT_GE(w.metafileBytes().size(), 22u);
  EXPECT_EQ(w.metafileBytes()[0], 0xD7);  // placeable header key
  EXPECT_TRUE(w.metafileIsWmf());
}

}  // namespace
}  // namespace qb::render
