// The EAN/UPC group: a magnification step sets the whole standard geometry,
// the typed module width finds its step again, the switches change one
// option each.
#include "barcode_ui/linear/ean_upc_change.h"

#include <gtest/gtest.h>

#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_names.h"
#include "render/barcode/barcode_painter.h"
#include "support/linear_panel_test.h"

namespace qb::barcodeuitest {
namespace {

using barcode_ui::EanUpcChange;

// Feeds one-field changes to applyEanUpcChange and checks what follows in three places: the stored
// object, the panel's controls and the counters in views. The fixture gives every test the same
// starting box, so expected coordinates can be written as offsets from it. Redraw and snapshot
// counts add up across calls until a test replaces views, so the order of the apply calls matters
// wherever a count is checked.
class EanUpcChangeTest : public LinearPanelTest {
 protected:
  void SetUp() override {
    LinearPanelTest::SetUp();
    // Without an add-on the expected length covers the main symbol alone, and at rotation 0 the
    // height lies along y. The top edge at 2000 is the base that expected heights are added to.
    barcode().options.eanUpc.addOnOn = 0;
    barcode().rotation = 0;
    object().points[0] = {1000, 2000};
    object().points[1] = {4000, 4500};
  }
  void apply(const EanUpcChange& change) { barcode_ui::applyEanUpcChange(editor, change); }
  // A change with only the magnification set; 0 is the custom entry, which leaves the geometry
  // alone.
  EanUpcChange step(int m) {
    EanUpcChange c;
    c.magnification = m;
    return c;
  }
};

TEST_F(EanUpcChangeTest, AStepSetsTheStandardGeometry) {
  struct Row {
    int line;
    int code;
    int step;
    float mils;
    // Hundredths of a millimetre, like the points: 2593 puts the bottom edge at 4593. The bars
    // take 2285 of it, leaving 308, the same remainder as code 23 has at step 4.
    float height;
    float bars;
    int size;
    float gap;
  } rows[] = {
      {__LINE__, 24, 4, 12.992f, 2593, 2285, 11, 0.17f},  {__LINE__, 23, 4, 12.992f, 2131, 1823, 11, 0.17f},
      {__LINE__, 23, 1, 10.393f, 1705, 1458, 9, 0.13f},   {__LINE__, 23, 14, 25.984f, 4262, 3646, 21, 0.33f},
      {__LINE__, 26, 14, 25.984f, 5186, 4570, 21, 0.33f}, {__LINE__, 25, 2, 11.045f, 2204, 1942, 9, 0.14f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    // Fresh counters for each row, since exactly one redraw and one snapshot are expected per
    // step.
    views = editortest::RecordingViews{};
    barcode().symbology = barcode::symbologyOfCode(r.code);
    barcode().data = r.code == 23 ? "9638507" : r.code == 26 ? "425261" : "400638133393";
    object().points[1] = {4000, 4500};
    apply(step(r.step));
    const document::BarcodeSettings& b = barcode();
    EXPECT_FLOAT_EQ(b.options.moduleWidth, r.mils);
    // Six significant digits hide the float's rounding, so 12.992f reads as 12.992.
    EXPECT_EQ(text(qb::editor::panel::条码窄单元值), QString::number(double(r.mils), 'g', 6));
    EXPECT_FLOAT_EQ(b.options.ratio, 2.0f);
    EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码比率组合框), 0);
    EXPECT_FLOAT_EQ(object().points[1].y, 2000 + r.height);
    EXPECT_EQ(b.font.size, r.size);
    EXPECT_FLOAT_EQ(b.barHeight, r.bars);
    EXPECT_EQ(text(qb::editor::panel::条码条净高值), QString::number(r.bars / 100.0, 'f', 2));
    EXPECT_FLOAT_EQ(b.textGap, r.gap);
    // The expected value is measured with the font after the change, so it depends on the new
    // size.
    EXPECT_FLOAT_EQ(b.options.eanUpc.guardExtension, render::barcodePainter().halfTextHeight(b.data, b.font));
    EXPECT_EQ(b.textAlignment, 3);
    EXPECT_TRUE(panel.checked(qb::editor::panel::条码等宽对齐));
    EXPECT_EQ(b.options.eanUpc.magnification, float(r.step));
    EXPECT_EQ(views.redraws, 1);
    EXPECT_EQ(views.snapshots, 1);
  }
}

// 113 modules of 13 mils are 1469 mils, or 37.3126 mm, hence 3731.26.
TEST_F(EanUpcChangeTest, AnEan13AtThirteenMilsIsItsModulesLong) {
  barcode().symbology = barcode::Symbology::Ean13;
  barcode().data = "400638133393";
  EanUpcChange change;
  change.moduleWidth = 13.0f;
  apply(change);
  // 95 modules of the symbol and 18 of quiet zone.
  EXPECT_NEAR(object().points[1].x - object().points[0].x, 3731.26f, 0.01f);
  EXPECT_FLOAT_EQ(object().points[1].y, 4500) << "the height stays";
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框), 0);
  barcode().rotation = 90;
  // 13.0 is already stored, so passing through 13.5 makes the last call a real change of width. At
  // 90 degrees the length runs along y.
  change.moduleWidth = 13.5f;
  apply(change);
  change.moduleWidth = 13.0f;
  apply(change);
  EXPECT_NEAR(object().points[1].y - object().points[0].y, 3731.26f, 0.01f);
}

