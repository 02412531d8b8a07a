// Clip regions of the drawing layer: the pixels of each shape, regions cut
// to a device, their rectangles, and every drawing operation of the raster
// device kept inside the selected region.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/geometry/clip_region.h"
#include "platform/gdi/metafile/metafile_dc.h"
#include "platform/gdi/pictures/dib.h"
#include "support/gdi_probe.h"
#include "support/metafile_reader.h"

namespace qb::platform::gdi {
namespace {

using test::makeDc;

// One character per pixel of an area: '#' inside the region, '.' outside.
std::string regionAscii(const ClipRegion& region, Rect area) {
  std::string out;
  for (int y = area.top; y < area.bottom; ++y) {
    if (y != area.top) out += '\n';
    for (int x = area.left; x < area.right; ++x) out += region.contains(x, y) ? '#' : '.';
  }
  return out;
}

std::string paintedAscii(const RasterDc& dc) {
  std::string out;
  for (int y = 0; y < dc.dib().height(); ++y) {
    if (y) out += '\n';
    for (int x = 0; x < dc.dib().width(); ++x) out += dc.dib().colorAt(x, y) == 0xFFFFFF ? '.' : '#';
  }
  return out;
}

struct ShapeRow {
  int index;
  std::function<ClipRegion()> region;
  std::function<void(RasterDc&)> fill;  // the same shape, black, without a pen
};

std::vector<ShapeRow> shapeRows() {
  static const Point diamond[] = {{16, 2}, {30, 12}, {16, 22}, {2, 12}};
  static const Point concave[] = {{2, 2}, {28, 2}, {28, 26}, {15, 10}, {2, 26}};
  static const Point star[] = {{15, 1}, {24, 29}, {1, 11}, {29, 11}, {6, 29}};  // crosses itself
  auto ellipse = [](Rect box) {
    return ShapeRow{0, [=] { return ClipRegion::ellipse(box); }, [=](RasterDc& dc) { dc.ellipse(box); }};
  };
  auto roundRect = [](Rect box, Size corner) {
    return ShapeRow{0, [=] { return ClipRegion::roundRect(box, corner); },
                    [=](RasterDc& dc) { dc.roundRect(box, corner); }};
  };
  auto polygon = [](std::span<const Point> points) {
    return ShapeRow{0, [=] { return ClipRegion::polygon(points); },
                    [=](RasterDc& dc) { dc.polygon(points); }};
  };
  std::vector<ShapeRow> rows = {
      ellipse({0, 0, 20, 14}),
      ellipse({3, 2, 7, 30}),
      ellipse({5, 5, 7, 9}),
      ellipse({1, 1, 31, 31}),
      ellipse({25, 20, 2, 3}),
      roundRect({0, 0, 24, 16}, {8, 6}),
      roundRect({2, 3, 30, 29}, {0, 0}),
      roundRect({1, 1, 20, 12}, {100, 100}),
      polygon(diamond),
      polygon(concave),
      polygon(star),
  };
  for (size_t i = 0; i < rows.size(); ++i) rows[i].index = static_cast<int>(i);
  return rows;
}

TEST(ClipRegion, ShapesCoverThePixelsOfTheShapeFilledWithoutAPen) {
  for (const ShapeRow& row : shapeRows()) {
    auto dc = makeDc(32, 32);
    dc.selectPen(Pen{PenStyle::Null, 0, 0});
    dc.selectBrush(Brush::solid(0));
    row.fill(dc);
    const ClipRegion region = row.region();
    EXPECT_EQ(regionAscii(region, {0, 0, 32, 32}), paintedAscii(dc)) << "row " << row.index;
    // The bounds are the tightest box: every edge of it holds a pixel.
    const Rect b = region.bounds();
    ASSERT_FALSE(b.isEmpty()) << row.index;
    bool left = false, right = false, top = false, bottom = false;
    for (int y = b.top; y < b.bottom; ++y)
      for (int x = b.left; x < b.right; ++x) {
        if (!region.contains(x, y)) continue;
        left |= x == b.left;
        right |= x == b.right - 1;
        top |= y == b.top;
        bottom |= y == b.bottom - 1;
      }
    EXPECT_TRUE(left && right && top && bottom) << row.index;
  }
}

TEST(ClipRegion, EllipseLeavesTheBoxCornersAndItsLastRowAndColumnOut) {
  const ClipRegion region = ClipRegion::ellipse({0, 0, 11, 11});
  EXPECT_EQ(regionAscii(region, {0, 0, 11, 11}),
            "...####....\n"
            ".########..\n"
            ".########..\n"
            "##########.\n"
            "##########.\n"
            "##########.\n"
            "##########.\n"
            ".########..\n"
            ".########..\n"
            "...####....\n"
            "...........");
}

TEST(ClipRegion, RectanglesPolygonsAndEmptyRegions) {
  const ClipRegion r = ClipRegion::rectangle({4, 5, 1, 2});  // corners either way
  EXPECT_EQ(r.bounds(), (Rect{1, 2, 4, 5}));
  EXPECT_TRUE(r.contains(1, 2));
  EXPECT_TRUE(r.contains(3, 4));
  EXPECT_FALSE(r.contains(4, 4));  // right and bottom left out
  EXPECT_FALSE(r.contains(3, 5));

  const Point two[] = {{0, 0}, {10, 10}};
  for (const ClipRegion& empty :
       {ClipRegion(), ClipRegion::polygon(two), ClipRegion::rectangle({3, 3, 3, 9}),
        ClipRegion::ellipse({0, 0, 0, 0}), ClipRegion::roundRect({5, 5, 5, 5}, {2, 2})}) {
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.bounds().isEmpty());
    EXPECT_FALSE(empty.contains(0, 0));
    EXPECT_TRUE(empty.rectangles().empty());
  }
  // A self-crossing polygon fills alternately: the star's middle is out.
  const Point star[] = {{15, 1}, {24, 29}, {1, 11}, {29, 11}, {6, 29}};
  const ClipRegion s = ClipRegion::polygon(star);
  EXPECT_FALSE(s.contains(15, 16));
  EXPECT_TRUE(s.contains(15, 4));
}

TEST(ClipRegion, AShapeCutToADeviceKeepsItsPixelsThere) {
  const Rect within{0, 0, 25, 25};
  const Rect box{-20, -10, 40, 30};
  const Point diamond[] = {{10, -30}, {60, 10}, {10, 50}, {-40, 10}};
  struct Row {
    int line;
    ClipRegion whole, cut;
  } rows[] = {
      {__LINE__, ClipRegion::ellipse(box), ClipRegion::ellipse(box, within)},
      {__LINE__, ClipRegion::roundRect(box, {30, 20}), ClipRegion::roundRect(box, {30, 20}, within)},
      {__LINE__, ClipRegion::polygon(diamond), ClipRegion::polygon(diamond, within)},
      {__LINE__, ClipRegion::rectangle(box), ClipRegion::rectangle(box, within)},
  };
  for (const Row& row : rows) {
    const Rect b = row.cut.bounds();
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 25 && b.bottom <= 25) << row.line;
    // The same pixels as the whole shape, there and only there.
    for (int y = -30; y < 60; ++y)
      for (int x = -30; x < 60; ++x) {
        const bool there = x >= 0 && y >= 0 && x < 25 && y < 25;
        ASSERT_EQ(row.cut.contains(x, y), there && row.whole.contains(x, y))
            << row.line << " at " << x << "," << y;
      }
  }
  // A label far larger than any page costs no more than the page.
  const ClipRegion huge = ClipRegion::ellipse({-2000000000, -2000000000, 2000000000, 2000000000}, within);
  EXPECT_EQ(huge.bounds(), within);
  EXPECT_EQ(huge.rectangles().size(), 1u);
}

