// Pixel rules of the raster device's shapes: right and bottom edges left
// out, lines without their last pixel, cosmetic dashes, wide pens, hatches.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/gdi/device/gdi_object.h"
#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

using test::ascii;
using test::makeDc;

TEST(Shapes, RectangleOutlineCoversLeftTopRightMinusOneBottomMinusOne) {
  auto dc = makeDc(8, 6);
  dc.selectBrush(Brush::solid(0x0000FF));
  dc.rectangle({1, 1, 6, 5});
  EXPECT_EQ(ascii(dc),
            "........\n"
            ".#####..\n"
            ".#rrr#..\n"
            ".#rrr#..\n"
            ".#####..\n"
            "........");
}

TEST(Shapes, NullPenRectangleAndFillRectEdges) {
  auto dc = makeDc(8, 5);
  dc.selectPen(Pen{PenStyle::Null, 0, 0});
  dc.selectBrush(Brush::solid(0x0000FF));
  dc.rectangle({0, 0, 4, 3});  // without a pen one pixel smaller
  dc.fillRect({5, 1, 8, 4}, Brush::solid(0xFF0000));
  EXPECT_EQ(ascii(dc),
            "rrr.....\n"
            "rrr..bbb\n"
            ".....bbb\n"
            ".....bbb\n"
            "........");
}

TEST(Shapes, LineOmitsItsLastPixelInEveryDirection) {
  auto dc = makeDc(7, 7);
  dc.moveTo({0, 0});
  dc.lineTo({5, 0});
  dc.moveTo({6, 6});
  dc.lineTo({6, 1});
  dc.moveTo({0, 2});
  dc.lineTo({4, 6});
  EXPECT_EQ(ascii(dc),
            "#####..\n"
            ".......\n"
            "#.....#\n"
            ".#....#\n"
            "..#...#\n"
            "...#..#\n"
            "......#");
  EXPECT_EQ(dc.currentPosition(), (Point{4, 6}));
}

TEST(Shapes, EllipseStaysInsideItsBoxWithoutRightAndBottom) {
  auto dc = makeDc(12, 12);
  dc.selectBrush(Brush::solid(0x0000FF));
  dc.ellipse({0, 0, 10, 10});
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (dc.getPixel({x, y}) == 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxX, 9);
  EXPECT_EQ(minY, 0);
  EXPECT_EQ(maxY, 9);
  EXPECT_EQ(dc.getPixel({5, 5}), 0x0000FFu);
  EXPECT_EQ(dc.getPixel({0, 0}), 0xFFFFFFu);  // the corners stay outside
  EXPECT_EQ(dc.getPixel({9, 9}), 0xFFFFFFu);
}

TEST(Shapes, CirclesAreSymmetric) {
  for (int size : {5, 6, 7, 10, 15}) {
    SCOPED_TRACE(size);
    auto dc = makeDc(size, size);
    dc.selectBrush(Brush::solid(0x0000FF));
    dc.ellipse({0, 0, size, size});
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        ASSERT_EQ(dc.getPixel({x, y}), dc.getPixel({size - 1 - x, y})) << x << "," << y;
        ASSERT_EQ(dc.getPixel({x, y}), dc.getPixel({x, size - 1 - y})) << x << "," << y;
        ASSERT_EQ(dc.getPixel({x, y}), dc.getPixel({y, x})) << x << "," << y;
      }
  }
}

TEST(Shapes, ArcsRunCounterClockwiseFromStartToEnd) {
  // From the right ray (3 o'clock) to the top ray (12 o'clock): the upper
  // right quarter only.
  auto dc = makeDc(21, 21);
  dc.arc({0, 0, 21, 21}, {20, 10}, {10, 0});
  EXPECT_EQ(dc.getPixel({17, 3}), 0u);
  EXPECT_EQ(dc.getPixel({3, 17}), 0xFFFFFFu);
  EXPECT_EQ(dc.getPixel({3, 3}), 0xFFFFFFu);
  // A pie of the same rays fills that quarter and nothing else.
  auto pie = makeDc(21, 21);
  pie.selectPen(Pen{PenStyle::Null, 0, 0});
  pie.selectBrush(Brush::solid(0x0000FF));
  pie.pie({0, 0, 21, 21}, {20, 10}, {10, 0});
  EXPECT_EQ(pie.getPixel({14, 6}), 0x0000FFu);
  EXPECT_EQ(pie.getPixel({6, 6}), 0xFFFFFFu);
  EXPECT_EQ(pie.getPixel({14, 14}), 0xFFFFFFu);
  // A chord from the top ray to the bottom ray keeps the left half.
  auto chord = makeDc(21, 21);
  chord.selectPen(Pen{PenStyle::Null, 0, 0});
  chord.selectBrush(Brush::solid(0x0000FF));
  chord.chord({0, 0, 21, 21}, {10, 0}, {10, 20});
  EXPECT_EQ(chord.getPixel({4, 10}), 0x0000FFu);
  EXPECT_EQ(chord.getPixel({16, 10}), 0xFFFFFFu);
}

