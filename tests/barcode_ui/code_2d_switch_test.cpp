// The symbology switch of the code page: for every symbology the page's
// state afterwards (option page, sample data, the controls it enables and
// the entries it offers) and the rebuilt record, in one undo step.
#include "barcode_ui/code_2d/code_2d_switch.h"

#include <gtest/gtest.h>

#include <map>

#include "editor/panel/page_tables.h"
#include "editor/panel/panel_names.h"
#include "editor/tools/tool_defaults.h"
#include "support/panel_test_base.h"

namespace qb::barcode_ui {
namespace {

using Expected = std::map<std::pair<qb::platform::ControlName, std::string>, QString>;

// Tests drive the switch through choose(), which sets the type combo and runs the handler, then
// read the result from the panel's properties, the record and the view counters.
class Code2DSwitchTest : public editortest::PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    index = select(14);
    // Starts the counters afresh, so that selecting the object does not count towards the
    // snapshots and redraws checked later.
    views = editortest::RecordingViews{};
  }
  // Looks the object up on each call, so a check after a switch reads the record as it is now and
  // not a reference taken before it.
  document::Code2DSettings& code() { return doc.objectList[size_t(index - 1)].object.code2d(); }
  // The user's choice in the type combo.
  void choose(int symbology) {
    // The combo is searched by the symbology number each item carries, since an item's position
    // need not equal that number. A failed assertion here leaves only choose(), and the calling
    // test runs on.
    const int item = editor::findItemByValue(panel, qb::editor::panel::二维_条码类型组合框, symbology);
    ASSERT_GE(item, 0) << symbology;
    panel.setCurrentIndex(qb::editor::panel::二维_条码类型组合框, item);
    // The handler takes the new symbology from the combo, so the item has to be set first.
    changeCode2DSymbology(editor);
  }
  int index = 0;
};

// The panel reports its yes/no properties as the strings "1" and "0".
const QString kYes = QStringLiteral("1"), kNo = QStringLiteral("0");