TEST(ClipRegion, RectanglesCoverTheRegionOnceWithEqualRowsJoined) {
  for (const ShapeRow& row : shapeRows()) {
    const ClipRegion region = row.region();
    std::vector<int> covered(32 * 32, 0);
    for (const Rect& r : region.rectangles())
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) ++covered[y * 32 + x];
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(covered[y * 32 + x], region.contains(x, y) ? 1 : 0) << row.index << " at " << x << "," << y;
  }
  EXPECT_EQ(ClipRegion::rectangle({2, 3, 40, 90}).rectangles(), (std::vector<Rect>{{2, 3, 40, 90}}));
  // A rounded rectangle: the corner rows, then one band for the straight
  // sides.
  const auto bands = ClipRegion::roundRect({0, 0, 20, 20}, {6, 6}).rectangles();
  EXPECT_LE(bands.size(), 7u);
  EXPECT_TRUE(std::any_of(bands.begin(), bands.end(), [](const Rect& r) { return r.height() > 10; }));
}

// Every drawing operation of the raster device, each meant to paint the
// whole 40 × 40 device black or dark.
struct DrawRow {
  const char* name;
  std::function<void(RasterDc&)> draw;
};

std::vector<DrawRow> drawRows() {
  static const Point everywhere[] = {{-5, -5}, {45, -5}, {45, 45}, {-5, 45}};
  auto black = [](RasterDc& dc, int penWidth = 1) {
    dc.selectPen(Pen{PenStyle::Solid, penWidth, 0});
    dc.selectBrush(Brush::solid(0));
  };
  auto arial = [](RasterDc& dc, int height) {
    FontRequest font;
    font.height = height;
    font.faceName = "Arial";
    dc.selectFont(font);
  };
  auto blackDib = [](int depth) {
    auto dib = Dib::create(40, 40, DibOptions{depth, 0, 0});
    RasterDc source(std::move(*dib));
    source.fillRect({0, 0, 40, 40}, Brush::solid(0));
    return std::make_shared<RasterDc>(std::move(source));
  };
  return {
      {"rectangle",
       [=](RasterDc& dc) {
         black(dc, 5), dc.rectangle({0, 0, 40, 40});
       }},
      {"ellipse",
       [=](RasterDc& dc) {
         black(dc), dc.ellipse({-30, -30, 70, 70});
       }},
      {"roundRect",
       [=](RasterDc& dc) {
         black(dc, 3), dc.roundRect({-2, -2, 42, 42}, {4, 4});
       }},
      {"polygon", [=](RasterDc& dc) { black(dc), dc.polygon(everywhere); }},
      {"pie",
       [=](RasterDc& dc) {
         black(dc), dc.pie({-30, -30, 70, 70}, {40, 20}, {40, 21});
       }},
      {"chord",
       [=](RasterDc& dc) {
         black(dc), dc.chord({-30, -30, 70, 70}, {40, 20}, {40, 21});
       }},
      {"wide line",
       [=](RasterDc& dc) {
         black(dc, 40);
         dc.moveTo({0, 0});
         dc.lineTo({40, 40});
       }},
      {"polyline",
       [=](RasterDc& dc) {
         black(dc, 6);
         const Point cross[] = {{0, 0}, {40, 40}, {0, 40}, {40, 0}};
         dc.polyline(cross);
       }},
      {"fillRect",
       [](RasterDc& dc) {
         dc.fillRect({0, 0, 40, 40}, Brush::solid(0));
       }},
      {"hatched fillRect",
       [](RasterDc& dc) {
         dc.setBkColor(0x808080);  // opaque gaps
         dc.fillRect({0, 0, 40, 40}, Brush::hatched(kHatchCross, 0));
       }},
      {"invertRect",
       [](RasterDc& dc) {
         dc.invertRect({0, 0, 40, 40});
       }},
      {"setPixel",
       [](RasterDc& dc) {
         for (int y = 0; y < 40; ++y)
           for (int x = 0; x < 40; ++x) dc.setPixel({x, y}, 0);
       }},
      {"gradient rectangle",
       [](RasterDc& dc) {
         const GradientVertex v[] = {gradientVertex({0, 0}, 0), gradientVertex({40, 40}, 0x404040)};
         const GradientMesh m[] = {{0, 1, 0}};
         dc.gradientFill(v, m, GradientMode::RectH);
       }},
      {"gradient triangles",
       [](RasterDc& dc) {
         const GradientVertex v[] = {gradientVertex({-40, -40}, 0), gradientVertex({120, -40}, 0x202020),
                                     gradientVertex({-40, 120}, 0x404040)};
         const GradientMesh m[] = {{0, 1, 2}};
         dc.gradientFill(v, m, GradientMode::Triangle);
       }},
      {"opaque text",
       [=](RasterDc& dc) {
         arial(dc, 60);
         dc.setBkMode(BkMode::Opaque);
         dc.setBkColor(0);
         dc.setTextColor(0x404040);
         dc.textOut({-10, -10}, "MMMM");
       }},
      {"text glyphs",
       [=](RasterDc& dc) {
         arial(dc, 30);
         dc.setBkMode(BkMode::Transparent);
         dc.setTextColor(0);
         for (int y = -10; y < 40; y += 8) dc.textOut({-4, y}, "\xa1\xf6\xa1\xf6\xa1\xf6");  // full squares
       }},
      {"unscaled copy",
       [=](RasterDc& dc) {
         auto source = blackDib(24);
         dc.bitBlt({0, 0}, {40, 40}, source.get(), {0, 0}, rop3::kSrcCopy);
       }},
      {"copy from another format",
       [=](RasterDc& dc) {
         auto source = blackDib(8);
         dc.bitBlt({0, 0}, {40, 40}, source.get(), {0, 0}, rop3::kSrcCopy);
       }},
      {"stretched copy",
       [=](RasterDc& dc) {
         auto source = blackDib(24);
         dc.stretchBlt({-5, -5, 50, 50}, source.get(), {0, 0, 10, 10}, rop3::kSrcCopy);
       }},
      {"pattern copy",
       [](RasterDc& dc) {
         dc.selectBrush(Brush::solid(0));
         dc.stretchBlt({0, 0, 40, 40}, nullptr, {0, 0, 0, 0}, rop3::kPatCopy);
       }},
      {"transparent copy",
       [=](RasterDc& dc) {
         auto source = blackDib(24);
         dc.transparentBlt({0, 0, 40, 40}, *source, {0, 0, 40, 40}, 0xFFFFFF);
       }},
      {"parallelogram copy",
       [=](RasterDc& dc) {
         auto source = blackDib(24);
         dc.plgBlt({{{-20, -20}, {60, -20}, {-20, 60}}}, *source, {0, 0, 40, 40});
       }},
  };
}

