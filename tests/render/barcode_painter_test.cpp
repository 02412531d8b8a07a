// The barcode painter: its set-up in canvas units, box turns, bar heights
// and box refits in document units, natural boxes and module fitting.

#include "render/barcode/barcode_painter.h"

#include <gtest/gtest.h>

#include "document/label_document.h"
#include "render/barcode/output_units.h"
#include "support/recording_linear_target.h"

namespace qb::render {
namespace {

// The design canvas of the tests: a 60-point font measures 120 high.
struct PainterTest : ::testing::Test {
  // The painter keeps a pointer to this canvas to measure text, so the canvas is declared before
  // it and destroyed after it.
  test::RecordingLinearTarget design;
  BarcodePainter painter;
  void SetUp() override { painter.setDesignCanvas(&design); }
};

constexpr OutputResolution kStandard{};
constexpr OutputResolution kPixelDriver300{true, 300};

// The height is the extent across the bars, which is y for 0 and 180 degrees and x for the quarter
// turns. Along the bars the box measures 3000.
document::LabelObject barcodeObject(int symbology, float height, int rotation = 0) {
  document::LabelObject o;
  o.setKind(document::ObjectType::Barcode);
  o.points[0] = {100, 200};
  o.points[1] = rotation == 0 || rotation == 180 ? document::DocPoint{3100, 200 + height}
                                                 : document::DocPoint{100 + height, 3200};
  o.barcode().symbology = barcode::symbologyOfCode(symbology);
  o.barcode().data = "12345678";
  o.barcode().rotation = rotation;
  o.barcode().showText = 1;
  o.barcode().font.size = 60;
  // One millimetre is 100 units. Together with the text line of 120 this makes the band of 220
  // that the expectations below take off or add.
  o.barcode().textGap = 1.0f;
  o.barcode().options.moduleWidth = 20;
  return o;
}

// The centre (300, 250) stays and the sides of 400 and 100 change places. A second turn gives the
// first box back, so nothing is lost on the way.
TEST_F(PainterTest, SwapBoxAxesTurnsAboutTheCentre) {
  float x1 = 100, y1 = 200, x2 = 500, y2 = 300;
  painter.swapBoxAxes(x1, y1, x2, y2);
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{250.0f, 50.0f, 350.0f, 450.0f}));
  painter.swapBoxAxes(x1, y1, x2, y2);
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{100.0f, 200.0f, 500.0f, 300.0f}));
}

TEST_F(PainterTest, SetupScalesByTheZoom) {
  PainterSetup s;
  s.zoom = 2.0f;
  s.textGapMm = 1.5f;
  s.letterSpacingMm = 0.2f;
  s.barHeight = 1200;
  s.font.size = 9;
  painter.setup(&design, s);
  // Millimetres are turned into hundredths and then scaled: 1.5 x 100 x 2 = 300. The stored font
  // size stays at 9 whatever the zoom.
  EXPECT_FLOAT_EQ(painter.renderer().style().textGap, 300);
  EXPECT_NEAR(painter.renderer().style().letterSpacing, 40, 1e-4);
  EXPECT_FLOAT_EQ(painter.renderer().style().barHeight, 2400);
  EXPECT_EQ(painter.renderer().style().font.size, 9);
  s.zoom = 0.5f;
  s.barWidening = 3;
  painter.setup(&design, s);
  // The widening is a whole number and is cut, 3 x 0.5 = 1.5 to 1.
  EXPECT_EQ(painter.renderer().style().barWidening, 1);
  s.zoom = 1.0f;
  s.units = kPixelDriver300;
  s.barWidening = 2;
  painter.setup(&design, s);
  // With the pixel driver the widening is given in printer dots. Two dots at 300 dpi are 16.93
  // units, and 16 is expected.
  EXPECT_EQ(painter.renderer().style().barWidening, 16);
}

TEST_F(PainterTest, DrawnFontScalesWhileTheHeightIsMeasuredAtTheStoredSize) {
  PainterSetup s;
  s.zoom = 0.5f;
  s.symbology = barcode::Symbology::Code128C;
  s.dataText = "1234";
  s.showText = 1;
  s.font.size = 9;
  s.barHeight = 1000;
  painter.setup(&design, s);
  test::RecordingLinearTarget canvas;
  // The second set-up moves the drawing to another canvas, so only what draw() puts out is
  // recorded there.
  painter.setup(&canvas, s);
  painter.draw({0, 0, 0, 700}, {});
  EXPECT_EQ(canvas.texts.front().size, 4);
  // The drawn size is cut from 4.5 to 4, which would measure 8. A height of 9 proves that the text
  // is measured at size 9 first and scaled afterwards.
  EXPECT_FLOAT_EQ(painter.renderer().textHeight(), 9.0f);  // 18 × 0.5
}

