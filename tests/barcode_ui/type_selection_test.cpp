// Choosing a symbology in 条码类型组合框: what the linear page offers for each
// symbology of the list, and what the selected barcode becomes.
#include <gtest/gtest.h>

#include "barcode/symbology_table.h"
#include "editor/panel/panel_names.h"
#include "support/linear_panel_test.h"

namespace qb::barcodeuitest {
namespace {

enum Input { Any = 0, Digits = 3 };
enum Case { Keep = 0, Upper = 2 };
constexpr const char* kEight = "12345678";
constexpr const char* kStar = "首尾符“*”";

// What the page shows after a choice from the list, for a barcode without add-on.
struct PageRow {
  int line;
  int code;
  const char* sample;
  Input input;
  Case letters;
  int maxLength;
  int page;                // 条码选择夹
  bool checkDigit;         // 条码自校验选择框 checked
  bool checkDigitEnabled;  // and enabled
  const char* startStop;   // caption when enabled, nullptr while disabled
  bool startStopChecked;
  int methods;   // items of MOD组合框, 0: hidden
  bool subsets;  // AutoAB外形框 shown
  int bearer;    // 0 hidden, 1 shown unchecked, 2 shown checked
  bool aiBrackets;
  bool affixes;   // 条码_是否附加字符选择框 checked
  bool grouping;  // 条码_是否分段效果选择框 checked
};

const PageRow kRows[] = {
    {__LINE__, 24, "6901234567892", Digits, Keep, 13, 0, true, false, nullptr, false, 0, false, 0, false,
     false, false},
    {__LINE__, 23, "69012341", Digits, Keep, 8, 0, true, false, nullptr, false, 0, false, 0, false, false,
     false},
    {__LINE__, 25, "001234567895", Digits, Keep, 12, 0, true, false, nullptr, false, 0, false, 0, false,
     false, false},
    {__LINE__, 26, "0123457", Digits, Keep, 7, 0, true, false, nullptr, false, 0, false, 0, false, false,
     false},
    {__LINE__, 27, "0123454", Digits, Keep, 7, 0, true, false, nullptr, false, 0, false, 0, false, false,
     false},
    {__LINE__, 28, "12", Digits, Keep, 2, 2, false, false, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 29, "12345", Digits, Keep, 5, 2, false, false, nullptr, false, 0, false, 0, false, false,
     false},
    {__LINE__, 15, kEight, Any, Upper, 0, 2, true, false, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 16, kEight, Any, Keep, 0, 2, true, false, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 17, kEight, Digits, Keep, 0, 2, true, false, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 33, kEight, Any, Keep, 0, 2, true, false, nullptr, false, 0, true, 0, false, false, false},
    {__LINE__, 30, "0101234567890128", Any, Upper, 0, 2, false, false, nullptr, false, 0, false, 0, true,
     false, false},
    {__LINE__, 31, "0101234567890128", Any, Keep, 0, 2, false, false, nullptr, false, 0, false, 0, true,
     false, false},
    {__LINE__, 32, "0120081123450013", Digits, Keep, 0, 2, false, false, nullptr, false, 0, false, 0, true,
     false, false},
    {__LINE__, 34, "0101234567890128", Any, Keep, 0, 2, false, false, nullptr, false, 0, true, 0, true, false,
     false},
    {__LINE__, 43, "0101234567890128", Any, Keep, 0, 2, false, false, nullptr, false, 0, true, 0, true, false,
     false},
    {__LINE__, 22, kEight, Digits, Keep, 0, 2, false, true, "显示首尾符", true, 2, false, 0, false, true,
     false},
    {__LINE__, 13, kEight, Any, Upper, 0, 2, false, true, kStar, false, 4, false, 0, false, false, false},
    {__LINE__, 14, kEight, Any, Upper, 0, 2, false, true, kStar, false, 4, false, 0, false, false, false},
    {__LINE__, 18, kEight, Any, Upper, 0, 2, false, false, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 19, kEight, Any, Upper, 0, 2, false, false, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 10, kEight, Digits, Keep, 0, 2, false, true, nullptr, false, 0, false, 1, false, false, false},
    {__LINE__, 11, kEight, Digits, Keep, 0, 2, false, true, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 12, kEight, Digits, Keep, 0, 2, false, true, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 38, "0123456000001", Digits, Keep, 13, 2, true, false, "不显示AI符", false, 0, false, 0, true,
     false, false},
    {__LINE__, 36, "20081234567808", Digits, Keep, 14, 2, true, false, nullptr, false, 0, false, 2, false,
     false, false},
    {__LINE__, 39, "20081234567808", Digits, Keep, 14, 2, true, false, nullptr, false, 0, false, 2, false,
     false, false},
    {__LINE__, 40, "0123456000001", Digits, Keep, 13, 2, true, false, "不显示AI符", false, 0, false, 0, true,
     false, false},
    {__LINE__, 37, "10012300123456789", Digits, Keep, 17, 2, true, false, "不显示AI符", false, 0, false, 0,
     true, false, true},
    {__LINE__, 46, kEight, Any, Keep, 0, 2, false, true, nullptr, false, 2, false, 0, false, false, false},
    {__LINE__, 48, kEight, Any, Upper, 0, 2, false, true, nullptr, false, 4, false, 0, false, false, false},
    {__LINE__, 47, kEight, Any, Keep, 0, 2, true, false, nullptr, false, 0, false, 0, false, false, false},
    {__LINE__, 20, kEight, Digits, Keep, 0, 2, false, true, nullptr, false, 4, false, 0, false, false, false},
    {__LINE__, 21, "12345", Digits, Keep, 0, 2, false, false, nullptr, false, 0, false, 0, false, false,
     false},
    {__LINE__, 44, "09612017000001000001", Digits, Keep, 20, 2, false, false, nullptr, false, 0, false, 0,
     false, false, true},
    {__LINE__, 35, "00000144000000918388", Digits, Keep, 20, 2, false, false, nullptr, false, 0, false, 0,
     false, false, true},
    {__LINE__, 45, kEight, Any, Keep, 8, 2, true, false, nullptr, false, 0, true, 0, false, true, true},
};

class TypeSelectionTest : public LinearPanelTest {};

TEST_F(TypeSelectionTest, EveryListedSymbologyShapesThePageAndTheBarcode) {
  ASSERT_EQ(std::size(kRows), barcode::symbologiesInListOrder().size())
      << "a row for every entry of the list";
  for (const PageRow& r : kRows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line << ", code " << r.code);
    doc = editortest::fixtureDocument();
    selectBarcode();
    barcode().options.eanUpc.addOnOn = 0;
    chooseType(r.code);
    EXPECT_EQ(text(qb::editor::panel::条码数字编辑框), QString::fromUtf8(r.sample));
    const editor::EditRules rules = panel.editRules(qb::editor::panel::条码数字编辑框);
    EXPECT_EQ(rules.inputMode, r.input);
    EXPECT_EQ(rules.caseConversion, r.letters);
    EXPECT_EQ(rules.maxLength, r.maxLength);
    EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码选择夹), r.page);
    EXPECT_EQ(panel.checked(qb::editor::panel::条码自校验选择框), r.checkDigit);
    EXPECT_EQ(panel.enabled(qb::editor::panel::条码自校验选择框), r.checkDigitEnabled);
    EXPECT_EQ(panel.enabled(qb::editor::panel::条码显示起终符选择框), r.startStop != nullptr);
    EXPECT_EQ(text(qb::editor::panel::条码显示起终符选择框),
              QString::fromUtf8(r.startStop ? r.startStop : kStar));
    EXPECT_EQ(panel.checked(qb::editor::panel::条码显示起终符选择框), r.startStopChecked);
    EXPECT_EQ(panel.visible(qb::editor::panel::MOD组合框), r.methods > 0);
    EXPECT_EQ(panel.visible(qb::editor::panel::MOD标签), r.methods > 0);
    if (r.methods > 0) {
      EXPECT_EQ(panel.count(qb::editor::panel::MOD组合框), r.methods);
      EXPECT_EQ(panel.currentIndex(qb::editor::panel::MOD组合框), 0);
      EXPECT_FALSE(panel.enabled(qb::editor::panel::MOD组合框));
    }
    EXPECT_EQ(panel.visible(qb::editor::panel::AutoAB外形框), r.subsets);
    EXPECT_EQ(panel.currentIndex(qb::editor::panel::AUTOab组合框), 0);
    EXPECT_EQ(panel.visible(qb::editor::panel::支承条外形框), r.bearer > 0);
    if (r.bearer > 0) {
      EXPECT_EQ(panel.checked(qb::editor::panel::条码_显示支承条选择框), r.bearer == 2);
      EXPECT_TRUE(panel.enabled(qb::editor::panel::条码_支承条设置按钮));
    }
    EXPECT_EQ(panel.visible(qb::editor::panel::条码_不显示字符括号选择框), r.aiBrackets);
    EXPECT_EQ(panel.checked(qb::editor::panel::条码_是否附加字符选择框), r.affixes);
    EXPECT_EQ(panel.checked(qb::editor::panel::条码_是否分段效果选择框), r.grouping);
    EXPECT_EQ(panel.enabled(qb::editor::panel::一维码控制符号按钮),
              r.code == 14 || r.code == 15 || r.code == 16 || r.code == 30 || r.code == 31 || r.code == 33 ||
                  r.code == 34 || r.code == 47);
    // The barcode takes the type and the sample, drawn once and recorded once.
    EXPECT_EQ(barcode().symbology, qb::barcode::symbologyOfCode(r.code));
    EXPECT_EQ(barcode().data, (r.code == 35 ? "21" : "") + std::string(r.sample));
    EXPECT_EQ(barcode().options.addCheckDigit, r.checkDigit ? 1 : 0);
    EXPECT_EQ(barcode().affixOn, r.affixes ? 1 : 0);
    EXPECT_EQ(barcode().groupingOn, r.grouping ? 1 : 0);
    EXPECT_EQ(views.redraws, 1);
    EXPECT_EQ(views.snapshots, 1);
    EXPECT_EQ(views.sizeReadouts, 1);
    EXPECT_EQ(panel.focused, qb::editor::panel::条码类型组合框);
  }
}

