// A type chosen from the list rebuilds the selected barcode with the type's
// defaults and a fresh box measured from its first corner.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/panel/panel_names.h"
#include "render/barcode/barcode_painter.h"
#include "support/linear_panel_test.h"

namespace qb::barcodeuitest {
namespace {

class TypeChangeTest : public LinearPanelTest {
 protected:
  void SetUp() override {
    LinearPanelTest::SetUp();
    // Room on the label for every symbol from this corner.
    doc.labelPage.width = doc.labelPage.height = 100;
    object().points[0] = {1000, 2000};
  }
  float across() const {
    const document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
    const int r = o.barcode().rotation;
    return r == 0 || r == 180 ? o.points[1].y - o.points[0].y : o.points[1].x - o.points[0].x;
  }
};

TEST_F(TypeChangeTest, EanAndUpcStartAtTheStandardMagnification) {
  struct Row {
    int line;
    int code;
    int rotation;
    float height;
    float bars;
  } rows[] = {{__LINE__, 24, 0, 2593, 2285},
              {__LINE__, 24, 90, 2593, 2285},
              {__LINE__, 23, 0, 2131, 1823},
              {__LINE__, 25, 180, 2593, 2285},
              {__LINE__, 26, 270, 2593, 2285}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    barcode().rotation = r.rotation;
    barcode().symbology = barcode::Symbology::Code39;
    chooseType(r.code);
    const document::BarcodeSettings& b = barcode();
    EXPECT_EQ(object().points[0], (document::DocPoint{1000, 2000}));
    // At least the standard height, and enough for the digits' line under
    // the bars as the painter measures and draws it.
    EXPECT_GE(across(), r.height);
    EXPECT_NEAR(render::barcodePainter().computeBarHeight(object()), r.bars, 0.5f);
    EXPECT_FLOAT_EQ(b.barHeight, r.bars);
    EXPECT_EQ(text(qb::editor::panel::条码条净高值), QString::number(r.bars / 100.0, 'f', 2));
    EXPECT_FLOAT_EQ(b.options.moduleWidth, 12.992f);
    EXPECT_EQ(text(qb::editor::panel::条码窄单元值), "12.992");
    EXPECT_FLOAT_EQ(b.textGap, 0.17f);
    EXPECT_EQ(text(qb::editor::panel::条码字符间距), "0.17");
    EXPECT_EQ(b.font.size, 11);
    EXPECT_EQ(b.textAlignment, 3);
    EXPECT_TRUE(panel.checked(qb::editor::panel::条码等宽对齐));
    EXPECT_FALSE(panel.enabled(qb::editor::panel::条码字字间距));
    EXPECT_EQ(b.options.eanUpc.magnification, 4.0f);
    EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框), 4);
    EXPECT_EQ(b.options.eanUpc.addOnOn, 0);
    EXPECT_GT(b.options.eanUpc.guardExtension, 0.0f) << "half the digits' height";
    EXPECT_EQ(text(qb::editor::panel::警戒拦高度),
              QString::number(b.options.eanUpc.guardExtension / 100.0, 'f', 2));
    const bool along = r.rotation == 0 || r.rotation == 180;
    const float length = along ? object().points[1].x - 1000 : object().points[1].y - 2000;
    // 95 modules and 18 of quiet zone (EAN-13, UPC-A); EAN-8 67 and 14; UPC-E 51 and 16.
    const float modules = r.code == 23 ? 81 : r.code == 26 ? 67 : 113;
    EXPECT_NEAR(length, modules * 12.992f * 2.54f, 0.05f);
  }
}

