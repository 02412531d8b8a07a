// The linear page's control events: what each handler reads and passes on,
// the neighbours it keeps in step, and the switches that write the barcode
// themselves.
#include <gtest/gtest.h>

#include <span>

#include "document/multi_colour_settings.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/linear_panel_test.h"

namespace qb::barcodeuitest {
namespace {

class LinearPanelEventsTest : public LinearPanelTest {
 protected:
  void SetUp() override {
    LinearPanelTest::SetUp();
    barcode().options.eanUpc.addOnOn = 0;
  }
  // A radio clicked as its group answers a click: it alone of them checked.
  void clickRadio(std::span<const platform::ControlName> group, platform::ControlName radio) {
    for (platform::ControlName other : group) panel.setChecked(other, other == radio);
    events.clicked(radio);
  }
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
};

TEST_F(LinearPanelEventsTest, ModuleWidthSpinnerStepsWholeMilsOrPrinterDots) {
  struct Row {
    int line;
    int dpi;  // 0: no pixel driver
    const char* from;
    int direction;
    const char* to;
  } rows[] = {{__LINE__, 0, "12.992", 1, "13"},     {__LINE__, 0, "12.992", -1, "11"},
              {__LINE__, 0, "2.5", -1, "2"},        {__LINE__, 0, "3", -1, "2"},
              {__LINE__, 300, "10.0", 1, "13.333"}, {__LINE__, 300, "10.0", -1, "6.667"},
              {__LINE__, 300, "3.333", -1, "3.333"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    doc.labelSettings.pixelDriver = r.dpi ? 1 : 0;
    doc.labelSettings.designDpi = r.dpi;
    design.setDesignDpi(r.dpi);
    barcode().symbology = barcode::Symbology::Code39;
    panel.setCurrentIndex(qb::editor::panel::条码选择夹, 2);
    panel.setText(qb::editor::panel::条码窄单元值, r.from);
    events.spinner(qb::editor::panel::条码窄单元值, r.direction);
    EXPECT_EQ(text(qb::editor::panel::条码窄单元值), r.to);
    EXPECT_FLOAT_EQ(barcode().options.moduleWidth, float(editor::numberOf(QString::fromUtf8(r.to))));
  }
}

TEST_F(LinearPanelEventsTest, ModuleWidthOfTheRatioSymbologiesRebuildsTheRatioList) {
  barcode().symbology = barcode::Symbology::Code39;
  barcode().options.ratio = 2.45f;
  panel.setCurrentIndex(qb::editor::panel::条码选择夹, 2);
  panel.setText(qb::editor::panel::条码窄单元值, "4");
  events.spinner(qb::editor::panel::条码窄单元值, 1);
  // Five mils: 2.00, 2.20, 2.40, 2.60, 2.80, 3.00; 2.45 snaps to 2.40.
  ASSERT_EQ(panel.count(qb::editor::panel::条码比率组合框), 6);
  EXPECT_EQ(panel.itemText(qb::editor::panel::条码比率组合框,
                           panel.currentIndex(qb::editor::panel::条码比率组合框)),
            "2.40");
  EXPECT_FLOAT_EQ(barcode().options.ratio, 2.4f);
  // The EAN/UPC page goes through the EAN/UPC change and leaves the list alone.
  barcode().symbology = barcode::Symbology::Ean13;
  panel.setCurrentIndex(qb::editor::panel::条码选择夹, 0);
  panel.setText(qb::editor::panel::条码窄单元值, "11.993");
  events.spinner(qb::editor::panel::条码窄单元值, 1);
  EXPECT_FLOAT_EQ(barcode().options.moduleWidth, 12.0f);
  EXPECT_EQ(panel.count(qb::editor::panel::条码比率组合框), 6);
}

TEST_F(LinearPanelEventsTest, BarHeightSpinnerStaysAboveZero) {
  struct Row {
    const char* from;
    int direction;
    const char* to;
    int snapshots;
  } rows[] = {{"0.10", -1, "0.10", 0}, {"0.11", -1, "0.01", 1}, {"1.234", 1, "1.33", 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    views = editortest::RecordingViews{};
    panel.setText(qb::editor::panel::条码条净高值, r.from);
    events.spinner(qb::editor::panel::条码条净高值, r.direction);
    EXPECT_EQ(text(qb::editor::panel::条码条净高值), r.to);
    EXPECT_EQ(views.snapshots, r.snapshots);
    if (r.snapshots) {
      EXPECT_FLOAT_EQ(barcode().barHeight, float(editor::numberOf(QString::fromUtf8(r.to)) * 100));
    }
  }
  views = editortest::RecordingViews{};
  panel.setText(qb::editor::panel::条码条净高值, "0.05");
  events.enterKey(qb::editor::panel::条码条净高值);
  EXPECT_EQ(views.snapshots, 0) << "a height of 0.1 mm or less is ignored";
}

// The guard bars of EAN and UPC reach below the others, never above: ▼
// and a typed negative height stop at 0.00.
TEST_F(LinearPanelEventsTest, GuardBarsStayAtOrBelowTheOtherBars) {
  struct Row {
    const char* from;
    int direction;  // 0: typed and Enter pressed
    const char* to;
  } rows[] = {{"0.30", -1, "0.20"}, {"0.05", -1, "0.00"}, {"0.00", -1, "0.00"},
              {"0.00", 1, "0.10"},  {"-0.30", 0, "0.00"}, {"1.5", 0, "1.50"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.from << " " << r.direction);
    panel.setText(qb::editor::panel::警戒拦高度, r.from);
    if (r.direction)
      events.spinner(qb::editor::panel::警戒拦高度, r.direction);
    else
      events.enterKey(qb::editor::panel::警戒拦高度);
    EXPECT_EQ(text(qb::editor::panel::警戒拦高度), r.to);
    EXPECT_NEAR(barcode().options.eanUpc.guardExtension, editor::numberOf(QString::fromUtf8(r.to)) * 100,
                0.5);
  }
}

TEST_F(LinearPanelEventsTest, CheckDigitBoxEnablesTheMethods) {
  chooseType(13);
  panel.setChecked(qb::editor::panel::条码自校验选择框, true);
  events.clicked(qb::editor::panel::条码自校验选择框);
  EXPECT_TRUE(panel.enabled(qb::editor::panel::MOD组合框));
  EXPECT_EQ(panel.textColour(qb::editor::panel::MOD标签), 0x000000);
  EXPECT_EQ(barcode().options.addCheckDigit, 1);
  panel.setCurrentIndex(qb::editor::panel::MOD组合框, 2);
  events.itemSelected(qb::editor::panel::MOD组合框);
  EXPECT_EQ(barcode().options.checkMethod, 2);
  panel.setChecked(qb::editor::panel::条码自校验选择框, false);
  events.clicked(qb::editor::panel::条码自校验选择框);
  EXPECT_FALSE(panel.enabled(qb::editor::panel::MOD组合框));
  EXPECT_EQ(panel.textColour(qb::editor::panel::MOD标签), 0x808080);
}

TEST_F(LinearPanelEventsTest, AlignmentAndRotationRadios) {
  namespace names = qb::editor::panel;
  const qb::platform::ControlName alignments[] = {names::条码中间对齐, names::条码左对齐, names::条码右对齐,
                                                  names::条码等宽对齐};
  clickRadio(alignments, names::条码等宽对齐);
  EXPECT_EQ(barcode().textAlignment, 3);
  EXPECT_EQ(text(names::条码字字间距), "0.0");
  EXPECT_FALSE(panel.enabled(names::条码字字间距));
  clickRadio(alignments, names::条码左对齐);
  EXPECT_EQ(barcode().textAlignment, 1);
  EXPECT_TRUE(panel.enabled(names::条码字字间距));
  clickRadio(qb::editor::kBarcodeRotation, names::条码180单选框);
  EXPECT_EQ(barcode().rotation, 180) << "degrees, not tenths";
}

TEST_F(LinearPanelEventsTest, TruncatedBarsDisableTheQuietZoneAndGuards) {
  chooseType(24);
  panel.setChecked(qb::editor::panel::条码静区标记选择框, true);
  panel.setChecked(qb::editor::panel::条码截断条选择框, true);
  events.clicked(qb::editor::panel::条码截断条选择框);
  for (qb::platform::ControlName c :
       {qb::editor::panel::符号条值, qb::editor::panel::警戒拦高度, qb::editor::panel::条码静区标记选择框})
    EXPECT_FALSE(panel.enabled(c)) << c;
  EXPECT_FALSE(panel.checked(qb::editor::panel::条码静区标记选择框));
  panel.setChecked(qb::editor::panel::条码截断条选择框, false);
  events.clicked(qb::editor::panel::条码截断条选择框);
  for (qb::platform::ControlName c :
       {qb::editor::panel::符号条值, qb::editor::panel::警戒拦高度, qb::editor::panel::条码静区标记选择框})
    EXPECT_TRUE(panel.enabled(c)) << c;
  EXPECT_FALSE(panel.checked(qb::editor::panel::条码静区标记选择框));
}

TEST_F(LinearPanelEventsTest, AddOnSwitchLengthensOrCutsTheData) {
  struct Row {
    int code;
    int length;  // add-on length option
    const char* box;
    bool on;
    int limit;
    const char* shown;
  } rows[] = {{24, 0, "6901234567892", true, 15, "690123456789200"},
              {24, 1, "6901234567892", true, 18, "690123456789200000"},
              {24, 0, "690123456789212", true, 15, "690123456789212"},
              {26, 1, "0123457", true, 12, "012345700000"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    barcode().symbology = barcode::symbologyOfCode(r.code);
    barcode().options.eanUpc.addOnOn = 0;
    barcode().options.eanUpc.addOnLength = r.length;
    panel.setText(qb::editor::panel::条码数字编辑框, r.box);
    panel.setChecked(qb::editor::panel::条码附加码选择框, r.on);
    events.clicked(qb::editor::panel::条码附加码选择框);
    EXPECT_EQ(panel.editRules(qb::editor::panel::条码数字编辑框).maxLength, r.limit);
    EXPECT_EQ(text(qb::editor::panel::条码数字编辑框), r.shown);
    EXPECT_EQ(barcode().data, r.shown);
    EXPECT_EQ(barcode().options.eanUpc.addOnOn, 1);
    EXPECT_TRUE(panel.enabled(qb::editor::panel::条码附加码设置按钮));
  }
  // Off: the box shows the stored data cut to the symbol.
  barcode().symbology = barcode::Symbology::Ean8;
  barcode().data = "9638507412";
  panel.setText(qb::editor::panel::条码数字编辑框, "whatever");
  panel.setChecked(qb::editor::panel::条码附加码选择框, false);
  events.clicked(qb::editor::panel::条码附加码选择框);
  EXPECT_EQ(panel.editRules(qb::editor::panel::条码数字编辑框).maxLength, 8);
  EXPECT_EQ(text(qb::editor::panel::条码数字编辑框), "96385074");
  EXPECT_FALSE(panel.enabled(qb::editor::panel::条码附加码设置按钮));
}

TEST_F(LinearPanelEventsTest, SwitchesThatWriteTheBarcodeThemselves) {
  // Affixes on: redrawn, nothing recorded yet; off: encoded and recorded.
  panel.setChecked(qb::editor::panel::条码_是否附加字符选择框, true);
  events.clicked(qb::editor::panel::条码_是否附加字符选择框);
  EXPECT_EQ(barcode().affixOn, 1);
  EXPECT_TRUE(panel.enabled(qb::editor::panel::条码_是否附加字符按钮));
  EXPECT_EQ(views.redraws, 1);
  EXPECT_EQ(views.snapshots, 0);
  panel.setChecked(qb::editor::panel::条码_是否附加字符选择框, false);
  events.clicked(qb::editor::panel::条码_是否附加字符选择框);
  EXPECT_EQ(barcode().affixOn, 0);
  EXPECT_EQ(views.snapshots, 1);
  // Digit groups are recorded like every change.
  panel.setChecked(qb::editor::panel::条码_是否分段效果选择框, true);
  events.clicked(qb::editor::panel::条码_是否分段效果选择框);
  EXPECT_EQ(barcode().groupingOn, 1);
  EXPECT_EQ(views.snapshots, 2);
  // Multicolour gets the nine colours once.
  barcode().multiColour.colours.clear();
  panel.setChecked(qb::editor::panel::一维_彩码选择框, true);
  events.clicked(qb::editor::panel::一维_彩码选择框);
  const document::MultiColourSettings& m = barcode().multiColour;
  EXPECT_EQ(m.enabled, 1);
  EXPECT_EQ(m.colours, (std::vector<std::int32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0x808000, 0xFF0090,
                                                  0x0080FF, 0x008000, 0x000080}));
  EXPECT_EQ(m.range, "-65535");
  EXPECT_EQ(m.order, 0);
  EXPECT_EQ(views.snapshots, 3);
  barcode().multiColour.order = 2;
  panel.setChecked(qb::editor::panel::一维_彩码选择框, false);
  events.clicked(qb::editor::panel::一维_彩码选择框);
  panel.setChecked(qb::editor::panel::一维_彩码选择框, true);
  events.clicked(qb::editor::panel::一维_彩码选择框);
  EXPECT_EQ(barcode().multiColour.order, 2) << "the settings made stay";
}

TEST_F(LinearPanelEventsTest, BearerBarsOnlyForTheSymbologiesThatCarryThem) {
  struct Row {
    barcode::Symbology symbology;
    bool changes;
  } rows[] = {{barcode::Symbology::Itf14, true},
              {barcode::Symbology::Scc14Itf, true},
              {barcode::Symbology::Interleaved2of5, true},
              {barcode::Symbology::Ean13, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.symbology);
    doc = editortest::fixtureDocument();
    selectBarcode();
    barcode().symbology = r.symbology;
    panel.setChecked(qb::editor::panel::条码_显示支承条选择框, true);
    events.clicked(qb::editor::panel::条码_显示支承条选择框);
    EXPECT_TRUE(panel.enabled(qb::editor::panel::条码_支承条设置按钮));
    const document::BearerBarSettings& bars = barcode().bearerBars;
    EXPECT_EQ(bars.show, r.changes ? 1 : 0);
    EXPECT_EQ(views.snapshots, r.changes ? 1 : 0);
    if (!r.changes) continue;
    // A fresh record gets a frame with a 10 X quiet zone and 5 X bars (list positions 9 and 4).
    EXPECT_EQ(bars.kind, 0);
    EXPECT_EQ(bars.quietZone, 9);
    EXPECT_EQ(bars.thickness, 4);
    EXPECT_EQ(text(qb::editor::panel::条码条净高值), editor::fixedText(barcode().barHeight / 100.0, 2));
    panel.setChecked(qb::editor::panel::条码_显示支承条选择框, false);
    events.clicked(qb::editor::panel::条码_显示支承条选择框);
    EXPECT_FALSE(panel.enabled(qb::editor::panel::条码_支承条设置按钮));
    EXPECT_EQ(bars.show, 0);
    EXPECT_EQ(bars.quietZone, 9) << "switching off keeps the settings";
    EXPECT_EQ(views.snapshots, 2);
  }
}

}  // namespace
}  // namespace qb::barcodeuitest