TEST(ClipRegion, EveryRasterOperationStaysInsideTheSelectedRegion) {
  const Point diamond[] = {{20, 2}, {38, 20}, {20, 38}, {2, 20}};
  const ClipRegion regions[] = {ClipRegion::ellipse({4, 4, 36, 36}), ClipRegion::polygon(diamond),
                                ClipRegion::roundRect({3, 3, 37, 37}, {20, 20})};
  for (const ClipRegion& region : regions) {
    for (const DrawRow& row : drawRows()) {
      auto dc = makeDc(40, 40);
      dc.setClipRegion(region);
      row.draw(dc);
      int outside = 0, inside = 0;
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
          const bool painted = dc.dib().colorAt(x, y) != 0xFFFFFF;
          if (!region.contains(x, y) && painted) ++outside;
          if (region.contains(x, y) && painted) ++inside;
        }
      EXPECT_EQ(outside, 0) << row.name;
      EXPECT_GT(inside, 0) << row.name;
      EXPECT_NE(dc.dib().colorAt(20, 20), 0xFFFFFFu) << row.name;
      // Without the region the same drawing reaches a corner.
      auto free = makeDc(40, 40);
      row.draw(free);
      EXPECT_NE(free.dib().colorAt(3, 3), 0xFFFFFFu) << row.name;
    }
  }
}