// A fresh box grows from the first corner; near the label's right and
// bottom edges it is moved back onto the label, as far as the label allows.
TEST_F(TypeChangeTest, TheFreshBoxStaysOnTheLabel) {
  doc.labelPage.width = 60;
  doc.labelPage.height = 40;
  struct Row {
    int line;
    document::DocPoint corner;
    float labelWidth;
    document::DocPoint expected;  // first corner after the change; x < 0: at the right edge
  } rows[] = {{__LINE__, {1000, 1000}, 60, {1000, 1000}},  // room enough: stays
              {__LINE__, {5000, 3500}, 60, {-1, -1}},      // past both edges: moved back
              {__LINE__, {1000, 1000}, 30, {0, 1000}}};    // wider than the label: at its left edge
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    doc.labelPage.width = r.labelWidth;
    barcode().rotation = 0;
    barcode().symbology = barcode::Symbology::Code39;
    object().points = {r.corner, document::DocPoint{r.corner.x + 2000, r.corner.y + 1000}};
    chooseType(24);
    const auto& p = object().points;
    if (r.expected.x < 0) {
      EXPECT_FLOAT_EQ(p[1].x, r.labelWidth * 100);
      EXPECT_FLOAT_EQ(p[1].y, 4000);
    } else {
      EXPECT_EQ(p[0], r.expected);
    }
    EXPECT_FLOAT_EQ(p[1].x - p[0].x, 113 * 12.992f * 2.54f) << "the symbol keeps its width";
  }
}

TEST_F(TypeChangeTest, TheOtherSymbologiesStartCentredAtThirteenMils) {
  barcode().rotation = 0;
  chooseType(13);
  const document::BarcodeSettings& b = barcode();
  EXPECT_FLOAT_EQ(object().points[1].y - 2000, 1607);
  EXPECT_FLOAT_EQ(b.options.moduleWidth, 13.33f);
  EXPECT_FLOAT_EQ(b.options.ratio, 3.0f);
  EXPECT_EQ(panel.itemText(qb::editor::panel::条码比率组合框,
                           panel.currentIndex(qb::editor::panel::条码比率组合框)),
            "3.00");
  EXPECT_TRUE(panel.enabled(qb::editor::panel::条码比率组合框));
  EXPECT_EQ(b.font.size, 9);
  EXPECT_EQ(b.textAlignment, 0);
  EXPECT_TRUE(panel.checked(qb::editor::panel::条码中间对齐));
  EXPECT_LT(b.barHeight, 1607) << "the text and its gap take their share of the box";
  EXPECT_EQ(b.options.eanUpc, document::EanUpcOptions{});
  // Without a ratio of its own the list offers 2.00 to 3.00, disabled.
  chooseType(16);
  EXPECT_FLOAT_EQ(barcode().options.ratio, 2.0f);
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码比率组合框), 0);
  EXPECT_FALSE(panel.enabled(qb::editor::panel::条码比率组合框));
}

TEST_F(TypeChangeTest, TypeDefaultsOfTheSpecialSymbologies) {
  chooseType(36);
  EXPECT_EQ(barcode().bearerBars, (document::BearerBarSettings{1, 0, 9, 4}));
  const float bars = 2 * 5 * 13.33f * 2.54f;  // two bars of "5 X"
  const float text = 1607 - barcode().barHeight - barcode().textGap * 100 - bars;
  EXPECT_GT(text, 0) << "the bearer bars take their share of the box";
  EXPECT_LT(text, 400);
  chooseType(10);
  EXPECT_EQ(barcode().bearerBars.show, 0);
  chooseType(45);
  EXPECT_EQ(barcode().affixOn, 1);
  EXPECT_EQ(barcode().prefix, "SA");
  EXPECT_EQ(barcode().suffix, "11");
  EXPECT_EQ(barcode().groupRule, "2,4,4,1");
  chooseType(35);
  EXPECT_EQ(barcode().data, "2100000144000000918388");
  EXPECT_EQ(barcode().groupRule, "5,5,5,5");
  EXPECT_EQ(barcode().affixOn, 0);
  chooseType(37);
  EXPECT_EQ(barcode().groupRule, "4,1,7,9,1");
  EXPECT_FLOAT_EQ(barcode().options.moduleWidth, 12.0f);
  chooseType(43);
  EXPECT_EQ(barcode().gs1Layout, "2-14");
  chooseType(22);
  EXPECT_EQ(barcode().affixOn, 1);
  EXPECT_EQ(barcode().prefix, "A");
  EXPECT_EQ(barcode().suffix, "A");
}

}  // namespace
}  // namespace qb::barcodeuitest
