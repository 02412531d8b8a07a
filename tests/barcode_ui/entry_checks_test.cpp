// The data box's commit: the symbology's rules on what was typed, the zero
// of Code 128 C, the stored data, and the offer to correct a wrong check
// digit, affixes included.
#include <gtest/gtest.h>

#include "editor/panel/panel_names.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/linear_panel_test.h"

namespace qb::barcodeuitest {
namespace {

using platform::MessageAnswer;
using platform::MessageIcon;

class EntryChecksTest : public LinearPanelTest {
 protected:
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
};

struct CommitRow {
  int line;
  int code;
  const char* prefix;  // nullptr: affixes off
  const char* suffix;
  const char* typed;
  const char* stored;   // nullptr: refused
  const char* message;  // the refusal
  MessageIcon icon;
};

constexpr MessageIcon kWarn = MessageIcon::Exclamation;
constexpr MessageIcon kNone = MessageIcon::None;

const CommitRow kCommits[] = {
    {__LINE__, 17, nullptr, nullptr, "97531", "097531", nullptr, kNone},
    {__LINE__, 17, "1", "2", "97531", "097531", nullptr, kNone},
    {__LINE__, 17, nullptr, nullptr, "9753", "9753", nullptr, kNone},
    {__LINE__, 22, nullptr, nullptr, "A9753", nullptr, "终止符号无效，应是A、B、C、D组合", kWarn},
    {__LINE__, 22, nullptr, nullptr, "9753B", nullptr, "起始符号无效，应是A、B、C、D组合", kWarn},
    {__LINE__, 22, nullptr, nullptr, "a9753b", nullptr, "起始符号无效，应是A、B、C、D组合", kWarn},
    {__LINE__, 22, nullptr, nullptr, "C9753D", "C9753D", nullptr, kNone},
    {__LINE__, 22, "A", "B", "9753", "9753", nullptr, kNone},
    {__LINE__, 46, nullptr, nullptr, "97-53", "97-53", nullptr, kNone},
    {__LINE__, 46, nullptr, nullptr, "97 53", nullptr, "条码字符是 0~9,-", kWarn},
    {__LINE__, 21, nullptr, nullptr, "ABCDE", "ABCDE", nullptr, kNone},
    {__LINE__, 21, nullptr, nullptr, "123456789", "123456789", nullptr, kNone},
    {__LINE__, 21, "12", "3", "12345678", "12345678", nullptr, kNone},
    {__LINE__, 21, nullptr, nullptr, "1234567", nullptr, "条码长度应该是 5,9,11", kWarn},
    {__LINE__, 36, nullptr, nullptr, "1540014128876", "1540014128876", nullptr, kNone},
    {__LINE__, 39, nullptr, nullptr, "154001412887", nullptr, "条码长度应该是 13,14", kWarn},
    {__LINE__, 38, nullptr, nullptr, "09501101530001", nullptr, "条码长度应该是 13", kWarn},
    {__LINE__, 40, "09", nullptr, "50110153000", "50110153000", nullptr, kNone},
    {__LINE__, 37, nullptr, nullptr, "0950110153000003", nullptr, "条码长度应该是 17", kWarn},
    {__LINE__, 45, "SA", "11", "1234567", nullptr, "条码长度应该是 8", kWarn},
    {__LINE__, 35, nullptr, nullptr, "12345678901234567890", "2112345678901234567890", nullptr, kNone},
    {__LINE__, 44, nullptr, nullptr, "12345678901234567890", "12345678901234567890", nullptr, kNone},
    {__LINE__, 44, nullptr, nullptr, "1234567890123456789", nullptr, "条码长度应该是 20", kWarn},
    {__LINE__, 24, nullptr, nullptr, "690123456789", nullptr, "条码数目错误！应该是 13 个条码数字！",
     MessageIcon::Stop},
    {__LINE__, 24, "69", "2", "0123456789", "0123456789", nullptr, kNone},
    {__LINE__, 13, nullptr, nullptr, "ANY LENGTH AT ALL", "ANY LENGTH AT ALL", nullptr, kNone},
    {__LINE__, 16, nullptr, nullptr, "x", "x", nullptr, kNone},
};

TEST_F(EntryChecksTest, EachSymbologysRuleDecidesWhatIsStored) {
  for (const CommitRow& r : kCommits) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    doc = editortest::fixtureDocument();
    selectBarcode();
    barcode().options.eanUpc.addOnOn = 0;
    chooseType(r.code);
    barcode().affixOn = r.prefix ? 1 : 0;
    barcode().prefix = r.prefix ? r.prefix : "";
    barcode().suffix = r.suffix ? r.suffix : "";
    views = editortest::RecordingViews{};
    const document::LabelObject before = object();
    const size_t shown = dialogs.messages().size();
    commit(r.typed);
    if (!r.stored) {
      ASSERT_EQ(dialogs.messages().size(), shown + 1);
      EXPECT_EQ(dialogs.messages().back().text, QString::fromUtf8(r.message));
      EXPECT_EQ(dialogs.messages().back().icon, r.icon);
      EXPECT_EQ(dialogs.messages().back().title, "Quilbar:");
      EXPECT_EQ(object(), before);
      EXPECT_EQ(text(qb::editor::panel::条码数字编辑框), QString::fromUtf8(r.typed))
          << "the box keeps what was typed";
      EXPECT_EQ(views.snapshots, 0);
      continue;
    }
    EXPECT_EQ(dialogs.messages().size(), shown);
    EXPECT_EQ(barcode().data, r.stored);
    EXPECT_EQ(views.redraws, 1);
    EXPECT_EQ(views.snapshots, 1);
    EXPECT_EQ(views.sizeReadouts, 1);
  }
}

TEST_F(EntryChecksTest, AnEanWithAnAddOnTakesTheAddOnsDigits) {
  struct Row {
    int addOnLength;
    const char* typed;
  } rows[] = {{0, "690123456789212"}, {1, "690123456789212345"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    doc = editortest::fixtureDocument();
    selectBarcode();
    chooseType(24);
    barcode().options.eanUpc.addOnLength = r.addOnLength;
    // A choice from the list starts without add-on; ticking it lengthens the box.
    panel.setChecked(qb::editor::panel::条码附加码选择框, true);
    events.clicked(qb::editor::panel::条码附加码选择框);
    commit(r.typed);
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messageTexts().front().toStdString();
    EXPECT_EQ(barcode().data, r.typed);
  }
}

TEST_F(EntryChecksTest, AWrongCheckDigitIsCorrectedWhereItStands) {
  struct Row {
    int line;
    int code;
    const char* prefix;
    const char* suffix;
    const char* typed;
    MessageAnswer answer;
    const char* question;  // nullptr: nothing asked
    const char* data;
    const char* newSuffix;
  } rows[] = {
      {__LINE__, 24, nullptr, nullptr, "4006381333930", MessageAnswer::Yes,
       "条码“4006381333930”校验码不正确，应该等于1，请问是否修正？", "4006381333931", ""},
      {__LINE__, 24, nullptr, nullptr, "4006381333930", MessageAnswer::No,
       "条码“4006381333930”校验码不正确，应该等于1，请问是否修正？", "4006381333930", ""},
      {__LINE__, 24, "40", "0", "0638133393", MessageAnswer::Yes,
       "条码“4006381333930”校验码不正确，应该等于1，请问是否修正？", "0638133393", "1"},
      {__LINE__, 24, "40", "1", "0638133393", MessageAnswer::Yes, nullptr, "0638133393", "1"},
      {__LINE__, 36, nullptr, nullptr, "15400141288760", MessageAnswer::Yes,
       "条码“15400141288760”校验码不正确，应该等于3，请问是否修正？", "15400141288763", ""},
      {__LINE__, 36, nullptr, nullptr, "1540014128876", MessageAnswer::Yes, nullptr, "1540014128876", ""},
      {__LINE__, 23, nullptr, nullptr, "96385070", MessageAnswer::Yes,
       "条码“96385070”校验码不正确，应该等于4，请问是否修正？", "96385074", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    doc = editortest::fixtureDocument();
    barcode().options.eanUpc.addOnOn = 0;
    selectBarcode();
    chooseType(r.code);
    barcode().affixOn = r.prefix ? 1 : 0;
    barcode().prefix = r.prefix ? r.prefix : "";
    barcode().suffix = r.suffix ? r.suffix : "";
    views = editortest::RecordingViews{};
    if (r.question) dialogs.answerMessage(r.answer);
    const size_t shown = dialogs.messages().size();
    commit(r.typed);
    ASSERT_EQ(dialogs.messages().size(), shown + (r.question ? 1 : 0));
    if (r.question) {
      EXPECT_EQ(dialogs.messages().back().text, QString::fromUtf8(r.question));
      EXPECT_EQ(dialogs.messages().back().buttons, platform::MessageButtons::YesNo);
    }
    EXPECT_EQ(barcode().data, r.data);
    EXPECT_EQ(barcode().suffix, r.newSuffix);
    EXPECT_EQ(text(qb::editor::panel::条码数字编辑框), QString::fromUtf8(r.data));
    EXPECT_EQ(views.redraws, 1);
    EXPECT_EQ(views.snapshots, 1);
  }
}

TEST_F(EntryChecksTest, OnlyEnterWithABarcodeCurrentCommits) {
  const document::LabelObject before = object();
  panel.setText(qb::editor::panel::条码数字编辑框, "123");
  events.textChanged(qb::editor::panel::条码数字编辑框);
  EXPECT_EQ(object(), before) << "typing changes nothing";
  doc.currentObject = 0;
  events.enterKey(qb::editor::panel::条码数字编辑框);
  EXPECT_EQ(views.snapshots, 0);
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace qb::barcodeuitest
