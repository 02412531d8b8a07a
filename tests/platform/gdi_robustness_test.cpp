// Every drawing operation with coordinates, sizes and widths from the ends
// of the 32-bit range, on the raster and metafile devices: no crash, no
// hang, no huge allocation, and the bitmap keeps its size.

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/metafile/metafile_dc.h"
#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

const int32_t kValues[] = {INT32_MIN, INT32_MIN + 1, -1000000000, -70000,        -1,       0, 1, 7,
                           31,        70000,         1000000000,  INT32_MAX - 1, INT32_MAX};

class Wild {
 public:
  int32_t v() { return kValues[pick_(rng_)]; }
  Point p() { return {v(), v()}; }
  Rect r() { return {v(), v(), v(), v()}; }
  int n(int limit) { return static_cast<int>(rng_() % limit); }

 private:
  std::mt19937 rng_{20261216};
  std::uniform_int_distribution<size_t> pick_{0, std::size(kValues) - 1};
};

void exercise(DeviceContext& dc, Wild& w, int rounds) {
  auto tile = Dib::create(3, 3);
  for (int i = 0; i < rounds; ++i) {
    switch (w.n(8)) {
      case 0:
        dc.setMapMode(static_cast<MapMode>(1 + w.n(8)));
        break;
      case 1:
        dc.setWindowExt({w.v(), w.v()});
        dc.setViewportExt({w.v(), w.v()});
        break;
      case 2:
        dc.setWindowOrg(w.p());
        dc.setViewportOrg(w.p());
        break;
      case 3:
        dc.selectPen(Pen{static_cast<PenStyle>(w.n(7)), w.v(), 0});
        break;
      case 4:
        dc.selectBrush(w.n(2) ? Brush::hatched(w.n(54), 0xFF)
                              : Brush::patterned(std::make_shared<Dib>(*tile)));
        break;
      case 5:
        dc.setBrushOrg(w.p());
        dc.setTextCharacterExtra(w.v() % 100);
        break;
      default:
        break;
    }
    const Point pts[] = {w.p(), w.p(), w.p()};
    dc.moveTo(w.p());
    dc.lineTo(w.p());
    dc.polyline(pts);
    dc.polygon(pts);
    dc.rectangle(w.r());
    dc.ellipse(w.r());
    dc.roundRect(w.r(), {w.v(), w.v()});
    dc.arc(w.r(), w.p(), w.p());
    dc.pie(w.r(), w.p(), w.p());
    dc.chord(w.r(), w.p(), w.p());
    dc.fillRect(w.r(), Brush::solid(0x00FF00));
    dc.invertRect(w.r());
    dc.setPixel(w.p(), 0);
    dc.getPixel(w.p());
    const GradientVertex v[] = {gradientVertex(w.p(), 0), gradientVertex(w.p(), 0xFFFFFF),
                                gradientVertex(w.p(), 0xFF)};
    const GradientMesh mesh[] = {{0, 1, 2}, {2, 1, 7}};
    dc.gradientFill(v, mesh, static_cast<GradientMode>(w.n(3)));
    dc.stretchDib({w.v(), w.v(), w.v(), w.v()}, *tile, {w.v(), w.v(), w.v(), w.v()}, rop3::kSrcCopy);
    dc.transparentDib({w.v(), w.v(), w.v(), w.v()}, *tile, {0, 0, 3, 3}, 0);
    dc.plgBlt({w.p(), w.p(), w.p()}, dc, {w.v(), w.v(), w.v(), w.v()});
    if (i % 16 == 0) {
      FontRequest f;
      f.height = w.v() % 5000;
      f.width = w.v() % 5000;
      f.escapement = w.v();
      f.faceName = "Arial";
      dc.selectFont(f);
      dc.textOut(w.p(), "Ag");
      dc.textExtent("Ag");
    }
  }
}

TEST(Robustness, RasterDeviceSurvivesExtremeValues) {
  Wild w;
  auto dc = test::makeDc(40, 30);
  exercise(dc, w, 300);
  EXPECT_EQ(dc.dib().width(), 40);
  EXPECT_EQ(dc.dib().imageByteSize(), 120u * 30u);
}

TEST(Robustness, MetafileDevicesSurviveExtremeValues) {
  for (MetafileKind kind : {MetafileKind::Emf, MetafileKind::Wmf}) {
    Wild w;
    MetafileOptions options;
    options.kind = kind;
    MetafileDc dc(options);
    exercise(dc, w, 100);
    EXPECT_FALSE(dc.finish().empty());
  }
}

}  // namespace
}  // namespace qb::platform::gdi

namespace qb::platform::gdi {
namespace {

TEST(Robustness, HugeFontHeightsGiveTheLargestFontNotTheSmallest) {
  for (const int32_t height : {7794563, 1000000000, INT32_MAX}) {
    FontRequest request;
    request.height = height;
    EXPECT_GT(deviceFont(request, Mapping()).pixelSize(), 1000) << height;
  }
}

}  // namespace
}  // namespace qb::platform::gdi