TEST_F(EanUpcChangeTest, TheCustomStepOnlyRecords) {
  const document::LabelObject before = object();
  apply(step(0));
  EXPECT_EQ(object(), before);
  EXPECT_EQ(views.redraws, 0);
  EXPECT_EQ(views.snapshots, 1);
  EXPECT_EQ(views.sizeReadouts, 1);
  // The step already stored applies again in full.
  views = editortest::RecordingViews{};
  apply(step(4));
  apply(step(4));
  EXPECT_EQ(views.snapshots, 2);
}

// The match is tight: 13.0 is only 0.008 from step 4's 12.992 and still shows the custom entry 0.
TEST_F(EanUpcChangeTest, ATypedWidthFindsItsStep) {
  struct Row {
    float mils;
    int shown;
  } rows[] = {{12.992f, 4}, {25.984f, 14}, {13.0f, 0}, {26.0f, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mils);
    // Starts each row from a width that differs from all those typed.
    barcode().options.moduleWidth = 11.0f;
    EanUpcChange change;
    change.moduleWidth = r.mils;
    apply(change);
    EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框), r.shown);
    EXPECT_EQ(editor::magnificationIndexOfModuleWidth(r.mils), r.shown);
  }
}

TEST_F(EanUpcChangeTest, SwitchesChangeOneOptionEach) {
  // Set beforehand so that clearing it can be seen.
  barcode().options.eanUpc.quietZoneMarks = 1;
  EanUpcChange truncated;
  truncated.truncated = 1;
  apply(truncated);
  EXPECT_EQ(barcode().options.eanUpc.hideGuardExtension, 1);
  EXPECT_EQ(barcode().options.eanUpc.quietZoneMarks, 0) << "truncated bars have no quiet-zone marks";
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框), 0);
  EXPECT_EQ(views.snapshots, 1);
  apply(truncated);
  EXPECT_EQ(views.snapshots, 1) << "the stored value again";
  // A guard height while the text is hidden changes nothing.
  barcode().showText = 0;
  EanUpcChange guard;
  // Given in millimetres and stored in hundredths, so 3.0 becomes 300.
  guard.guardHeight = 3.0f;
  apply(guard);
  EXPECT_EQ(views.snapshots, 1);
  barcode().showText = 1;
  apply(guard);
  EXPECT_FLOAT_EQ(barcode().options.eanUpc.guardExtension, 300);
  EXPECT_EQ(views.snapshots, 2);
}

}  // namespace
}  // namespace qb::barcodeuitest