TEST_F(PainterTest, BackgroundFilledUnlessTransparent) {
  // Black has the value 0 and must count as a real colour and not as no background.
  for (WinColor back : {kTransparent, WinColor{0}}) {
    test::RecordingLinearTarget canvas;
    PainterSetup s;
    s.symbology = barcode::Symbology::Code128C;
    s.dataText = "1234";
    s.backgroundColor = back;
    s.barColor = 0x123456;
    painter.setup(&canvas, s);
    const float w = painter.draw({100, 200, 9000, 1700}, {});
    const bool filled = !canvas.fills.empty() && canvas.fills.front().color == back;
    EXPECT_EQ(filled, back != kTransparent);
    if (filled) {
      // The background ends with the symbol and not at the 9000 of the box, while across the bars
      // it reaches the edge of the box.
      EXPECT_EQ(canvas.fills.front().x2, static_cast<int>(100 + w));
      EXPECT_EQ(canvas.fills.front().y2, 1700);
    }
  }
}

// The text band takes 220 from the box of 1500. A guard extension counts only where it is longer
// than the band, so 300 leaves 1200 but 200 still leaves 1280. The two bearer bars take 2 x 3 x
// 50.8 = 304.8 more, which gives 975.2. With the text hidden the whole box is expected.
TEST_F(PainterTest, BarHeightFromTheBox) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    float guard;
    int bearer;
    int showText;
    float expected;
  } rows[] = {
      {__LINE__, barcode::Symbology::Code128C, 0, 0, 1, 1280},
      {__LINE__, barcode::Symbology::Ean13, 300, 0, 1, 1200},
      {__LINE__, barcode::Symbology::Ean13, 200, 0, 1, 1280},
      {__LINE__, barcode::Symbology::Itf14, 0, 1, 1, 975.2f},
      {__LINE__, barcode::Symbology::Itf14, 0, 1, 0, 1500},
      {__LINE__, barcode::Symbology::Ean13, 300, 0, 0, 1500},
  };
  for (const Row& r : rows) {
    document::LabelObject o = barcodeObject(barcode::storedCode(r.symbology), 1500);
    o.barcode().options.eanUpc.guardExtension = r.guard;
    o.barcode().bearerBars = {r.bearer, 0, 10, 2};  // bars of "3 X": two of three modules each
    o.barcode().showText = r.showText;
    EXPECT_NEAR(painter.computeBarHeight(o), r.expected, 1e-2) << r.line;
  }
  // A box of 150 is smaller than the band of 220, and the result stops at 0 instead of going
  // negative.
  EXPECT_EQ(painter.computeBarHeight(barcodeObject(17, 150)), 0.0f);
  EXPECT_NEAR(painter.computeBarHeight(barcodeObject(17, 1500, 90)), 1280, 1e-3);
}

TEST_F(PainterTest, RefitsKeepTheBarHeight) {
  for (auto [symbology, guard, bearer] :
       {std::tuple{17, 0.0f, 0}, std::tuple{24, 300.0f, 0}, std::tuple{36, 0.0f, 1}}) {
    for (int rotation : {0, 90}) {
      document::LabelObject o = barcodeObject(symbology, 1500, rotation);
      o.barcode().options.eanUpc.guardExtension = guard;
      o.barcode().bearerBars = {bearer, 0, 10, 2};
      o.barcode().barHeight = 1000;
      const document::LabelObject refit = painter.fitBoxToText(o);
      // Refitting the box and computing the bar height must be the inverse of each other. The box
      // of 1500 does not matter: plain bars of 1000 need 1220, the long guard bars 1300, and the
      // bearer bars 1524.8.
      EXPECT_NEAR(painter.computeBarHeight(refit), 1000, 1e-2) << symbology << " " << rotation;
      EXPECT_EQ(refit.points[0].x, 100);
      EXPECT_EQ(refit.points[0].y, 200);
    }
  }
}

TEST_F(PainterTest, SetBarHeightCarriesTheBandOver) {
  document::LabelObject o = barcodeObject(17, 1500.6f);
  o.barcode().barHeight = 1200;
  document::LabelObject r = painter.setBarHeight(o, 1200);
  // The band is what the old box holds beyond the old bars, here 300.6. The new box comes out in
  // whole units, while the stored bar height keeps its fraction, as the last check shows.
  EXPECT_EQ(r.points[1].y - r.points[0].y, 1500);
  o.barcode().showText = 0;
  r = painter.setBarHeight(o, 1500.7f);
  EXPECT_EQ(r.points[1].y - r.points[0].y, 1500);
  EXPECT_FLOAT_EQ(r.barcode().barHeight, 1500.7f);
}

// A box of 1400 is too short for bars of 1200 with an extension of 300 and grows to 1500. One of
// 2000 goes back to the bars with gap and text line, 1420.
TEST_F(PainterTest, FitBoxToGuardBarsGrowsOrResets) {
  document::LabelObject o = barcodeObject(24, 1400);
  o.barcode().barHeight = 1200;
  o.barcode().options.eanUpc.guardExtension = 300;
  EXPECT_EQ(painter.fitBoxToGuardBars(o).points[1].y - 200, 1500);
  o = barcodeObject(24, 2000);
  o.barcode().barHeight = 1200;
  o.barcode().options.eanUpc.guardExtension = 300;
  EXPECT_EQ(painter.fitBoxToGuardBars(o).points[1].y - 200, 1200 + 100 + 120);
}