TEST(ClipRegion, RegionAndClipRectangleBothApplyAndTheRegionStaysInDevicePixels) {
  auto dc = makeDc(40, 40);
  // Logical units are tenths of a pixel: the rectangle is logical, the
  // region device pixels.
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt({10, 10});
  dc.setViewportExt({1, 1});
  dc.setClipRect(Rect{0, 0, 200, 400});
  const ClipRegion region = ClipRegion::ellipse({4, 4, 36, 36});
  dc.setClipRegion(region);
  dc.fillRect({0, 0, 400, 400}, Brush::solid(0));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(dc.dib().colorAt(x, y) == 0, x < 20 && region.contains(x, y)) << x << "," << y;
  EXPECT_EQ(dc.clipRegion()->bounds(), region.bounds());
}

TEST(ClipRegion, SaveRestoreAndRemoval) {
  auto dc = makeDc(10, 10);
  const int saved = dc.saveDc();
  dc.setClipRegion(ClipRegion::rectangle({0, 0, 2, 2}));
  dc.saveDc();
  dc.setClipRegion(ClipRegion());  // the empty region: nothing is drawn
  dc.fillRect({0, 0, 10, 10}, Brush::solid(0));
  EXPECT_EQ(dc.dib().colorAt(0, 0), 0xFFFFFFu);
  EXPECT_EQ(dc.setPixel({0, 0}, 0), kInvalidColor);
  dc.restoreDc(-1);
  dc.fillRect({0, 0, 10, 10}, Brush::solid(0x0000FF));
  EXPECT_EQ(dc.dib().colorAt(1, 1), 0x0000FFu);
  EXPECT_EQ(dc.dib().colorAt(2, 2), 0xFFFFFFu);
  dc.restoreDc(saved);
  EXPECT_EQ(dc.clipRegion(), nullptr);
  dc.setClipRegion(ClipRegion::rectangle({0, 0, 1, 1}));
  dc.setClipRegion(std::nullopt);
  dc.fillRect({0, 0, 10, 10}, Brush::solid(0x00FF00));
  EXPECT_EQ(dc.dib().colorAt(9, 9), 0x00FF00u);
}