// The page after choosing each symbology (from a QR Code with the
// MaxiCode fixed size ticked).
TEST_F(Code2DSwitchTest, PageStateForEverySymbology) {
  // A row lists only the properties worth checking for that symbology, keyed by control and
  // property name; anything left out is not tested.
  struct Row {
    barcode::Symbology symbology;
    Expected page;
  };
  // Identifier 01 followed by a 14-digit item number, 16 characters in all.
  const QString gs1Sample = QStringLiteral("0106901234567892");
  // The page is not reset between rows, so each symbology starts from what the one before left
  // behind. The GS1 rows come after MaxiCode, which disables several controls, and the sixth start
  // mode of the GS1 QR Code follows the five of the plain one.
  const Row rows[] = {
      {barcode::Symbology::Aztec,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "5"},
        {{qb::editor::panel::二维_条码数字编辑框, "text"}, "Quilbar"},
        {{qb::editor::panel::Aztex_大小, "count"}, "37"},
        {{qb::editor::panel::Aztex_大小, "item"}, "自动"},
        {{qb::editor::panel::Aztex_纠错, "count"}, "5"},
        {{qb::editor::panel::Az编码_ANSI, "checked"}, kYes},
        {{qb::editor::panel::Az编码_UTF8, "checked"}, kNo},
        {{qb::editor::panel::二维码控制符号按钮, "enabled"}, kYes},
        {{qb::editor::panel::二维码辅助输入按钮, "text"}, "二维码辅助输入"}}},
      {barcode::Symbology::Pdf417,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "0"},
        {{qb::editor::panel::二维_条码数字编辑框, "text"}, "Quilbar"},
        {{qb::editor::panel::二维码控制符号按钮, "enabled"}, kYes}}},
      {barcode::Symbology::MicroPdf417,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "4"},
        {{qb::editor::panel::二维_条码数字编辑框, "text"}, "Quilbar"}}},
      {barcode::Symbology::QrCode,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "1"},
        {{qb::editor::panel::QR_纠错组合框, "item"}, "M 15%"},
        {{qb::editor::panel::QR编码_UTF8, "checked"}, kYes},
        {{qb::editor::panel::QR编码_ANSI, "checked"}, kNo},
        {{qb::editor::panel::QR_开始模式组合框, "count"}, "5"},
        {{qb::editor::panel::QR_开始模式组合框, "item"}, "Auto"},
        {{qb::editor::panel::QR_开始模式组合框, "enabled"}, kYes}}},
      {barcode::Symbology::DataMatrix,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "2"},
        {{qb::editor::panel::DataMatrix_大小, "count"}, "32"},
        {{qb::editor::panel::DataMatrix_大小, "value"}, "-1"},
        {{qb::editor::panel::DataMatrix_字符集, "enabled"}, kYes},
        {{qb::editor::panel::DM编码_ANSI, "checked"}, kYes},
        {{qb::editor::panel::DM编码_UTF8, "checked"}, kNo}}},
      {barcode::Symbology::MaxiCode,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "3"},
        {{qb::editor::panel::二维条码窄单元值, "text"}, "29.742"},
        {{qb::editor::panel::二维条码_显示字符选择框, "enabled"}, kNo},
        {{qb::editor::panel::二维条码_显示字符选择框, "checked"}, kNo},
        {{qb::editor::panel::二维码字体组合框, "enabled"}, kNo},
        {{qb::editor::panel::二维条码_是否附加字符选择框, "enabled"}, kNo},
        {{qb::editor::panel::二维码控制符号按钮, "enabled"}, kNo}}},
      {barcode::Symbology::Gs1QrCode,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "1"},
        {{qb::editor::panel::二维_条码数字编辑框, "text"}, gs1Sample},
        {{qb::editor::panel::QR_纠错组合框, "item"}, "L 7%"},
        {{qb::editor::panel::QR编码_ANSI, "checked"}, kYes},
        {{qb::editor::panel::QR_开始模式组合框, "count"}, "6"},
        {{qb::editor::panel::QR_开始模式组合框, "item"}, "GS1"},
        {{qb::editor::panel::QR_开始模式组合框, "enabled"}, kNo},
        {{qb::editor::panel::二维码控制符号按钮, "enabled"}, kNo},
        {{qb::editor::panel::二维码辅助输入按钮, "text"}, "GS1 标识符向导"}}},
      {barcode::Symbology::Gs1DataMatrix,
       {{{qb::editor::panel::二维_高级选择夹1, "index"}, "2"},
        {{qb::editor::panel::二维_条码数字编辑框, "text"}, gs1Sample},
        {{qb::editor::panel::DataMatrix_大小, "count"}, "41"},
        {{qb::editor::panel::DataMatrix_大小, "value"}, "-1"},
        {{qb::editor::panel::DataMatrix_字符集, "enabled"}, kNo},
        {{qb::editor::panel::二维码控制符号按钮, "enabled"}, kNo}}},
  };
  // Every choice: the text box usable again (but MaxiCode), affixes off,
  // fixed content, the content tabs hidden.
  const Expected common = {{{qb::editor::panel::二维条码_是否附加字符按钮, "enabled"}, kNo},
                           {{qb::editor::panel::二维条码_是否附加字符选择框, "checked"}, kNo},
                           {{qb::editor::panel::二维码_固定单选框, "checked"}, kYes},
                           {{qb::editor::panel::二维码_打印输入单选框, "checked"}, kNo},
                           {{qb::editor::panel::二维_设置选择夹, "visible"}, kNo},
                           {{qb::editor::panel::组合设置按钮_二维码, "enabled"}, kNo}};
  // Ticked before the loop because the switch to MaxiCode reads it: the module box then shows
  // 29.742.
  panel.setChecked(qb::editor::panel::Maxicode固定尺寸选择框, true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbology);
    choose(barcode::storedCode(row.symbology));
    Expected all = common;
    // Inserting into a map keeps entries already there, so a row cannot override a common value; a
    // key present in both would be checked against the common one.
    all.insert(row.page.begin(), row.page.end());
    for (const auto& [control, value] : all)
      EXPECT_EQ(panel.property(control.first, control.second), value)
          << control.first << " " << control.second;
    // The record is checked beside the page, as the switch has to change both; content mode 0 goes
    // with the ticked fixed-content radio.
    EXPECT_EQ(code().symbology, row.symbology);
    EXPECT_EQ(code().contentMode, 0);
  }
}

TEST_F(Code2DSwitchTest, RecordRebuiltInOneUndoStep) {
  // Values other than the defaults, so that the zeros expected below prove a reset and not merely
  // an untouched record.
  code().contentMode = 3;
  code().affixOn = 1;
  choose(111);
  EXPECT_EQ(code().symbology, barcode::Symbology::Gs1DataMatrix);
  EXPECT_EQ(code().data, "0106901234567892");
  // The lengths of the parts of the sample: 2 characters for the identifier 01, then 14 for its
  // digits.
  EXPECT_EQ(code().gs1Layout, "2-14");
  EXPECT_EQ(code().contentMode, 0);
  EXPECT_EQ(code().affixOn, 0);
  EXPECT_EQ(code().dataMatrix.size, -1);
  EXPECT_FLOAT_EQ(code().moduleSize, 30.0f);
  EXPECT_EQ(views.snapshots, 1);
  EXPECT_EQ(views.redraws, 1);
  EXPECT_EQ(views.focusToCanvas, 1);
  // The same symbology again changes nothing.
  choose(111);
  EXPECT_EQ(views.snapshots, 1);
  EXPECT_EQ(views.redraws, 1);
}

