// The module-size box of the code page: its spinner in whole mils (never
// below 2) or whole printer dots, and Enter with the typed size.
#include <gtest/gtest.h>

#include "barcode_ui/code_2d/code_2d_events.h"
#include "editor/panel/panel_names.h"
#include "render/barcode/output_units.h"
#include "support/panel_test_base.h"

namespace qb::barcode_ui {
namespace {

// Each test types into the module box, calls the step or commit function, then checks the box, the
// record and the undo snapshots.
class Code2DModuleSizeTest : public editortest::PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    index = select(14);
    // Clears the counters after the selection, so a snapshot count of 1 comes from the call under
    // test alone.
    views = editortest::RecordingViews{};
  }
  // index counts from 1, hence the minus one; the record is looked up anew on each call.
  float moduleSize() { return doc.objectList[size_t(index - 1)].object.code2d().moduleSize; }
  // Sets the resolution in both the label settings and the design, so the two agree on the size of
  // a dot.
  void usePixelDriver(int dpi) {
    doc.labelSettings.pixelDriver = 1;
    doc.labelSettings.designDpi = dpi;
    design.setDesignDpi(dpi);
  }
  int index = 0;
};

TEST_F(Code2DModuleSizeTest, SpinnerStepsWholeMils) {
  struct Row {
    const char* shown;
    int direction;
    const char* after;
  };
  // The shown value loses its fraction before the step: 10.7 becomes 10, then 11 up or 9 down. 2.7
  // down would give 1, so the floor holds it at 2. A direction of 5 still moves one mil.
  const Row rows[] = {
      {"2", -1, "2"},    {"2.7", -1, "2"},  {"3.5", -1, "2"}, {"4.2", -1, "3"},
      {"10.7", 1, "11"}, {"10.7", -1, "9"}, {"1", 1, "2"},    {"20", 5, "21"},  // any direction but −1 is up
  };
  for (const Row& row : rows) {
    panel.setText(qb::editor::panel::二维条码窄单元值, QString::fromUtf8(row.shown));
    stepCode2DModuleSize(editor, row.direction);
    EXPECT_EQ(panel.text(qb::editor::panel::二维条码窄单元值), QString::fromUtf8(row.after))
        << row.shown << " " << row.direction;
    EXPECT_FLOAT_EQ(moduleSize(), QString::fromUtf8(row.after).toFloat());
  }
}

TEST_F(Code2DModuleSizeTest, SpinnerStepsWholeDotsWithThePixelDriver) {
  usePixelDriver(254);  // a dot of 3.937 mils
  struct Row {
    const char* shown;
    int direction;
    const char* after;
  };
  // The shown size is taken to the nearest dot first, because two decimals fall just short of it:
  // 7.87 / 3.937 is 1.999, so 2 dots, and one up is 3 dots or 11.81. One dot is the smallest size.
  const Row rows[] = {{"7.87", 1, "11.81"}, {"3.94", -1, "3.94"}, {"11.81", -1, "7.87"}, {"0", 1, "3.94"}};
  for (const Row& row : rows) {
    panel.setText(qb::editor::panel::二维条码窄单元值, QString::fromUtf8(row.shown));
    stepCode2DModuleSize(editor, row.direction);
    EXPECT_EQ(panel.text(qb::editor::panel::二维条码窄单元值), QString::fromUtf8(row.after))
        << row.shown << " " << row.direction;
  }
}

TEST_F(Code2DModuleSizeTest, EnterTakesTheTypedSize) {
  panel.setText(qb::editor::panel::二维条码窄单元值, "15.5");
  commitCode2DModuleSize(editor);
  EXPECT_FLOAT_EQ(moduleSize(), 15.5f);
  EXPECT_EQ(views.snapshots, 1);
  // The same size again records nothing.
  commitCode2DModuleSize(editor);
  EXPECT_EQ(views.snapshots, 1);
  usePixelDriver(254);
  // 9 mils are 2.29 dots, which become 2 dots; both box and record then hold 7.87 instead of the
  // typed 9.
  panel.setText(qb::editor::panel::二维条码窄单元值, "9");
  commitCode2DModuleSize(editor);
  EXPECT_EQ(panel.text(qb::editor::panel::二维条码窄单元值), "7.87");
  EXPECT_FLOAT_EQ(moduleSize(), 7.87f);
}

TEST_F(Code2DModuleSizeTest, NothingWithoutCurrentObject) {
  // Zero means no current object, as object numbers start at 1.
  doc.currentObject = 0;
  panel.setText(qb::editor::panel::二维条码窄单元值, "10");
  stepCode2DModuleSize(editor, 1);
  commitCode2DModuleSize(editor);
  EXPECT_EQ(panel.text(qb::editor::panel::二维条码窄单元值), "10");
  EXPECT_EQ(views.snapshots, 0);
}

// The size boxes' spinners step the module through the panel's route too.
TEST_F(Code2DModuleSizeTest, SpinnerEventGoesThroughThePageRoute) {
  // The handlers must be connected before the event is raised, or nothing would answer it.
  connectCode2DPanel(events, editor);
  panel.setText(qb::editor::panel::二维条码窄单元值, "20");
  events.spinner(qb::editor::panel::二维条码窄单元值, 1);
  EXPECT_FLOAT_EQ(moduleSize(), 21.0f);
  EXPECT_EQ(views.snapshots, 1);
}

}  // namespace
}  // namespace qb::barcode_ui