TEST(ClipRegion, EnhancedMetafilesRecordTheRegionAsItsRectangles) {
  MetafileDc dc(MetafileOptions{});
  const ClipRegion region = ClipRegion::ellipse({10, 20, 50, 44});
  dc.setClipRect(Rect{0, 0, 30, 100});
  dc.setClipRegion(region);
  dc.rectangle({0, 0, 60, 60});
  dc.setClipRegion(std::nullopt);
  const std::vector<uint8_t> bytes = dc.finish();
  const auto emf = test::readEmf(bytes);
  ASSERT_EQ(emf.error, "");
  std::vector<size_t> selects, intersects;
  for (size_t i = 0; i < emf.records.size(); ++i) {
    if (emf.records[i].type == 75) selects.push_back(i);
    if (emf.records[i].type == 30) intersects.push_back(i);
  }
  ASSERT_EQ(selects.size(), 2u);
  const test::MetaRecord& select = emf.records[selects[0]];
  const std::vector<Rect> rects = region.rectangles();
  const size_t at = select.offset;
  EXPECT_EQ(test::le32At(bytes, at + 8), 32 + 16 * rects.size());  // region data size
  EXPECT_EQ(test::le32At(bytes, at + 12), 5u);                     // replaces the clip
  EXPECT_EQ(test::le32At(bytes, at + 16 + 8), rects.size());
  auto rectAt = [&](size_t o) {
    return Rect{
        static_cast<int32_t>(test::le32At(bytes, o)), static_cast<int32_t>(test::le32At(bytes, o + 4)),
        static_cast<int32_t>(test::le32At(bytes, o + 8)), static_cast<int32_t>(test::le32At(bytes, o + 12))};
  };
  EXPECT_EQ(rectAt(at + 16 + 16), region.bounds());
  for (size_t i = 0; i < rects.size(); ++i) EXPECT_EQ(rectAt(at + 48 + 16 * i), rects[i]) << i;
  EXPECT_EQ(select.size, 48 + 16 * rects.size());
  // The removal selects no region, and both times the clip rectangle,
  // still in force, follows again.
  EXPECT_EQ(test::le32At(bytes, emf.records[selects[1]].offset + 8), 0u);
  EXPECT_EQ(test::le32At(bytes, emf.records[selects[1]].offset + 12), 5u);
  for (size_t s : selects) {
    ASSERT_LT(s + 1, emf.records.size());
    EXPECT_EQ(emf.records[s + 1].type, 30u);
  }
}

TEST(ClipRegion, WindowsMetafilesClipToTheRegionsBoundingBox) {
  MetafileOptions options;
  options.kind = MetafileKind::Wmf;
  MetafileDc dc(options);
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt({2, 2});
  dc.setViewportExt({1, 1});
  dc.setClipRegion(ClipRegion::ellipse({10, 20, 50, 44}));
  const std::vector<uint8_t> bytes = dc.finish();
  const auto wmf = test::readWmf(bytes);
  ASSERT_EQ(wmf.error, "");
  const auto it = std::find_if(wmf.records.begin(), wmf.records.end(),
                               [](const test::MetaRecord& r) { return r.type == 0x0416; });
  ASSERT_NE(it, wmf.records.end());
  // Parameters bottom, right, top, left in logical units (two per pixel).
  const auto param = [&](int i) { return static_cast<int16_t>(test::le16At(bytes, it->offset + 6 + 2 * i)); };
  const Rect b = ClipRegion::ellipse({10, 20, 50, 44}).bounds();
  EXPECT_EQ(param(3), b.left * 2);
  EXPECT_EQ(param(2), b.top * 2);
  EXPECT_EQ(param(1), b.right * 2);
  EXPECT_EQ(param(0), b.bottom * 2);
}

}  // namespace
}  // namespace qb::platform::gdi
