// Fonts and text on the raster device: the alias table, metrics, extents,
// the reference point at the four escapements, backgrounds.

#include <gtest/gtest.h>

#include "platform/gdi/fonts/font_aliases.h"
#include "platform/gdi/fonts/font_families.h"
#include "platform/text.h"
#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

using test::makeDc;

// Draws on small in-memory raster devices and checks what they report (metrics, extents) and which
// pixels change. arial() builds the request that a test selects into its device, and inkBox()
// turns the pixels that were drawn into one rectangle to compare with the reference point, the
// cell or the clip. A font has to be selected before it is measured or drawn with, and later calls
// on the same device keep earlier settings, so tests reset a setting or make a new device where it
// would disturb the next check.
FontRequest arial(int32_t height, int32_t escapement = 0) {
  FontRequest f;
  f.height = height;
  f.escapement = escapement;
  f.faceName = "Arial";
  return f;
}

// Smallest rectangle around all pixels that differ from the background, with right and bottom
// exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}. The start values are inside out, so the
// first such pixel sets all four sides; a blank device returns left > right, which callers use to
// tell that nothing was drawn.
Rect inkBox(const RasterDc& dc, Rgb background = 0xFFFFFF) {
  Rect box{1 << 20, 1 << 20, -1, -1};
  for (int y = 0; y < dc.dib().height(); ++y)
    for (int x = 0; x < dc.dib().width(); ++x)
      if (dc.dib().colorAt(x, y) != background) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

TEST(Fonts, AliasTableMapsWindowsFacesToInstalledFamilies) {
  EXPECT_EQ(installedFamilyFor(gbk("宋体")), "Noto Serif CJK SC");
  EXPECT_EQ(installedFamilyFor(gbk("黑体")), "Noto Sans CJK SC");
  EXPECT_EQ(installedFamilyFor("Arial"), "Liberation Sans");
  EXPECT_EQ(installedFamilyFor("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(installedFamilyFor("Courier New"), "Liberation Mono");
  EXPECT_EQ(installedFamilyFor("DejaVu Serif"), "DejaVu Serif");  // installed under its own name
  EXPECT_EQ(installedFamilyFor("No Such Face"), "Noto Serif CJK SC");
  // The barcode digits' face, from Debian's fonts-ocr-b.
  EXPECT_EQ(installedFamilyFor("OCR-B 10 BT"), "OCR B");
}

TEST(Fonts, EnumerationListsAliasFacesByteExact) {
  auto song = findInstalledFamily(gbk("宋体"));
  ASSERT_TRUE(song);
  EXPECT_EQ(song->charSet, 134);
  EXPECT_TRUE(findInstalledFamily("Arial"));
  EXPECT_TRUE(findInstalledFamily("Liberation Sans"));
  EXPECT_FALSE(findInstalledFamily("arial"));  // case matters
  EXPECT_EQ(iconTitleFont().faceName, gbk("宋体"));
}

// At -20 the 20 pixels leave out the internal leading, so the cell is 20 plus that leading; at +20
// the whole cell, ascent plus descent, is about 20.
TEST(Fonts, NegativeHeightIsTheCharacterHeightPositiveTheCell) {
  auto dc = makeDc(10, 10);
  dc.selectFont(arial(-20));
  TextMetrics m = dc.textMetrics();
  EXPECT_GT(m.height, 20);
  EXPECT_EQ(m.internalLeading, m.height - 20);
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_GT(m.aveCharWidth, 5);
  dc.selectFont(arial(20));
  EXPECT_NEAR(dc.textMetrics().height, 20, 1);
  // The face name of the request is never rewritten.
  EXPECT_EQ(dc.font().faceName, "Arial");
}

TEST(Fonts, ExtentsGrowWithTextCharacterExtraAndWidth) {
  auto dc = makeDc(10, 10);
  dc.selectFont(arial(-20));
  Size one = dc.textExtent("A");
  Size three = dc.textExtent("AAA");
  EXPECT_EQ(three.cx, 3 * one.cx);
  EXPECT_EQ(one.cy, dc.textMetrics().height);
  dc.setTextCharacterExtra(2);
  // The extra is added after each character, the last included: 3 x 2 = 6.
  EXPECT_EQ(dc.textExtent("AAA").cx, three.cx + 6);
  dc.setTextCharacterExtra(0);
  FontRequest wide = arial(-20);
  // Read while the unstretched font is still selected, so the request asks for exactly twice its
  // average width. The check below accepts anything over 1.5 times, which leaves room for
  // rounding.
  wide.width = 2 * dc.textMetrics().aveCharWidth;
  dc.selectFont(wide);
  EXPECT_GT(dc.textExtent("AAA").cx, three.cx * 3 / 2);
  EXPECT_EQ(dc.textExtent("").cx, 0);
  // A Chinese text measures as characters, not bytes.
  dc.selectFont(FontRequest{-16, 0, 0, 0, 400, 0, 0, 0, 134, 0, 0, 0, 0, gbk("宋体")});
  // Two characters of 16 pixels each make 32, though the GBK string has four bytes.
  EXPECT_NEAR(dc.textExtent(gbk("条码")).cx, 32, 1);
}

TEST(Fonts, MetricsScaleWithTheMapMode) {
  auto dc = makeDc(10, 10);
  dc.setMapMode(MapMode::HiMetric);
  // A HiMetric unit is 0.01 mm and 10 points are 3.53 mm. The cell comes out above 353 because a
  // negative height leaves out the internal leading.
  dc.selectFont(arial(-353));  // 10 points
  TextMetrics m = dc.textMetrics();
  EXPECT_GT(m.height, 353);
  EXPECT_LT(m.height, 480);
}

// Escapement counts tenths of a degree counterclockwise. At 900 the text runs upwards and its cell
// lies to the right of the point, hence right but not down.
TEST(Text, ReferencePointIsTheTopLeftOfTheCellAtEveryEscapement) {
  struct {
    int32_t escapement;
    bool right, down;  // where the ink lies from the reference point
  } rows[] = {{0, true, true}, {900, true, false}, {1800, false, false}, {2700, false, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.escapement);
    auto dc = makeDc(120, 120);
    dc.setBkMode(BkMode::Transparent);
    dc.selectFont(arial(-20, row.escapement));
    Size extent = dc.textExtent("HHH");
    dc.textOut({60, 60}, "HHH");
    Rect ink = inkBox(dc);
    ASSERT_LT(ink.left, ink.right);
    if (row.right)
      EXPECT_GE(ink.left, 59);
    else
      EXPECT_LE(ink.right, 61);
    if (row.down)
      EXPECT_GE(ink.top, 59);
    else
      EXPECT_LE(ink.bottom, 61);
    // The run along the text is about the extent's width.
    int along = (row.escapement % 1800 == 0) ? ink.width() : ink.height();
    // The ink is shorter than the extent by the blank margins at both ends of the run, hence the
    // slack of a quarter.
    EXPECT_NEAR(along, extent.cx, extent.cx / 4);
  }
}

TEST(Text, OpaqueBackgroundPaintsTheCellTransparentLeavesIt) {
  auto dc = makeDc(80, 40, 0x00FF00);
  dc.selectFont(arial(-20));
  dc.setBkColor(0xFFFFFF);
  dc.setTextColor(0x0000FF);
  dc.textOut({5, 5}, "Hi");
  Size e = dc.textExtent("Hi");
  EXPECT_EQ(dc.getPixel({5, 5}), 0xFFFFFFu);  // cell corner
  EXPECT_EQ(dc.getPixel({5 + e.cx - 1, 5 + e.cy - 1}), 0xFFFFFFu);
  EXPECT_EQ(dc.getPixel({5 + e.cx, 5}), 0x00FF00u);  // just outside
  // Against green both the white cell and the red glyphs count as ink, so the box must equal the
  // cell exactly.
  EXPECT_EQ(inkBox(dc, 0x00FF00), (Rect{5, 5, 5 + e.cx, 5 + e.cy}));
  bool red = false;
  for (int x = 5; x < 5 + e.cx; ++x) red |= dc.getPixel({x, 5 + e.cy / 2}) == 0x0000FFu;
  EXPECT_TRUE(red);
  auto clear = makeDc(80, 40, 0x00FF00);
  clear.setBkMode(BkMode::Transparent);
  clear.selectFont(arial(-20));
  clear.textOut({5, 5}, "Hi");
  EXPECT_EQ(clear.getPixel({5, 5}), 0x00FF00u);
}

TEST(Text, GlyphsAreNotAntialiasedAndIgnoreTheRasterOperation) {
  auto dc = makeDc(60, 30);
  dc.setBkMode(BkMode::Transparent);
  // Nop would leave every pixel as it was if text obeyed it; the last check proves that ink
  // appeared all the same.
  dc.setRop2(Rop2::Nop);
  dc.selectFont(arial(-20));
  dc.textOut({2, 2}, "Wx");
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      Rgb c = dc.getPixel({x, y});
      ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
    }
  EXPECT_LT(inkBox(dc).left, inkBox(dc).right);
}

TEST(Text, ClipRectangleCutsTheText) {
  auto dc = makeDc(60, 30);
  dc.setBkMode(BkMode::Transparent);
  dc.selectFont(arial(-20));
  TextOutOptions options;
  options.clip = Rect{0, 0, 12, 30};
  dc.textOut({2, 2}, "HHHH", options);
  EXPECT_LE(inkBox(dc).right, 12);
}

TEST(Text, HugeFontsAndPensStayBounded) {
  auto dc = makeDc(40, 40);
  // Both sizes are close to the int32_t limit of 2147483647, so even doubling one would overflow.
  dc.selectFont(arial(-2000000000));
  EXPECT_TRUE(dc.textOut({0, 0}, "W"));
  EXPECT_GT(dc.textExtent("W").cx, 0);
  dc.selectPen(Pen{PenStyle::Solid, 2000000000, 0});
  EXPECT_TRUE(dc.rectangle({5, 5, 10, 10}));
  // The rectangle ends at 10, but a pen this wide covers the whole canvas, so the far corner is
  // black.
  EXPECT_EQ(dc.getPixel({39, 39}), 0u);
}

}  // namespace
}  // namespace qb::platform::gdi