TEST(Shapes, RoundRectKeepsItsCornersOpenAndItsEdgesInTheBox) {
  auto dc = makeDc(22, 16);
  dc.selectBrush(Brush::solid(0x0000FF));
  dc.roundRect({1, 1, 21, 15}, {8, 8});
  EXPECT_EQ(dc.getPixel({1, 1}), 0xFFFFFFu);  // the corner is cut
  EXPECT_EQ(dc.getPixel({10, 1}), 0u);        // top edge
  EXPECT_EQ(dc.getPixel({20, 8}), 0u);        // right edge pixel, right - 1
  EXPECT_EQ(dc.getPixel({21, 8}), 0xFFFFFFu);
  EXPECT_EQ(dc.getPixel({10, 14}), 0u);  // bottom edge pixel, bottom - 1
  EXPECT_EQ(dc.getPixel({10, 8}), 0x0000FFu);
}

TEST(Shapes, StyledPensAreOnePixelWideWithTheCosmeticDashes) {
  auto dc = makeDc(40, 9);
  dc.setBkMode(BkMode::Transparent);
  dc.selectPen(Pen{PenStyle::Dash, 5, 0});
  dc.moveTo({0, 2});
  dc.lineTo({40, 2});
  std::string row;
  for (int x = 0; x < 40; ++x) row += dc.getPixel({x, 2}) == 0 ? '#' : '.';
  EXPECT_EQ(row, std::string(18, '#') + std::string(6, '.') + std::string(16, '#'));
  EXPECT_EQ(dc.getPixel({3, 1}), 0xFFFFFFu);
  EXPECT_EQ(dc.getPixel({3, 3}), 0xFFFFFFu);
  // The same width with the solid style draws five rows.
  dc.selectPen(Pen{PenStyle::Solid, 5, 0});
  dc.moveTo({10, 6});
  dc.lineTo({30, 6});
  for (int y = 4; y <= 8; ++y) EXPECT_EQ(dc.getPixel({20, y}), 0u) << y;
  EXPECT_EQ(dc.getPixel({20, 3}), 0xFFFFFFu);
}

TEST(Shapes, DashGapsTakeTheBackgroundOnlyInOpaqueMode) {
  auto dc = makeDc(12, 2);
  dc.setBkColor(0x0000FF);
  dc.selectPen(Pen{PenStyle::Dot, 0, 0});
  dc.moveTo({0, 0});
  dc.lineTo({12, 0});
  dc.setBkMode(BkMode::Transparent);
  dc.moveTo({0, 1});
  dc.lineTo({12, 1});
  EXPECT_EQ(ascii(dc),
            "###rrr###rrr\n"
            "###...###...");
}

TEST(Shapes, WidePenRectangleAndInsideFrame) {
  auto dc = makeDc(12, 12);
  dc.selectBrush(Brush::null());
  dc.selectPen(Pen{PenStyle::InsideFrame, 3, 0});
  dc.rectangle({1, 1, 11, 11});
  EXPECT_EQ(dc.getPixel({1, 5}), 0u);
  EXPECT_EQ(dc.getPixel({3, 5}), 0u);
  EXPECT_EQ(dc.getPixel({4, 5}), 0xFFFFFFu);
  EXPECT_EQ(dc.getPixel({10, 5}), 0u);
  EXPECT_EQ(dc.getPixel({11, 5}), 0xFFFFFFu);
  EXPECT_EQ(dc.getPixel({0, 5}), 0xFFFFFFu);

  auto centred = makeDc(12, 12);
  centred.selectBrush(Brush::null());
  centred.selectPen(Pen{PenStyle::Solid, 3, 0});
  centred.rectangle({2, 2, 10, 10});  // edge pixels 2 and 9, one either side
  EXPECT_EQ(centred.getPixel({1, 5}), 0u);
  EXPECT_EQ(centred.getPixel({3, 5}), 0u);
  EXPECT_EQ(centred.getPixel({4, 5}), 0xFFFFFFu);
  EXPECT_EQ(centred.getPixel({10, 5}), 0u);
  EXPECT_EQ(centred.getPixel({11, 5}), 0xFFFFFFu);
}

