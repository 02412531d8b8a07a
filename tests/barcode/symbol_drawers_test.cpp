// The run-row and matrix drawers on a recording canvas, at every rotation,
// and the start-up and shut-down of the encoder modules.

#include "barcode/twod/symbol_drawers.h"

#include <gtest/gtest.h>

#include <QTransform>

#include "barcode/twod/data_matrix_module.h"
#include "barcode/twod/encoder_modules.h"
#include "barcode/twod/pdf417_module.h"
#include "support/decode.h"
#include "support/painter_canvas.h"
#include "support/recording_canvas.h"
#include "support/run_rows_image.h"

namespace qb::barcode {
namespace {

using test::PaintedShape;
using test::RecordingCanvas;
using test::rect;

// Differs from the recorder's initial fill of 0, so a shape painted before the bar colour is set
// shows up in the comparison.
constexpr WinColor kBar = 0x000000FFu;

// A module of (almost exactly) two canvas units; the box starts half-way
// into a unit so that truncation cannot hide float rounding.
SymbolPlacement placementOf(int rotation, float width, float height) {
  SymbolPlacement p;
  p.moduleMils = 1.0f;
  // Cancels the 2.54 units per mil: 1 x 2.54 x 2 / 2.54 = 2 units per module.
  p.zoom = 2.0f / 2.54f;
  p.rotation = rotation;
  p.x1 = 100.5f;
  p.y1 = 200.5f;
  // The far corner matters for turned symbols, which are laid out from x2 or y2, so width and
  // height must be those of the turned box.
  p.x2 = p.x1 + width;
  p.y2 = p.y1 + height;
  p.barColor = kBar;
  return p;
}

std::vector<PaintedShape> drawRows(const ModuleRunRows& rows, int rowHeight, const SymbolPlacement& p) {
  RecordingCanvas canvas;
  // Sets the fill before the call, as drawAndDecode does; the canvas would otherwise start with 0.
  canvas.setFillColor(p.barColor);
  drawRunRowsSymbol(canvas, rows, rowHeight, p);
  return canvas.shapes;
}

// Upright, the runs 4, -2, 1 paint x 100 to 108, skip to 112 and paint to 114. The other rotations
// start at another corner: 180 at the bottom right going left, 90 at the top right going down, 270
// at the bottom left going up. The expected corners keep that direction, so they are not sorted.
TEST(RunRowsDrawer, OneRowAtEveryRotation) {
  const ModuleRunRows rows{"4,-2,1"};
  struct Row {
    int rotation;
    std::vector<PaintedShape> expected;
  } cases[] = {
      {0, {rect(100, 200, 108, 206, kBar), rect(112, 200, 114, 206, kBar)}},
      {180, {rect(114, 206, 106, 200, kBar), rect(102, 206, 100, 200, kBar)}},
      {90, {rect(106, 200, 100, 208, kBar), rect(106, 212, 100, 214, kBar)}},
      {270, {rect(100, 214, 106, 206, kBar), rect(100, 202, 106, 200, kBar)}},
  };
  for (const Row& c : cases) {
    bool upright = c.rotation == 0 || c.rotation == 180;
    // Seven modules make 14 units along the row and a row height of three makes 6 across it; a
    // quarter turn swaps the two.
    SymbolPlacement p = placementOf(c.rotation, upright ? 14 : 6, upright ? 6 : 14);
    EXPECT_EQ(drawRows(rows, 3, p), c.expected) << "rotation " << c.rotation;
  }
}

// With a row height of 2 each row is 4 units thick, so upright the second begins at y = 204.
TEST(RunRowsDrawer, SecondRowLiesBelowTheFirst) {
  const ModuleRunRows rows{"1,-1,1", "3"};
  EXPECT_EQ(drawRows(rows, 2, placementOf(0, 6, 8)),
            (std::vector<PaintedShape>{rect(100, 200, 102, 204, kBar), rect(104, 200, 106, 204, kBar),
                                       rect(100, 204, 106, 208, kBar)}));
  // At 90 degrees the first row is the rightmost strip; the second lies left of it.
  EXPECT_EQ(drawRows(rows, 2, placementOf(90, 8, 6)),
            (std::vector<PaintedShape>{rect(108, 200, 104, 202, kBar), rect(108, 204, 104, 206, kBar),
                                       rect(104, 200, 100, 206, kBar)}));
}

TEST(RunRowsDrawer, BackgroundAndOddItems) {
  SymbolPlacement p = placementOf(0, 6, 2);
  // A background makes the drawer paint the whole box first, which adds one shape ahead of the
  // bars.
  p.background = 0x00FFFFFFu;
  RecordingCanvas canvas;
  drawRunRowsMatrix(canvas, {"1,x,-1,1"}, p);
  // the background first, then the bar colour again; "x" neither paints nor advances
  EXPECT_EQ(canvas.shapes,
            (std::vector<PaintedShape>{rect(100, 200, 106, 202, 0x00FFFFFFu), rect(100, 200, 102, 202, kBar),
                                       rect(104, 200, 106, 202, kBar)}));
  // The drawer leaves the bar colour set, not the background.
  EXPECT_EQ(canvas.fillColor(), kBar);
  // Without rows and without a background set here, no shape may be recorded.
  RecordingCanvas empty;
  drawRunRowsMatrix(empty, {}, placementOf(0, 6, 2));
  EXPECT_TRUE(empty.shapes.empty());
}

// At 90 degrees the first module lies at the top right, at 180 at the bottom right and at 270 at
// the bottom left, each drawn from that corner inwards.
TEST(ModuleMatrixDrawer, DarkModulesAsSquaresAtEveryRotation) {
  // 2 x 2: dark at (row 1, column 1) and (row 2, column 2)
  const std::vector<uint8_t> matrix{1, 0, 0, 1};
  struct Row {
    int rotation;
    std::vector<PaintedShape> expected;
  } cases[] = {
      {0, {rect(100, 200, 102, 202, kBar), rect(102, 202, 104, 204, kBar)}},
      {90, {rect(104, 200, 102, 202, kBar), rect(102, 202, 100, 204, kBar)}},
      {180, {rect(104, 204, 102, 202, kBar), rect(102, 202, 100, 200, kBar)}},
      {270, {rect(100, 204, 102, 202, kBar), rect(102, 202, 104, 200, kBar)}},
  };
  for (const Row& c : cases) {
    RecordingCanvas canvas;
    drawModuleMatrix(canvas, matrix, 2, placementOf(c.rotation, 4, 4));
    EXPECT_EQ(canvas.shapes, c.expected) << "rotation " << c.rotation;
    // The same symbol through the function that takes columns and rows separately must give
    // identical shapes.
    RecordingCanvas rectCanvas;
    drawModuleMatrixRect(rectCanvas, matrix, 2, 2, placementOf(c.rotation, 4, 4));
    EXPECT_EQ(rectCanvas.shapes, c.expected) << "rotation " << c.rotation;
  }
}

// The picker's last argument is an output: 1 asks for a finder at this module, 2 hides the module
// and 0 paints it as a plain square in the returned colour. Columns and rows count from 1.
TEST(ModuleMatrixDrawer, FinderRingsFromTheMulticolourPicker) {
  const int n = 8;
  std::vector<uint8_t> matrix(n * n, 1);
  // the picker paints column 1 of row 1 as a ring finder, hides the rest of
  // the 7 x 7 corner, and colours everything else green
  MulticolorPicker picker = [](int column, int row, WinColor, int, int& flag) -> WinColor {
    // WinColor keeps red in its low byte, so 0x0000FF00, returned for the corner, is green, and
    // 0x00FF0000, returned for the rest, is blue.
    if (column <= 7 && row <= 7) {
      flag = column == 1 && row == 1 ? 1 : 2;
      return 0x0000FF00u;
    }
    flag = 0;
    return 0x00FF0000u;
  };
  SymbolPlacement p = placementOf(0, 16, 16);
  RecordingCanvas canvas;
  drawModuleMatrix(canvas, matrix, n, p, picker);
  // One finder gives two ellipses, ring and centre; of the 64 dark modules 49 lie in the corner,
  // which leaves 15 squares.
  ASSERT_EQ(canvas.shapes.size(), 2u + 15u);
  EXPECT_EQ(canvas.shapes[0].kind, PaintedShape::Ellipse);
  // The corner spans 14 units from 100; the ring's outline runs one unit, half a module, inside
  // it, from 101 to 113.
  EXPECT_EQ(canvas.shapes[0].points, (std::vector<CanvasPoint>{{101, 201}, {113, 213}}));
  EXPECT_EQ(canvas.shapes[0].brush, BrushStyle::Hollow);
  EXPECT_EQ(canvas.shapes[0].penWidth, 1);  // d = 1.99.. truncated
  // The centre covers three modules and starts two modules in: 100 + 4 = 104, up to 110.
  EXPECT_EQ(canvas.shapes[1].points, (std::vector<CanvasPoint>{{104, 204}, {110, 210}}));
  EXPECT_EQ(canvas.shapes[1].brush, BrushStyle::Solid);
  // Column 8 of the first row, the first module outside the corner: 100 + 7 x 2 = 114.
  EXPECT_EQ(canvas.shapes[2], rect(114, 200, 116, 202, 0x00FF0000u));
}

// A module here is 2.6 units wide. Positions must come from the running unrounded sum: adding up
// widths cut to 2 would put the tenth module at 18 instead of 23.
TEST(ModuleMatrixDrawer, FractionalModulesDoNotDrift) {
  SymbolPlacement p;
  p.moduleMils = 1.0f;
  p.zoom = 2.6f / 2.54f;
  p.x1 = 0.0f;
  p.y1 = 0.0f;
  RecordingCanvas canvas;
  drawModuleMatrixRect(canvas, std::vector<uint8_t>(10, 1), 10, 1, p);
  ASSERT_EQ(canvas.shapes.size(), 10u);
  for (int k = 1; k <= 9; ++k) {
    int left = canvas.shapes[static_cast<size_t>(k)].points[0].x;
    EXPECT_NEAR(left, static_cast<int>(k * 2.6), 1) << "module " << k + 1;
    int width = canvas.shapes[static_cast<size_t>(k)].points[1].x - left;
    // Edges cut to whole units make the widths vary: 2.6, 5.2 and 7.8 become 2, 5 and 7, so the
    // gaps are 3 and 2.
    EXPECT_TRUE(width == 2 || width == 3) << width;
  }
  EXPECT_EQ(canvas.shapes[9].points[0].x, 23);  // 9 x 2.6 = 23.4
}

// Draws the rows on an image at the rotation, turns it back and decodes it.
test::Decoded drawAndDecode(const ModuleRunRows& rows, int rowHeight, int rotation,
                            const std::string& format) {
  const float d = 4.0f;
  // Takes the width from the first row, so `rows` must not be empty and all rows must be equally
  // wide.
  const float width = d * static_cast<float>(test::runRowWidth(rows[0]));
  const float height = d * static_cast<float>(rowHeight * static_cast<int>(rows.size()));
  const bool upright = rotation == 0 || rotation == 180;
  SymbolPlacement p;
  p.moduleMils = 1.0f;
  p.zoom = d / 2.54f;
  p.rotation = rotation;
  p.x1 = p.y1 = 20.0f;
  p.x2 = p.x1 + (upright ? width : height);
  p.y2 = p.y1 + (upright ? height : width);
  // Leaves about 20 units, five modules, of white on every side as the quiet zone the decoder
  // needs.
  test::PainterCanvas canvas(static_cast<int>(p.x2) + 20, static_cast<int>(p.y2) + 20);
  canvas.setFillColor(p.barColor);
  drawRunRowsSymbol(canvas, rows, rowHeight, p);
  // The drawer turns clockwise, as QTransform does for positive angles on an image with y
  // downwards, so the negative angle sets the symbol upright again.
  QImage back = canvas.image().transformed(QTransform().rotate(-rotation));
  return test::decodeImage(back, {.format = format, .pure = false, .characterSet = ""});
}

TEST(RunRowsDrawer, DrawnSymbolsDecodeAtEveryRotation) {
  ModuleRunRows pdf, matrix;
  // Both encoders return 1 on success; stopping here otherwise keeps drawAndDecode from reading
  // the first row of an empty result.
  ASSERT_EQ(encodePdf417("Drawn PDF417", -1, -1, -1, 0, pdf), 1);
  ASSERT_EQ(encodeDataMatrix("Drawn Data Matrix", -1, 0, 0, matrix), 1);
  // PDF417 rows are drawn three modules tall, while Data Matrix modules are square and take a row
  // height of 1.
  for (int rotation : {0, 90, 180, 270}) {
    EXPECT_EQ(drawAndDecode(pdf, 3, rotation, "PDF417").text, "Drawn PDF417") << rotation;
    EXPECT_EQ(drawAndDecode(matrix, 1, rotation, "DataMatrix").text, "Drawn Data Matrix") << rotation;
  }
}

TEST(EncoderModules, StartedOnceAndStoppedInOrder) {
  std::vector<std::pair<EncoderModule, ModuleHookReason>> calls;
  setEncoderModuleObserver([&](EncoderModule m, ModuleHookReason r) { calls.emplace_back(m, r); });
  detachBarcodeLibraries();
  EXPECT_TRUE(calls.empty());  // a detach without attach only clears the flag
  EXPECT_FALSE(barcodeLibrariesAttached());
  attachBarcodeLibraries();
  // The second attach must add no calls: the expected list has four attaches, not eight.
  attachBarcodeLibraries();
  EXPECT_TRUE(barcodeLibrariesAttached());
  ASSERT_TRUE(pdf417Code("held", -1, -1, -1, false));
  detachBarcodeLibraries();
  EXPECT_FALSE(barcodeLibrariesAttached());
  using M = EncoderModule;
  using R = ModuleHookReason;
  // Detaching goes through the modules in the same order as attaching, not in reverse.
  const std::vector<std::pair<M, R>> expected{
      {M::Pdf417, R::Attach},     {M::MicroPdf417, R::Attach}, {M::MaxiCode, R::Attach},
      {M::DataMatrix, R::Attach}, {M::Pdf417, R::Detach},      {M::MicroPdf417, R::Detach},
      {M::MaxiCode, R::Detach},   {M::DataMatrix, R::Detach},
  };
  EXPECT_EQ(calls, expected);
  // Removes the observer while `calls`, which it holds by reference, still exists.
  setEncoderModuleObserver({});
}

}  // namespace
}  // namespace qb::barcode
