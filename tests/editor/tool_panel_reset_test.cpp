// The panel pages put back to their starting values, and the sample data of
// the barcode page, which every encoder must accept as it stands.
#include "editor/tools/tool_panel_reset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "barcode/linear/data_check.h"
#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_names.h"
#include "editor/tools/barcode_samples.h"
#include "platform/ini.h"
#include "platform/ui/control_events.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

// Adds selection by item value to the panel fixture.
class ToolPanelResetTest : public PanelLogicTest {
 protected:
  void selectCode(qb::platform::ControlName combo, int value) {
    for (int i = 0; i < panel.count(combo); ++i)
      if (panel.itemValue(combo, i) == value) return panel.setCurrentIndex(combo, i);
    // FAIL() returns from this helper only. The calling test carries on with the old selection, so
    // its later checks may fail as well.
    FAIL() << combo << " lacks " << value;
  }
};

TEST_F(ToolPanelResetTest, EverySampleEncodesAsItStands) {
  for (int code = 10; code <= 48; ++code) {
    std::optional<std::string> sample = editor::sampleBarcodeData(barcode::symbologyOfCode(code));
    if (!sample) {
      // Codes 41 and 42 are the only ones in the range allowed to have no sample. The continue
      // also keeps the empty optional from being dereferenced below.
      EXPECT_TRUE(code == 41 || code == 42) << code;
      continue;
    }
    SCOPED_TRACE(code);
    // The data check the print path runs: right length and check digit.
    // Codabar's sample prints between the tool's affixes, its start and
    // stop characters A ... A.
    const std::string printed =
        code == barcode::storedCode(barcode::Symbology::Codabar) ? "A" + *sample + "A" : *sample;
    EXPECT_EQ(barcode::checkBarcodeData(barcode::symbologyOfCode(code), printed), 1) << printed;
    // Declared inside the loop, so it starts empty for each code and the last check cannot pass on
    // elements of the symbol before.
    barcode::ElementString elements;
    // The encoder path gets the bare sample, without the affixes that the data check above needs
    // for Codabar.
    std::string prepared = barcode::prepareLinearData(barcode::symbologyOfCode(code), *sample, true, 0);
    EXPECT_TRUE(
        barcode::encodeLinearSymbol(prepared, barcode::symbologyOfCode(code), {true, 0, {}}, elements))
        << *sample;
    EXPECT_FALSE(elements.empty());
  }
}

TEST_F(ToolPanelResetTest, BarcodePageTakesTheSampleOfItsSymbology) {
  selectCode(qb::editor::panel::条码类型组合框, 24);
  editor::resetToolPanel(editor, 8);
  EXPECT_EQ(panel.text(qb::editor::panel::条码数字编辑框).toStdString(), editor::ean13Sample());
  EXPECT_EQ(editor::ean13Sample().substr(0, 3), "690");
  EXPECT_EQ(editor::ean13Sample().size(), 13u);
  selectCode(qb::editor::panel::条码类型组合框, 47);
  editor::resetToolPanel(editor, 8);
  EXPECT_EQ(panel.text(qb::editor::panel::条码数字编辑框), "12345678");
  // With no symbology selected there is no sample to choose, so the reset must leave the typed
  // data alone. The rest of the page is still reset: rotation 0, the fixed radio and scale item 4.
  panel.setCurrentIndex(qb::editor::panel::条码类型组合框, -1);
  panel.setText(qb::editor::panel::条码数字编辑框, "kept");
  editor::resetToolPanel(editor, 8);
  EXPECT_EQ(panel.text(qb::editor::panel::条码数字编辑框), "kept");
  EXPECT_TRUE(panel.checked(qb::editor::panel::条码0单选框));
  EXPECT_TRUE(panel.checked(qb::editor::panel::条码_固定单选框));
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框), 4);
}

TEST_F(ToolPanelResetTest, CodePageSampleFollowsTheCodeType) {
  selectCode(qb::editor::panel::二维_条码类型组合框, 110);
  editor::resetToolPanel(editor, 14);
  // The sample for code 110 is built from the EAN-13 one: "010" and its 13 digits make 16
  // characters.
  EXPECT_EQ(panel.text(qb::editor::panel::二维_条码数字编辑框).toStdString(), "010" + editor::ean13Sample());
  selectCode(qb::editor::panel::二维_条码类型组合框, 101);
  editor::resetToolPanel(editor, 14);
  EXPECT_EQ(panel.text(qb::editor::panel::二维_条码数字编辑框), "Quilbar");
  // Data Matrix sizes go back to "自动_正方形".
  selectCode(qb::editor::panel::二维_条码类型组合框, 102);
  // The size list is filled first so that there is an item 5 to move to. The reset then has to
  // bring the selection back.
  editor::fillCode2DSizeCombos(panel, barcode::Symbology::DataMatrix);
  panel.setCurrentIndex(qb::editor::panel::DataMatrix_大小, 5);
  editor::resetToolPanel(editor, 14);
  EXPECT_EQ(panel.text(qb::editor::panel::DataMatrix_大小), QString::fromUtf8("自动_正方形"));
}