TEST(Shapes, HatchGapsArePaintedOnlyInOpaqueMode) {
  auto dc = makeDc(8, 4, 0x00FF00);
  dc.setBkColor(0xFFFFFF);
  dc.fillRect({0, 0, 8, 2}, Brush::hatched(kHatchVertical, 0x0000FF));
  dc.setBkMode(BkMode::Transparent);
  dc.fillRect({0, 2, 8, 4}, Brush::hatched(kHatchVertical, 0x0000FF));
  EXPECT_EQ(ascii(dc),
            "r.......\n"
            "r.......\n"
            "rggggggg\n"
            "rggggggg");
  // The pattern follows the brush origin.
  dc.setBrushOrg({3, 0});
  dc.fillRect({0, 0, 8, 1}, Brush::hatched(kHatchVertical, 0xFF0000));
  EXPECT_EQ(ascii(dc).substr(0, 8), "r..b....");  // transparent: the old line shows
}

TEST(Shapes, PolygonFillsByPixelCentresAndOutlinesItsVertices) {
  auto dc = makeDc(7, 6);
  dc.selectPen(Pen{PenStyle::Null, 0, 0});
  dc.selectBrush(Brush::solid(0x0000FF));
  const Point square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  dc.polygon(square);
  EXPECT_EQ(ascii(dc),
            ".......\n"
            ".rrrr..\n"
            ".rrrr..\n"
            ".rrrr..\n"
            ".......\n"
            ".......");
  dc.selectPen(Pen{});
  dc.polygon(square);
  EXPECT_EQ(dc.getPixel({5, 4}), 0u);  // the outline reaches every vertex
  EXPECT_EQ(dc.getPixel({2, 2}), 0x0000FFu);
}

// A rectangle with a one-pixel pen covers what the polygon of its edge
// pixels covers, whatever the raster operation, depth, clip or corner order
// (the designer's handle squares take a quicker way than other shapes).
TEST(Shapes, ThinPenRectangleIsThePolygonOfItsEdgePixels) {
  const Rect boxes[] = {{3, 2, 10, 9}, {10, 9, 3, 2},  {4, 4, 6, 6},  {4, 4, 5, 9},
                        {2, 3, 9, 4},  {-3, -2, 5, 4}, {8, 7, 20, 20}};
  const Pen pens[] = {Pen{}, Pen{PenStyle::Solid, 1, 0x00FF00}, Pen{PenStyle::InsideFrame, 0, 0xFF00FF}};
  const Brush brushes[] = {Brush::solid(0x0000FF), Brush::null()};
  const Point diamond[] = {{6, 0}, {13, 6}, {6, 13}, {0, 6}};
  const std::optional<ClipRegion> regions[] = {std::nullopt, ClipRegion::polygon(diamond)};
  for (int depth : {1, 8, 24, 32})
    for (int rop = 1; rop <= 16; ++rop)
      for (const Rect& box : boxes)
        for (const Pen& pen : pens)
          for (const Brush& brush : brushes)
            for (const std::optional<ClipRegion>& region : regions) {
              auto draw = [&](bool asPolygon) {
                auto dc = makeDc(14, 12, 0xFFFFFF, depth);
                // Stripes under the shape, so that every operation shows.
                for (int x = 0; x < 14; x += 3) dc.fillRect({x, 0, x + 1, 12}, Brush::solid(0x336699));
                dc.setClipRegion(region);
                dc.setRop2(static_cast<Rop2>(rop));
                dc.selectPen(pen);
                dc.selectBrush(brush);
                const Rect n = normalized(box);
                const Point corners[] = {{n.left, n.top},
                                         {n.right - 1, n.top},
                                         {n.right - 1, n.bottom - 1},
                                         {n.left, n.bottom - 1}};
                asPolygon ? dc.polygon(corners) : dc.rectangle(box);
                std::vector<uint32_t> values;
                for (int y = 0; y < 12; ++y)
                  for (int x = 0; x < 14; ++x) values.push_back(dc.dib().value(x, y));
                return values;
              };
              ASSERT_EQ(draw(false), draw(true))
                  << "depth " << depth << " rop " << rop << " box " << box.left << "," << box.top << ","
                  << box.right << "," << box.bottom << " pen " << static_cast<int>(pen.style) << " brush "
                  << static_cast<int>(brush.style) << (region ? " clipped" : "");
            }
}