TEST_F(TypeSelectionTest, EanUpcDataBoxCountsTheAddOnOfTheBarcodeItCommitsTo) {
  struct Row {
    int line;
    int code;
    int addOn;  // -1 none, else the add-on length option
    bool locked;
    int maxLength;
  } rows[] = {// The choice from the list rebuilds the barcode without its add-on.
              {__LINE__, 24, 1, false, 13},
              {__LINE__, 23, 0, false, 8},
              // A locked barcode keeps its add-on, and the box takes its digits.
              {__LINE__, 24, -1, true, 13},
              {__LINE__, 24, 0, true, 15},
              {__LINE__, 24, 1, true, 18},
              {__LINE__, 23, 0, true, 10},
              {__LINE__, 23, 1, true, 13},
              {__LINE__, 25, 1, true, 17},
              {__LINE__, 26, 0, true, 9},
              {__LINE__, 27, 1, true, 12}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.line);
    doc = editortest::fixtureDocument();
    selectBarcode();
    entry().locked = r.locked ? 1 : 0;
    barcode().options.eanUpc.addOnOn = r.addOn >= 0 ? 1 : 0;
    barcode().options.eanUpc.addOnLength = r.addOn > 0 ? 1 : 0;
    chooseType(r.code);
    EXPECT_EQ(panel.editRules(qb::editor::panel::条码数字编辑框).maxLength, r.maxLength);
    EXPECT_EQ(barcode().options.eanUpc.addOnOn, r.locked && r.addOn >= 0 ? 1 : 0);
  }
}