TEST_F(ToolPanelResetTest, CodeFontsPreferOcrB) {
  editor::resetToolPanel(editor, 8);
  editor::resetToolPanel(editor, 14);
  EXPECT_EQ(panel.text(qb::editor::panel::条码字体组合框), "OCR-B 10 BT");
  EXPECT_EQ(panel.text(qb::editor::panel::二维码字体组合框), "OCR-B 10 BT");
  // Without an OCR-B face in the list both fall back to Arial.
  for (qb::platform::ControlName combo :
       {qb::editor::panel::条码字体组合框, qb::editor::panel::二维码字体组合框})
    for (const char* face : {"OCR-B 10 BT", "OCR-B-10 BT"})
      if (int i = editor::findItemByText(panel, combo, face); i >= 0) panel.removeItem(combo, i);
  editor::resetToolPanel(editor, 8);
  editor::resetToolPanel(editor, 14);
  EXPECT_EQ(panel.text(qb::editor::panel::条码字体组合框), "Arial");
  EXPECT_EQ(panel.text(qb::editor::panel::二维码字体组合框), "Arial");
}

TEST_F(ToolPanelResetTest, PicturePreselectionFollowsTheSetting) {
  QTemporaryDir home;
  const QByteArray previous = qgetenv("QUILBAR_HOME");
  // Points the settings at an empty temporary directory, so the first reset finds no stored choice
  // and the user's own settings are neither read nor changed.
  qputenv("QUILBAR_HOME", home.path().toUtf8());
  editor::resetToolPanel(editor, 7);
  EXPECT_TRUE(panel.checked(qb::editor::panel::图片嵌入单选框)) << "no [Pic] read: embedding";
  platform::settingsFile().writeString("Pic", "read", "1");
  // The setting is read again at each reset, so a changed value takes effect without restarting:
  // "1" selects linking, "0" embedding.
  editor::resetToolPanel(editor, 7);
  EXPECT_TRUE(panel.checked(qb::editor::panel::图片链接单选框));
  EXPECT_FALSE(panel.checked(qb::editor::panel::图片嵌入单选框));
  platform::settingsFile().writeString("Pic", "read", "0");
  editor::resetToolPanel(editor, 7);
  EXPECT_TRUE(panel.checked(qb::editor::panel::图片嵌入单选框));
  EXPECT_FALSE(panel.checked(qb::editor::panel::图片链接单选框));
  // The checks above are EXPECTs, which do not leave the test, so this line is reached even after
  // one of them has failed.
  qputenv("QUILBAR_HOME", previous);
}

TEST_F(ToolPanelResetTest, WritesReachNoObject) {
  std::vector<std::string> changed;
  // Notes the controls whose text changes while events are not suppressed. A name in the list
  // means that a reset's write would have been taken for a user's edit.
  panel.onTextChanged = [&changed](platform::ControlName name) {
    if (!platform::controlEventsSuppressed()) changed.emplace_back(name.utf8());
  };
  for (int type = 1; type <= 14; ++type) editor::resetToolPanel(editor, type);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(changed.empty()) << changed.front();
  // The suppression must end with the reset; if it stayed on, the user's next edits would go
  // unnoticed.
  EXPECT_FALSE(platform::controlEventsSuppressed());
}

TEST_F(ToolPanelResetTest, ShapePagesStartThin) {
  panel.setText(qb::editor::panel::矩形边框粗细, "4");
  panel.setChecked(qb::editor::panel::矩形圆角选择框, true);
  editor::resetToolPanel(editor, 3);
  EXPECT_EQ(panel.text(qb::editor::panel::矩形边框粗细), "0.3");
  EXPECT_FALSE(panel.checked(qb::editor::panel::矩形圆角选择框));
  // The angle goes back to "3.0" although rounding is off. The box is only disabled, so a value is
  // ready when rounding is switched on.
  EXPECT_EQ(panel.text(qb::editor::panel::矩形圆角角度), "3.0");
  EXPECT_FALSE(panel.enabled(qb::editor::panel::矩形圆角角度));
  EXPECT_FALSE(panel.enabled(qb::editor::panel::矩形底纹颜色选择器));
}

}  // namespace
}  // namespace qb::editortest