TEST(Shapes, CoordinatesFarOutsideTheDeviceAreClippedWithoutHarm) {
  auto dc = makeDc(10, 10);
  dc.moveTo({-2000000000, 5});
  dc.lineTo({2000000000, 5});
  EXPECT_EQ(dc.getPixel({4, 5}), 0u);
  dc.ellipse({-1000000000, -1000000000, 1000000000, 1000000000});
  dc.selectBrush(Brush::solid(0x0000FF));
  dc.rectangle({-2100000000, -2100000000, 2100000000, 2100000000});
  EXPECT_EQ(dc.getPixel({4, 4}), 0x0000FFu);
}

TEST(Shapes, PixelsOutsideTheBitmapAnswerTheInvalidColour) {
  auto dc = makeDc(4, 4);
  EXPECT_EQ(dc.getPixel({4, 0}), kInvalidColor);
  EXPECT_EQ(dc.getPixel({-1, 0}), kInvalidColor);
  EXPECT_EQ(dc.setPixel({0, 4}, 0), kInvalidColor);
  EXPECT_EQ(dc.setPixel({3, 3}, 0x0000FF), 0x0000FFu);
  auto mono = makeDc(4, 4, 0xFFFFFF, 1);
  EXPECT_EQ(mono.setPixel({1, 1}, 0x202020), 0u);  // the nearest entry: black
  EXPECT_EQ(mono.dib().value(1, 1), 1u);
}

TEST(Shapes, ClipRectangleLimitsDrawing) {
  auto dc = makeDc(6, 1);
  dc.setClipRect(Rect{2, 0, 4, 1});
  dc.moveTo({0, 0});
  dc.lineTo({6, 0});
  EXPECT_EQ(ascii(dc), "..##..");
}

TEST(Shapes, PatternBrushTilesItsBitmapFromTheBrushOrigin) {
  auto tile = Dib::create(2, 1);
  tile->setValue(0, 0, tile->valueOf(0x0000FF));
  tile->setValue(1, 0, tile->valueOf(0xFF0000));
  auto dc = makeDc(5, 1);
  dc.fillRect({0, 0, 5, 1}, Brush::patterned(std::make_shared<Dib>(*tile)));
  EXPECT_EQ(ascii(dc), "rbrbr");
  dc.setBrushOrg({1, 0});
  dc.fillRect({0, 0, 5, 1}, Brush::patterned(std::make_shared<Dib>(*tile)));
  EXPECT_EQ(ascii(dc), "brbrb");
}

TEST(Shapes, SharedObjectsDieForEveryHolder) {
  BrushObject a = BrushObject::make(Brush::solid(0x0000FF));
  BrushObject b = a;
  EXPECT_TRUE(b.isValid());
  EXPECT_TRUE(a.sameObject(b));
  EXPECT_TRUE(b.destroy());
  EXPECT_FALSE(a.isValid());
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_FALSE(a.destroy());
  EXPECT_FALSE(BrushObject{}.isValid());
}

TEST(Shapes, ReferenceScreenContextMeasuresLikeTheScreen) {
  RasterDc screen = referenceScreenDc();
  EXPECT_EQ(screen.caps().logPixelsY, 96);
  screen.setMapMode(MapMode::HiMetric);
  EXPECT_EQ(screen.lpToDp({2540, 0}).x, 96);
}

}  // namespace
}  // namespace qb::platform::gdi
