// One changed property of the linear page reaching the barcode: stored on a
// working copy, the box refitted where the property calls for it, and only
// a different value written back, encoded, drawn and recorded.
#include "barcode_ui/linear/barcode_change.h"

#include <gtest/gtest.h>

#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"
#include "support/linear_panel_test.h"

namespace qb::barcodeuitest {
namespace {

using barcode_ui::BarcodeChange;

// Each test hands a BarcodeChange with a single property set to applyBarcodeChange and judges the
// outcome by the label object and by the counters of the recording views. refreshed() asks for
// exactly one redraw, one snapshot and one size readout, so a test that applies an effective
// change more than once replaces the views before the step it measures. untouched() compares the
// whole object with a copy taken beforehand and wants all three counters at zero; that copy has to
// follow any value the test stores directly.
class BarcodeChangeTest : public LinearPanelTest {
 protected:
  void apply(const BarcodeChange& change) { barcode_ui::applyBarcodeChange(editor, change); }
  bool refreshed() const { return views.redraws == 1 && views.snapshots == 1 && views.sizeReadouts == 1; }
  bool untouched(const document::LabelObject& before) {
    return object() == before && views.redraws == 0 && views.snapshots == 0 && views.sizeReadouts == 0;
  }
};

TEST_F(BarcodeChangeTest, TheStoredValueChangesNothing) {
  // Set before the rows are filled, so that the 2 in the method row equals the stored value and
  // counts as no change.
  barcode().options.checkMethod = 2;
  struct Row {
    const char* what;
    BarcodeChange change;
  } rows[] = {{"rotation", {}}, {"colour", {}},     {"ratio", {}},
              {"method", {}},   {"bar height", {}}, {"face", {}}};
  rows[0].change.rotation = barcode().rotation;
  rows[1].change.barColour = barcode().barColour;
  rows[2].change.ratio = barcode().options.ratio;
  rows[3].change.checkMethod = 2;
  // A change carries the height in a hundredth of the stored unit: 20 in a change is stored as
  // 2000, so the stored height is divided by 100 to hand back the same value.
  rows[4].change.barHeight = barcode().barHeight / 100;
  rows[5].change.fontFace = barcode().font.face;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    views = editortest::RecordingViews{};
    const document::LabelObject before = object();
    apply(r.change);
    EXPECT_TRUE(untouched(before));
  }
}

TEST_F(BarcodeChangeTest, NothingWhileSuppressedHiddenOrWithoutObject) {
  BarcodeChange change;
  change.barColour = 0x123456;
  const document::LabelObject before = object();
  {
    // Suppression ends with this block; the calls after it run with control events enabled and
    // must be stopped by their own condition.
    platform::SuppressControlEvents quiet;
    apply(change);
  }
  // Hidden is taken back before the next call, so each obstacle is met alone.
  entry().hidden = 1;
  apply(change);
  entry().hidden = 0;
  // Object numbers start at 1: size + 1 points just past the last object, and 0 further down
  // selects none.
  doc.currentObject = int(doc.objectList.size()) + 1;
  apply(change);
  doc.currentObject = 0;
  apply(change);
  EXPECT_TRUE(untouched(before));
}

// The 1000 x 200 box has its centre at (500, 100). Turned by 90 degrees it is 200 wide and 1000
// high about that point, so x runs from 400 to 600 and y from -400 to 600. A half turn, from 0 to
// 180 or from 90 to 270, leaves the corners where they were.
TEST_F(BarcodeChangeTest, AQuarterTurnTurnsTheBoxAboutItsCentre) {
  struct Row {
    int from, to;
    document::DocPoint p1, p2;
  } rows[] = {
      {0, 90, {400, -400}, {600, 600}}, {0, 180, {0, 0}, {1000, 200}}, {90, 270, {0, 0}, {1000, 200}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.from << " to " << r.to);
    views = editortest::RecordingViews{};
    barcode().symbology = barcode::symbologyOfCode(0);  // not linear: no encoding moves the box afterwards
    barcode().rotation = r.from;
    // Put back for each row, because a quarter turn in an earlier row has moved the corners.
    object().points[0] = {0, 0};
    object().points[1] = {1000, 200};
    BarcodeChange change;
    change.rotation = r.to;
    apply(change);
    EXPECT_EQ(object().points[0], r.p1);
    EXPECT_EQ(object().points[1], r.p2);
    EXPECT_EQ(barcode().rotation, r.to);
    EXPECT_TRUE(refreshed());
  }
}

TEST_F(BarcodeChangeTest, TextPropertiesWaitForTheTextToShow) {
  barcode().showText = 0;
  const document::LabelObject before = object();
  BarcodeChange face, size, bold, gap;
  face.fontFace = "Courier";
  size.fontSize = 20;
  bold.bold = 1;
  gap.textGap = 1.5f;
  // The four changes share one check, which holds only if none of them was stored or drawn.
  for (const BarcodeChange& c : {face, size, bold, gap}) apply(c);
  EXPECT_TRUE(untouched(before));
  // Letter spacing is not held back by hidden text. The counters still stand at zero here, so this
  // one change accounts for the single refresh.
  BarcodeChange spacing;
  spacing.letterSpacing = 0.75f;
  apply(spacing);
  EXPECT_FLOAT_EQ(barcode().letterSpacing, 0.75f);
  EXPECT_TRUE(refreshed());
}

TEST_F(BarcodeChangeTest, TurningTheTextOffGivesTheBarsTheWholeBox) {
  barcode().showText = 1;
  BarcodeChange change;
  change.showText = 0;
  apply(change);
  // Measured after the change, so the bar height is compared with the box as it stands now; the
  // panel shows the same height divided by 100.
  const float across = object().points[1].y - object().points[0].y;
  EXPECT_FLOAT_EQ(barcode().barHeight, across);
  EXPECT_EQ(text(qb::editor::panel::条码条净高值), editor::fixedText(across / 100.0, 2));
  EXPECT_TRUE(refreshed());
}

TEST_F(BarcodeChangeTest, ALargerFontGrowsTheBoxAndANewHeightStretchesTheBars) {
  BarcodeChange size;
  // A first size is applied to get a box fitted to a known font; the growth is then measured from
  // 8 to 30, not from whatever box the fixture started with.
  size.fontSize = 8;
  apply(size);
  const float across = object().points[1].y - object().points[0].y;
  size.fontSize = 30;
  apply(size);
  EXPECT_GT(object().points[1].y - object().points[0].y, across);
  EXPECT_FLOAT_EQ(barcode().barHeight, 1500) << "the bars keep their height";
  views = editortest::RecordingViews{};
  const float grown = object().points[1].y - object().points[0].y;
  BarcodeChange height;
  height.barHeight = 20;
  apply(height);
  EXPECT_FLOAT_EQ(barcode().barHeight, 2000);
  // The bars go from 1500 to 2000, and the box grows by the same 500, since the text keeps its
  // share.
  EXPECT_NEAR(object().points[1].y - object().points[0].y, grown + 500, 1);
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框), -1);
  EXPECT_TRUE(refreshed());
}