TEST_F(TypeSelectionTest, StartStopBoxCarriesOverBetweenTheSymbologiesThatShareIt) {
  chooseType(13);
  panel.setChecked(qb::editor::panel::条码显示起终符选择框, true);
  chooseType(38);
  EXPECT_TRUE(panel.checked(qb::editor::panel::条码显示起终符选择框));
  EXPECT_TRUE(panel.enabled(qb::editor::panel::条码显示起终符选择框));
  EXPECT_EQ(text(qb::editor::panel::条码显示起终符选择框), "不显示AI符");
  chooseType(15);
  EXPECT_FALSE(panel.checked(qb::editor::panel::条码显示起终符选择框));
  EXPECT_FALSE(panel.enabled(qb::editor::panel::条码显示起终符选择框));
  EXPECT_EQ(text(qb::editor::panel::条码显示起终符选择框), QString::fromUtf8(kStar));
}

TEST_F(TypeSelectionTest, WithoutABarcodeCurrentOnlyThePageChanges) {
  struct Row {
    const char* what;
    int current;
  } rows[] = {{"nothing current", 0}, {"a text current", -10}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    doc = editortest::fixtureDocument();
    selectBarcode();
    const document::LabelDocument before = doc;
    doc.currentObject = r.current;
    if (r.current < 0)
      for (size_t i = 0; i < doc.objectList.size(); ++i)
        if (doc.objectList[i].object.objectType() == document::objectTypeOf(-r.current))
          doc.currentObject = int(i) + 1;
    chooseType(24);
    EXPECT_EQ(text(qb::editor::panel::条码数字编辑框), "6901234567892");
    EXPECT_EQ(panel.editRules(qb::editor::panel::条码数字编辑框).maxLength, 13)
        << "no add-on without a barcode";
    EXPECT_EQ(doc.objectList, before.objectList);
    EXPECT_EQ(views.snapshots, 0);
    EXPECT_EQ(views.redraws, 0);
  }
}

TEST_F(TypeSelectionTest, HiddenOrLockedBarcodesKeepTheirType) {
  for (int hidden : {0, 1}) {
    SCOPED_TRACE(hidden ? "hidden" : "locked");
    doc = editortest::fixtureDocument();
    selectBarcode();
    entry().hidden = hidden;
    entry().locked = 1 - hidden;
    const document::LabelObject before = object();
    chooseType(13);
    EXPECT_EQ(object(), before);
    EXPECT_EQ(views.snapshots, 0);
  }
}

TEST_F(TypeSelectionTest, PrintTimeInputTakesTheFixedLength) {
  struct Row {
    int code;
    const char* length;
    bool enabled;
  } rows[] = {{37, "17", false}, {46, "0", true}, {24, "13", false}, {21, "0", true}};
  panel.setChecked(qb::editor::panel::条码_打印输入单选框, true);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    views = editortest::RecordingViews{};
    chooseType(r.code);
    EXPECT_EQ(text(qb::editor::panel::条码_限制长度文字框), r.length);
    EXPECT_EQ(panel.enabled(qb::editor::panel::条码_限制长度文字框), r.enabled);
    EXPECT_EQ(barcode().inputPrompt.maxLength, std::stoi(r.length));
    EXPECT_EQ(views.snapshots, 2) << "the type change and the input length";
  }
}

}  // namespace
}  // namespace qb::barcodeuitest