TEST_F(Code2DSwitchTest, MaxiCodeTakesItsMessageAndStandardModule) {
  struct Row {
    bool fixed;
    int pixelDriver;
    float module;
  };
  // The third row expects 30 although the second ended at 29.52, so a module size fixed earlier
  // must not carry over to an unticked box.
  for (const Row row : {Row{true, 0, 29.742f}, Row{true, 1, 29.52f}, Row{false, 0, 30.0f}}) {
    SCOPED_TRACE(testing::Message() << row.fixed << row.pixelDriver);
    // Leaves MaxiCode first; from the second row on the code already is 103, and choosing the same
    // symbology again would do nothing.
    choose(101);
    // Driver and box are set between the two switches, so the second one finds them in place. With
    // the box ticked the driver decides between 29.742 and 29.52.
    doc.labelSettings.pixelDriver = row.pixelDriver;
    panel.setChecked(qb::editor::panel::Maxicode固定尺寸选择框, row.fixed);
    // Drops the snapshot of the switch to 101, leaving one for the switch to 103.
    views = editortest::RecordingViews{};
    choose(103);
    EXPECT_FLOAT_EQ(code().moduleSize, row.module);
    EXPECT_EQ(code().maxiCode.mode, "2");
    EXPECT_EQ(code().maxiCode.postalCode, "450000");
    EXPECT_EQ(code().maxiCode.country, "156");
    EXPECT_EQ(code().maxiCode.serviceClass, "012");
    // Matches the page, where the show-text box is unticked and disabled for MaxiCode.
    EXPECT_EQ(code().textSettings.show, 0);
    // The message keeps its line ends in the record.
    EXPECT_NE(code().data.find("\r\n1Z985715269\r\n"), std::string::npos);
    EXPECT_EQ(views.snapshots, 1);
  }
}

TEST_F(Code2DSwitchTest, GS1StartModeAddedOnceAndRemovedAgain) {
  choose(110);
  choose(101);
  // The second visit to 110 is the point: an entry added without removing or checking for the
  // earlier one would make 7.
  choose(110);
  EXPECT_EQ(panel.count(qb::editor::panel::QR_开始模式组合框), 6);
  choose(101);
  EXPECT_EQ(panel.count(qb::editor::panel::QR_开始模式组合框), 5);
  // Choosing 110 locks the list on its GS1 entry, so leaving it has to unlock the list as well as
  // shorten it.
  EXPECT_TRUE(panel.enabled(qb::editor::panel::QR_开始模式组合框));
}

TEST_F(Code2DSwitchTest, QrColourCodeFollowsItsBoxInTheSameStep) {
  // Ticked before the switch, which copies the box into the record along with the colours and
  // range, so no second snapshot arises.
  panel.setChecked(qb::editor::panel::QR_彩码选择框, true);
  choose(110);
  EXPECT_EQ(code().multiColour.enabled, 1);
  EXPECT_EQ(code().multiColour.colours.size(), 9u);
  EXPECT_EQ(code().multiColour.range, "1");
  EXPECT_EQ(views.snapshots, 1);
  // A symbology without colour support must not keep the flag from the code before it.
  choose(102);
  EXPECT_EQ(code().multiColour.enabled, 0);
}

TEST_F(Code2DSwitchTest, WithoutCodeOnlyThePageIsShaped) {
  // With no current object the switch still relabels the assistant button but has no record to
  // rebuild, hence no snapshot.
  doc.currentObject = 0;
  choose(110);
  EXPECT_EQ(panel.property(qb::editor::panel::二维码辅助输入按钮, "text"), "GS1 标识符向导");
  EXPECT_EQ(views.snapshots, 0);
  // A current object of another type is not turned into a code either.
  select(10);
  views = editortest::RecordingViews{};
  // A copy, not a reference: a reference would follow any change and compare equal to itself.
  const document::LabelObject text = doc.objectList[size_t(doc.currentObject - 1)].object;
  choose(102);
  EXPECT_EQ(doc.objectList[size_t(doc.currentObject - 1)].object, text);
  EXPECT_EQ(views.snapshots, 0);
}

// The PDF417 row and column lists: "Auto", then every count with its own number as the item's value.
TEST_F(Code2DSwitchTest, PdfRowAndColumnLists) {
  struct Row {
    qb::platform::ControlName combo;
    int first, last;
  };
  for (const Row row :
       {Row{qb::editor::panel::PDF_行组合框, 3, 90}, Row{qb::editor::panel::PDF_列组合框, 1, 30}}) {
    // The numbers from first to last plus "Auto": 90 - 3 + 2 = 89 items for the rows, 30 - 1 + 2 =
    // 31 for the columns.
    ASSERT_EQ(panel.count(row.combo), row.last - row.first + 2) << row.combo;
    EXPECT_EQ(panel.itemText(row.combo, 0), "Auto");
    // "Auto" takes position 0, which shifts the numbers by one: row count 3 is at position 1 and
    // 90 at 88.
    for (int n = row.first; n <= row.last; ++n) {
      EXPECT_EQ(panel.itemText(row.combo, n - row.first + 1), QString::number(n));
      EXPECT_EQ(panel.itemValue(row.combo, n - row.first + 1), n);
    }
  }
}

}  // namespace
}  // namespace qb::barcode_ui