TEST_F(BarcodeChangeTest, ANewModuleWidthIsShownStoredAndMeasured) {
  barcode().symbology = barcode::Symbology::Code39;
  barcode().data = "CODE39";
  barcode().options.eanUpc.addOnOn = 0;
  BarcodeChange change;
  // The width at 10 is the baseline: the symbol and its data stay the same, so doubling the module
  // width has to double the box along x.
  change.moduleWidth = 10.0f;
  apply(change);
  const float narrow = object().points[1].x - object().points[0].x;
  views = editortest::RecordingViews{};
  change.moduleWidth = 20.0f;
  apply(change);
  EXPECT_EQ(text(qb::editor::panel::条码窄单元值), "20");
  EXPECT_NEAR(object().points[1].x - object().points[0].x, 2 * narrow, 1);
  EXPECT_TRUE(refreshed());
  // The stored width again: the box is rewritten in the six-digit form, nothing else.
  views = editortest::RecordingViews{};
  // Stored directly, with the panel text set to match, so the change below brings the identical
  // float and only the text's form can differ.
  barcode().options.moduleWidth = 10.393f;
  panel.setText(qb::editor::panel::条码窄单元值, "10.3930");
  const document::LabelObject before = object();
  change.moduleWidth = 10.393f;
  apply(change);
  EXPECT_EQ(text(qb::editor::panel::条码窄单元值), "10.393");
  EXPECT_TRUE(untouched(before));
}

// Symbology code 37 swaps its digit groups with the start/stop setting: on gives 1,7,9,1 and off
// puts a group of 4 in front. Code 13 stores the setting too but keeps its 3,3.
TEST_F(BarcodeChangeTest, StartStopOfSscc18ChangesItsDigitGroups) {
  struct Row {
    int code;
    int on;
    const char* rule;
  } rows[] = {{37, 1, "1,7,9,1"}, {37, 0, "4,1,7,9,1"}, {13, 1, "3,3"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    barcode().symbology = barcode::symbologyOfCode(r.code);
    barcode().groupRule = "3,3";
    // Starts from the opposite setting, so that every row is a real change; an equal value would
    // be dropped before the groups are touched.
    barcode().options.showStartStop = 1 - r.on;
    BarcodeChange change;
    change.showStartStop = r.on;
    apply(change);
    EXPECT_EQ(barcode().groupRule, r.rule);
    EXPECT_EQ(barcode().options.showStartStop, r.on);
  }
}

// No property is set, yet the refresh flag alone brings the redraw, snapshot and readout that an
// equal value does not.
TEST_F(BarcodeChangeTest, ARefreshWritesBackAndRecordsEvenWithoutAChange) {
  BarcodeChange change;
  change.refresh = true;
  apply(change);
  EXPECT_TRUE(refreshed());
}

}  // namespace
}  // namespace qb::barcodeuitest
