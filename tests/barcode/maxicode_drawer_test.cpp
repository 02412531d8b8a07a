// The MaxiCode drawer: hexagon lists and bullseye on a recording canvas at
// every rotation, and drawn symbols decoded with zxing-cpp.

#include "barcode/twod/maxicode_drawer.h"

#include <gtest/gtest.h>

#include <QTransform>
#include <cmath>

#include "barcode/twod/maxicode_module.h"
#include "support/decode.h"
#include "support/painter_canvas.h"
#include "support/recording_canvas.h"

namespace qb::barcode {
namespace {

using test::PaintedShape;

ModuleRunRows symbolRows(const std::string& message) {
  MaxiCodeRequest r;
  r.postalCode = "450000";
  r.country = "156";
  r.serviceClass = "012";
  r.mode = "2";
  r.message = message;
  ModuleRunRows rows;
  EXPECT_EQ(encodeMaxiCode("", r, rows), 1);
  return rows;
}

// The box of a symbol of module width d at (x, y): 30 d + 29 d/4 wide and
// 33 P - 32 d/12 high, turned for 90 and 270.
SymbolPlacement boxFor(float d, int rotation, float x = 20.5f, float y = 20.5f) {
  SymbolPlacement p;
  p.moduleMils = 1.0f;
  p.zoom = d / 2.54f;
  p.rotation = rotation;
  const float width = 30 * d + 29 * (d / 4);
  const float height = 33 * maxiCodeRowPitch(d) - 32 * (d / 12);
  const bool upright = rotation == 0 || rotation == 180;
  p.x1 = x;
  p.y1 = y;
  p.x2 = x + (upright ? width : height);
  p.y2 = y + (upright ? height : width);
  return p;
}

TEST(MaxiCodeDrawer, HexagonVertices) {
  test::RecordingCanvas canvas;
  drawMaxiCodeHexagon(canvas, 100.5f, 200.5f, 4.0f, 6.0f, 0);
  drawMaxiCodeHexagon(canvas, 100.5f, 200.5f, 4.0f, 6.0f, 90);
  ASSERT_EQ(canvas.shapes.size(), 2u);
  EXPECT_EQ(canvas.shapes[0].points,
            (std::vector<CanvasPoint>{{96, 197}, {96, 203}, {100, 206}, {104, 203}, {104, 197}, {100, 194}}));
  EXPECT_EQ(canvas.shapes[1].points,
            (std::vector<CanvasPoint>{{94, 200}, {97, 204}, {103, 204}, {106, 200}, {103, 196}, {97, 196}}));
}

TEST(MaxiCodeDrawer, RowsShiftedAndSpaced) {
  const float d = 8.0f;
  ModuleRunRows rows(33, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  rows[0] = "1,1" + rows[0].substr(3);
  rows[1] = "1" + rows[1].substr(1);
  test::RecordingCanvas canvas;
  SymbolPlacement p = boxFor(d, 0);
  drawMaxiCode(canvas, rows, p);
  ASSERT_EQ(canvas.shapes.size(), 3u + 3u);  // three hexagons, three rings
  auto centre = [](const PaintedShape& s) {
    return CanvasPoint{s.points[2].x, (s.points[0].y + s.points[1].y) / 2};
  };
  const float pitch = maxiCodeRowPitch(d);
  // row 1 starts half a module in; its second module one module and a quarter further
  EXPECT_EQ(centre(canvas.shapes[0]).x, static_cast<int>(p.x1 + d / 2));
  EXPECT_EQ(centre(canvas.shapes[1]).x, static_cast<int>(p.x1 + d / 2 + d + d / 4));
  // row 2: shifted right by (d + d/4) / 2 and down by P - d/12
  EXPECT_EQ(centre(canvas.shapes[2]).x, static_cast<int>(p.x1 + d / 2 + (d + d / 4) / 2));
  EXPECT_NEAR(centre(canvas.shapes[2]).y - centre(canvas.shapes[0]).y, pitch - d / 12, 1.0);
  // the bullseye: three hollow circles with a pen one module wide
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(canvas.shapes[static_cast<size_t>(k)].kind, PaintedShape::Ellipse);
    EXPECT_EQ(canvas.shapes[static_cast<size_t>(k)].brush, BrushStyle::Hollow);
    EXPECT_EQ(canvas.shapes[static_cast<size_t>(k)].penWidth, static_cast<int>(p.moduleUnits()));
  }
  const PaintedShape& outer = canvas.shapes[5];
  EXPECT_NEAR(outer.points[1].x - outer.points[0].x, 2 * 5.2 * d, 1.0);
  const float bullseyeX = (p.x1 + p.x2) / 2 - d / 2 - d / 8;
  EXPECT_NEAR((outer.points[0].x + outer.points[1].x) / 2.0, bullseyeX, 1.0);
}

TEST(MaxiCodeDrawer, FirstModuleAtEveryRotation) {
  const float d = 8.0f;
  ModuleRunRows rows(33, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  rows[0] = "1" + rows[0].substr(1);
  const float p = maxiCodeRowPitch(d);
  for (int rotation : {0, 90, 180, 270}) {
    SymbolPlacement box = boxFor(d, rotation);
    test::RecordingCanvas canvas;
    drawMaxiCode(canvas, rows, box);
    ASSERT_EQ(canvas.shapes.size(), 4u) << rotation;
    const std::vector<CanvasPoint>& v = canvas.shapes[0].points;
    float cx = (v[0].x + v[3].x) / 2.0f, cy = (v[0].y + v[3].y) / 2.0f;
    if (rotation == 0 || rotation == 180) cx = v[2].x, cy = (v[0].y + v[1].y) / 2.0f;
    // the first module of the first row sits in the corner where the symbol's top left lies
    float ex, ey;
    switch (rotation) {
      case 0:
        ex = box.x1 + d / 2, ey = box.y1 + p / 2;
        break;
      case 180:
        ex = box.x2 - d / 2, ey = box.y2 - p / 2;
        break;
      case 90:
        ex = box.x2 - d / 2 - 1.5f * d / 12, ey = box.y1 - d / 12 + p / 2;
        break;
      default:
        ex = box.x1 + d / 4 / 2.5f + d / 2, ey = box.y2 + d / 12 - p / 2;
        break;
    }
    EXPECT_NEAR(cx, ex, 1.5) << "rotation " << rotation;
    EXPECT_NEAR(cy, ey, 1.5) << "rotation " << rotation;
  }
}

TEST(MaxiCodeDrawer, DrawnSymbolsDecodeAtEveryRotation) {
  const std::string message = "Drawn as hexagons";
  ModuleRunRows rows = symbolRows(message);
  for (int rotation : {0, 90, 180, 270}) {
    SymbolPlacement box = boxFor(12.0f, rotation);
    box.background = 0x00FFFFFFu;
    test::PainterCanvas canvas(static_cast<int>(box.x2) + 40, static_cast<int>(box.y2) + 40);
    canvas.setFillColor(box.barColor);
    drawMaxiCode(canvas, rows, box);
    // zxing-cpp reads unrotated MaxiCode only: turn the picture back
    QImage upright = canvas.image().transformed(QTransform().rotate(-rotation));
    test::Decoded decoded =
        test::decodeImage(upright, {.format = "MaxiCode", .pure = true, .characterSet = ""});
    EXPECT_EQ(decoded.text,
              "450000\x1d"
              "156\x1d"
              "012\x1d" +
                  message)
        << "rotation " << rotation;
  }
}

}  // namespace
}  // namespace qb::barcode