TEST_F(PainterTest, HalfTextHeightLeavesTheCallersTextAlone) {
  document::FontSpec font;
  font.size = 60;
  std::string data;
  // Size 60 measures 120, even though there is no text to measure. The string must still be empty
  // afterwards.
  EXPECT_FLOAT_EQ(painter.halfTextHeight(data, font), 60);
  EXPECT_TRUE(data.empty());
}

TEST_F(PainterTest, NaturalBoxOfANewObject) {
  NaturalBox n;
  n.x1 = 100;
  n.y1 = 200;
  n.symbology = barcode::Symbology::Code39;
  n.dataText = "ABC";
  n.ratio = 2;
  n.moduleMils = 10;
  painter.computeNaturalBox(n);
  const float w = n.x2 - 100;
  EXPECT_GT(w, 0);
  EXPECT_FLOAT_EQ(n.y2, 200 + 1607);
  NaturalBox turned = n;
  // The copy carries the results of the first call. They are cleared so that the checks below
  // can't pass on old values.
  turned.x2 = turned.y2 = 0;
  turned.rotation = 90;
  painter.computeNaturalBox(turned);
  EXPECT_FLOAT_EQ(turned.y2 - 200, w);
  EXPECT_FLOAT_EQ(turned.x2, 100 + 1607);
  NaturalBox ean8;
  ean8.symbology = barcode::Symbology::Ean8;
  ean8.dataText = "96385074";
  ean8.eanUpc.magnification = 3;
  painter.computeNaturalBox(ean8);
  EXPECT_FLOAT_EQ(ean8.y2, 1918);
  // Bars of 67 modules and a quiet zone of 7 on each side. The magnification of 3 leaves the
  // module at 25.4.
  EXPECT_NEAR(ean8.x2, (67 + 14) * 25.4, 1e-2);
}

TEST_F(PainterTest, ModuleWidthFromTheBox) {
  // 95 modules of EAN-13 bars plus the 18 of its quiet zones.
  const ElementString ean(95, '0');
  // A box without width says nothing about the module, and the result is 10 mils.
  EXPECT_FLOAT_EQ(
      painter.moduleWidthFromBox(ean, {0, 0, 0, 500}, barcode::Symbology::Code128C, 2, 0, kStandard), 10.0f);
  EXPECT_FLOAT_EQ(
      painter.moduleWidthFromBox(ean, {0, 0, 300, 500}, barcode::Symbology::Code128C, 2, 0, kStandard), 5.0f);
  // 300 / (95 x 2.54) = 1.243 mils. The pixel driver takes this value as it is, while the standard
  // output above raises it to 5. Code 128 has no quiet zone to count, so only the 95 elements
  // divide the width.
  EXPECT_NEAR(
      painter.moduleWidthFromBox(ean, {0, 0, 300, 500}, barcode::Symbology::Code128C, 2, 0, kPixelDriver300),
      1.243f, 1e-4);
  // The floor is 5 mils: a box of 8 mils per module keeps its width.
  EXPECT_NEAR(painter.moduleWidthFromBox(ean, {0, 0, 95 * 8 * 2.54f, 500}, barcode::Symbology::Code128C, 2, 0,
                                         kStandard),
              8.0f, 1e-3);
}

TEST_F(PainterTest, ModuleCountIgnoresARatioTheSymbologyDoesNotUse) {
  const ElementString elements = "6051716061616161606270506";
  EXPECT_FLOAT_EQ(painter.symbolWidthInModules(elements, barcode::Symbology::Code128C, 3.0f),
                  painter.symbolWidthInModules(elements, barcode::Symbology::Code128C, 2.0f));
  EXPECT_GT(painter.symbolWidthInModules("505161", barcode::Symbology::Code39, 3.0f),
            painter.symbolWidthInModules("505161", barcode::Symbology::Code39, 2.0f));
}

TEST_F(PainterTest, FitModuleToATypedWidth) {
  document::LabelObject o = barcodeObject(17, 1500);
  painter.fitModuleToWidthOfText(3000, o, "1234", kStandard);
  // The module is free to take any width here, so the box comes within 6 units of the 3000 asked
  // for.
  EXPECT_NEAR(o.points[1].x - o.points[0].x, 3000, 3000 * 0.002);
  painter.fitModuleToWidthOfText(3000, o, "1234", kPixelDriver300);
  // Divides by the size of a dot, 3.333 mils. The module must be a whole number of dots, and for
  // that the width may miss the 3000.
  EXPECT_NEAR(o.barcode().options.moduleWidth / (1000.0f / 300),
              std::round(o.barcode().options.moduleWidth / (1000.0f / 300)), 1e-3);
  // A text that encodes to nothing keeps the module width.
  document::LabelObject empty = barcodeObject(22, 1500);
  // 12 mils are 3.6 dots, so the value would also change if it were merely snapped to the printer.
  empty.barcode().options.moduleWidth = 12;
  painter.fitModuleToWidthOfText(3000, empty, "ZZ", kPixelDriver300);
  EXPECT_EQ(empty.barcode().options.moduleWidth, 12);
}

}  // namespace
}  // namespace qb::render
