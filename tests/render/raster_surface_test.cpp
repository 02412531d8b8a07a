// The raster surface: device, units, shapes, pens, brushes, fonts, text
// positions and the sharing of a device between copies.

#include "render/raster_surface.h"

#include <gtest/gtest.h>

#include "document/font_records.h"
#include "platform/gdi/fonts/font_families.h"
#include "platform/text.h"
#include "support/surface_probe.h"

namespace qb::render {
namespace {

using namespace platform::gdi;

// The two refusals differ in what they leave behind. A zero size is turned down before the
// existing device is touched, while an unsupported depth is noticed only after the old device has
// been released, so a caller can't count on the old picture after a failed create.
TEST(RasterSurfaceDevice, CreateRefusalsAndDepths) {
  RasterSurface s = test::whiteSurface(20, 10);
  EXPECT_FALSE(s.create(0, 10));
  ASSERT_NE(s.dc(), nullptr);  // the old surface stays
  EXPECT_EQ(s.bitmapHandle()->width(), 20);
  SurfaceOptions bad;
  bad.depth = 16;
  EXPECT_FALSE(s.create(5, 5, bad));
  EXPECT_EQ(s.dc(), nullptr);  // released
  EXPECT_TRUE(s.create(5, 5));
  EXPECT_EQ(s.bitmapHandle()->bitsPerPixel(), 24);
  SurfaceOptions grey;
  grey.depth = 0;
  grey.dpiX = grey.dpiY = 300;
  EXPECT_TRUE(s.create(5, 5, grey));
  EXPECT_EQ(s.bitmapHandle()->bitsPerPixel(), 8);
  EXPECT_TRUE(s.bitmapHandle()->isGrey());
  // 300 dpi / 0.0254 m = 11811.02, stored as a whole number.
  EXPECT_EQ(s.bitmapHandle()->xPelsPerMeter(), 11811);
  // Rows are padded to a multiple of four bytes: five 8-bit pixels take 8 bytes, times 5 rows.
  EXPECT_EQ(s.imageByteSize(), 8 * 5);
  s.release();
  s.release();  // the second does nothing
  EXPECT_EQ(s.dc(), nullptr);
}

// The stored bit is the reverse of brightness: white is 0 and black is 1. The rectangle's right
// and bottom edges are exclusive, so (3, 3) is the last pixel filled.
TEST(RasterSurfaceDevice, OneBitSurfaceStoresBlackInEntryOne) {
  RasterSurface s = test::whiteSurface(8, 8, 1);
  EXPECT_EQ(s.bitmapHandle()->value(3, 3), 0u);
  s.fillColor(0);
  s.fillRect(0, 0, 4, 4);
  EXPECT_EQ(s.bitmapHandle()->value(3, 3), 1u);
  EXPECT_EQ(s.bitmapHandle()->value(5, 5), 0u);
}

// A surface without a background of its own falls back to a constant, even before it has a device.
// The green surface sits between the checks to show that the setting belongs to one object and
// isn't shared state.
TEST(RasterSurfaceDevice, NoBackgroundGivesTheFixedButtonFace) {
  RasterSurface s;
  s.create(4, 4);
  EXPECT_EQ(s.getPixel(1, 1), kButtonFaceColor);
  RasterSurface other;
  EXPECT_EQ(other.backgroundColor(), kButtonFaceColor);
  // A colour set on one surface stays with it.
  RasterSurface green = test::whiteSurface(4, 4);
  green.backgroundColor(0x00FF00);
  EXPECT_EQ(green.backgroundColor(), 0x00FF00u);
  RasterSurface fresh;
  fresh.create(4, 4);
  EXPECT_EQ(fresh.getPixel(1, 1), kButtonFaceColor);
  EXPECT_EQ(other.backgroundColor(), kButtonFaceColor);
}

TEST(RasterSurfaceDevice, MetricUnitsKeepYDownwards) {
  RasterSurface s = test::whiteSurface(100, 50);
  EXPECT_EQ(s.unitMode(2), 2);
  EXPECT_GT(s.logicalHeight(), 0);
  // 100 × 2540 / 96 = 2645.8.
  EXPECT_NEAR(s.logicalWidth(), 2646, 2);  // 100 px at 96 dpi in 0.01 mm
  s.fillColor(0);
  s.fillRect(0, 0, 2646, 265);  // 10 px
  // getPixel takes logical units, so 100 is about 3.8 pixels down, inside the 10-pixel band;
  // colorAt on the bitmap takes plain pixels.
  EXPECT_EQ(s.getPixel(0, 100), 0u);
  EXPECT_EQ(s.bitmapHandle()->colorAt(0, 5), 0u);
  EXPECT_EQ(s.bitmapHandle()->colorAt(0, 20), 0xFFFFFFu);
  // An unknown mode is ignored and the current one returned.
  EXPECT_EQ(s.unitMode(6), 2);
  // Code 1 turns the current unit into pixels, and code 3 turns pixels back into it.
  EXPECT_EQ(s.convertLength(2646, 1), 100);
  EXPECT_EQ(s.convertLength(100, 3), 2646);
}

// The pen's width and style are kept separately. Style 2 draws one pixel wide whatever the width,
// but the stored 5 comes back into force once style 1 is chosen, covering rows 28 to 32 around y =
// 30.
TEST(RasterSurfaceShapes, PensBrushesAndPolygons) {
  RasterSurface s = test::whiteSurface(60, 60);
  s.penWidth(5);
  s.penStyle(2);
  s.drawLine(0, 10, 59, 10);
  EXPECT_EQ(s.getPixel(1, 9), 0xFFFFFFu);
  EXPECT_EQ(s.getPixel(1, 10), 0u);  // one pixel wide
  s.penStyle(1);
  s.drawLine(0, 30, 59, 30);
  EXPECT_EQ(s.getPixel(1, 28), 0u);  // five wide
  EXPECT_EQ(s.penStyle(9), 1);
  EXPECT_EQ(s.penWidth(), 5);

  RasterSurface r = test::whiteSurface(40, 40);
  r.fillColor(0x0000FF);
  // The last argument turns the interior off: the outline is drawn, but the centre stays white
  // despite the red fill colour.
  r.drawRectangle(5, 5, 35, 35, false);
  EXPECT_EQ(r.getPixel(20, 20), 0xFFFFFFu);
  EXPECT_EQ(r.getPixel(5, 20), 0u);
  r.drawRectangle(5, 5, 35, 35);
  EXPECT_EQ(r.getPixel(20, 20), 0x0000FFu);

  const std::vector<int32_t> triangle{0, 0, 30, 0, 0, 30};
  const std::vector<int32_t> copy = triangle;
  RasterSurface p = test::whiteSurface(40, 40);
  p.fillColor(0);
  p.unitMode(1);
  p.drawPolygon(triangle, 10);
  // The caller's points must come back unchanged from drawing.
  EXPECT_EQ(triangle, copy);
  EXPECT_GT(test::countInk(*p.bitmapHandle()), 0);
}

// Clearing runs from the given point to the bottom right corner, in the background colour, and the
// text position moves to that point. Column 29 lies just left of the area and keeps its black.
TEST(RasterSurfaceShapes, ClearAreaMovesTheTextPosition) {
  RasterSurface s = test::whiteSurface(100, 50);
  s.fillColor(0);
  s.fillRect(0, 0, 100, 50);
  s.backgroundColor(0x00FF00);
  s.clearArea(30, 20);
  EXPECT_EQ(s.textPosition(), (Point{30, 20}));
  EXPECT_EQ(s.getPixel(99, 49), 0x00FF00u);
  EXPECT_EQ(s.getPixel(29, 49), 0u);
  s.clearArea(150, 0);
  // x is limited to the surface's width, so 150 becomes 100.
  EXPECT_EQ(s.textPosition(), (Point{100, 0}));
}

// Copies refer to one device, and releasing through either one empties both, brush included. A
// later create gives a new device only to the surface it was called on; the copy isn't reattached.
TEST(RasterSurfaceCopies, ShareTheDeviceAndReleaseItOnce) {
  RasterSurface source = test::whiteSurface(10, 10);
  RasterSurface copy = source;
  EXPECT_EQ(copy.dc(), source.dc());
  EXPECT_TRUE(copy.fillBrush().sharesBrushWith(source.fillBrush()));
  copy.release();
  EXPECT_EQ(source.dc(), nullptr);  // released for both
  EXPECT_FALSE(source.fillBrush().isValid());
  source.release();  // nothing left to give back
  EXPECT_TRUE(source.create(3, 3));
  EXPECT_EQ(copy.dc(), nullptr);
  EXPECT_EQ(source.getPixel(1, 1), source.backgroundColor());
}

TEST(RasterSurfaceFonts, HeightsFollowTheUnit) {
  RasterSurface s = test::whiteSurface(100, 50);
  FontSpec nine;
  s.font(&nine);
  // A negative height asks for character height without internal leading: 9 points × 96 / 72 = 12
  // pixels.
  EXPECT_EQ(s.dc()->font().height, -12);
  FontSpec ten;
  ten.size = 10;
  s.font(&ten);
  s.unitMode(2);
  // Changing the unit selects the font again, with a height worked out from its points: 10 × 2540
  // / 72 = 352.8. Scaling the already rounded pixel height instead would miss this value.
  EXPECT_EQ(s.dc()->font().height, -353);
  EXPECT_EQ(s.font().size, 10);
}

// The requested face and the face in use are separate. font() reports the name as asked for, while
// the device gets the icon title font's face at the requested size, and the caller's FontSpec
// isn't altered.
TEST(RasterSurfaceFonts, FaceThatIsNotInstalledIsKept) {
  RasterSurface s = test::whiteSurface(100, 50);
  FontSpec missing;
  missing.face = "No Such Face 123";
  const FontSpec asGiven = missing;
  const FontSpec result = s.font(&missing);
  EXPECT_EQ(missing, asGiven);
  EXPECT_EQ(result.face, "No Such Face 123");
  EXPECT_EQ(s.dc()->font().faceName, iconTitleFont().faceName);
  EXPECT_EQ(s.dc()->font().height, -12);
}

// writeLine ends on a fresh line, but a break that already ends the text isn't counted twice:
// "ab\r\n" advances one line, not two. writeText stays just after its last character, and
// writeLines puts the position back where it was.
TEST(RasterSurfaceText, LinesAndPositions) {
  RasterSurface s = test::whiteSurface(200, 100);
  const int32_t lh = s.lineHeight();
  ASSERT_GT(lh, 0);
  s.writeLine("ab\r\ncd");
  EXPECT_EQ(s.textPosition(), (Point{0, 2 * lh}));
  s.setTextPosition(0, 0);
  s.writeLine("ab\r\n");
  EXPECT_EQ(s.textPosition(), (Point{0, lh}));
  s.setTextPosition(0, 0);
  s.writeText("ab\r\nxyz");
  EXPECT_EQ(s.textPosition(), (Point{s.textWidth("xyz"), lh}));
  s.setTextPosition(5, 5);
  s.writeLines(50, 50, "q");
  EXPECT_EQ(s.textPosition(), (Point{5, 5}));
  s.setTextPosition(0, 100 - lh);
  s.newLine();
  // There is no room for another line below, so y stays at the last full line.
  EXPECT_EQ(s.textPosition(), (Point{0, 100 - lh}));
}

TEST(RasterSurfaceText, SpacedWidthAndFittedSpacing) {
  RasterSurface s = test::whiteSurface(200, 100);
  const std::string text = platform::gbk("中") + "a";
  const int32_t w1 = s.textWidth(platform::gbk("中")), w2 = s.textWidth("a");
  // The two-byte character counts as one, leaving a single gap of 1.5 + 0.5 = 2 pixels.
  EXPECT_EQ(s.spacedTextWidth(text, 1.5f, 0.5f), w1 + 2 + w2);
  EXPECT_EQ(s.fitCharacterSpacing("a", 100, 0), 0);
  // 10 spare pixels over the two gaps of "abc" give 5 each; a single character has no gap, hence 0
  // above.
  EXPECT_EQ(s.fitCharacterSpacing("abc", static_cast<float>(s.textWidth("abc") + 10), 0), 5);
  FontSpec italic;
  italic.italic = 1;
  s.font(&italic);
  // Italic text gets a third of the width of "A" added for its slant.
  EXPECT_EQ(s.spacedTextWidth("a", 0, 0), s.textWidth("a") + s.textWidth("A") / 3);
}

TEST(RasterSurfaceText, RecreatedSurfaceKeepsItsSettings) {
  RasterSurface s = test::whiteSurface(50, 20);
  s.characterExtra(3);
  s.penWidth(4);
  FontSpec big;
  big.size = 20;
  s.font(&big);
  s.textColor(0x0000FF);
  s.create(60, 30);
  EXPECT_EQ(s.characterExtra(), 3);
  EXPECT_EQ(s.penWidth(), 4);
  EXPECT_EQ(s.font().size, 20);
  // Unlike the font, pen width and character spacing, the text colour does not survive create: red
  // goes back to black.
  EXPECT_EQ(s.textColor(), 0u);
  EXPECT_EQ(s.textPosition(), (Point{0, 0}));
}

TEST(RasterSurfaceText, BackgroundModes) {
  RasterSurface s = test::whiteSurface(100, 40);
  s.textBackColor(0x00FF00);
  s.textOut(0, 0, "i");
  // (0, 1) lies in the character's cell but off the strokes of "i", so it shows whether the cell
  // is painted. Setting a text background colour paints it; by default it stays transparent.
  EXPECT_EQ(s.getPixel(0, 1), 0x00FF00u);
  RasterSurface t = test::whiteSurface(100, 40);
  t.textOut(0, 0, "i");
  EXPECT_EQ(t.getPixel(0, 1), 0xFFFFFFu);
}

}  // namespace
}  // namespace qb::render
