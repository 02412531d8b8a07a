// 校对条码的正确性 over a label: each wrong EAN, UPC or ITF-14 check digit
// is offered for correction; what was corrected is drawn and recorded once.
#include "barcode_ui/linear/barcode_check_command.h"

#include <gtest/gtest.h>

#include "editor/panel/panel_names.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/linear_panel_test.h"

namespace qb::barcodeuitest {
namespace {

using platform::MessageAnswer;

// The tests fill the label with barcodes, queue the answers to the expected questions, run the
// command over the whole label and then look at the stored texts, the messages shown and the view
// counters. Answers must be queued before run(), because the scripted dialogs reply while the
// command is working. Redraws and snapshots are counted per run, not per corrected barcode.
class BarcodeCheckCommandTest : public LinearPanelTest {
 protected:
  // The label's barcodes: (symbology, data, prefix, suffix); affixes on when a prefix is given.
  void barcodes(std::initializer_list<std::tuple<int, const char*, const char*, const char*>> list) {
    // Copied before the list is cleared, since clearing destroys the entries; every new barcode
    // starts from this copy.
    const document::LayerEntry model = entry();
    doc.objectList.clear();
    for (const auto& [code, data, prefix, suffix] : list) {
      document::LayerEntry e = model;
      e.object.barcode().symbology = barcode::symbologyOfCode(code);
      e.object.barcode().data = data;
      // A null prefix switches the affixes off, even if a suffix is given.
      e.object.barcode().affixOn = prefix ? 1 : 0;
      e.object.barcode().prefix = prefix ? prefix : "";
      e.object.barcode().suffix = suffix ? suffix : "";
      doc.objectList.push_back(e);
    }
    doc.currentObject = 1;
  }
  // Numbered from 1 like currentObject, hence the n - 1.
  const document::BarcodeSettings& at(int n) const { return doc.objectList[size_t(n - 1)].object.barcode(); }
  void run() { barcode_ui::verifyBarcodesCommand(editor); }

  platform::ScriptedDialogs dialogs;
  // Declared after dialogs, so it is set up later and torn down first, while the dialogs still
  // exist.
  platform::DialogsScope scope{dialogs};
};

TEST_F(BarcodeCheckCommandTest, CorrectionsAreDrawnAndRecordedOnce) {
  barcodes({{24, "4006381333930", nullptr, nullptr},
            {13, "CODE39", nullptr, nullptr},
            {36, "15400141288760", nullptr, nullptr},
            {24, "4006381333931", nullptr, nullptr}});
  // Two answers for four barcodes: the CODE39 text and the EAN that already ends in 1 raise no
  // question.
  dialogs.answerMessage(MessageAnswer::Yes);
  dialogs.answerMessage(MessageAnswer::Yes);
  run();
  EXPECT_EQ(dialogs.messageTexts(),
            (std::vector<QString>{
                QString::fromUtf8("条码“4006381333930”校验码不正确，应该等于1，请问是否修正？"),
                QString::fromUtf8("条码“15400141288760”校验码不正确，应该等于3，请问是否修正？")}));
  EXPECT_EQ(at(1).data, "4006381333931");
  EXPECT_EQ(at(3).data, "15400141288763");
  EXPECT_EQ(text(qb::editor::panel::条码数字编辑框), "4006381333931") << "the current barcode's box follows";
  EXPECT_EQ(views.redraws, 1);
  EXPECT_EQ(views.snapshots, 1);
}

// Twelve digits get the missing 1 appended. With affixes the check runs over the joined text: 40,
// 0638133393 and 0 make 4006381333930, whose last digit lies in the suffix, so the suffix becomes
// 1 while prefix and data stay.
TEST_F(BarcodeCheckCommandTest, AShortTextGetsItsDigitAndAffixesTakeTheirShare) {
  barcodes({{24, "400638133393", nullptr, nullptr},
            {24, "0638133393", "40", "0"},
            {36, "1540014128876", nullptr, nullptr}});
  dialogs.answerMessage(MessageAnswer::Yes);
  dialogs.answerMessage(MessageAnswer::Yes);
  run();
  EXPECT_EQ(dialogs.messages().size(), 2u) << "ITF-14 of 13 digits is passed over";
  EXPECT_EQ(at(1).data, "4006381333931");
  EXPECT_EQ(at(2).prefix, "40");
  EXPECT_EQ(at(2).data, "0638133393");
  EXPECT_EQ(at(2).suffix, "1");
  EXPECT_EQ(views.snapshots, 1);
}

TEST_F(BarcodeCheckCommandTest, NoEndsTheWalkAndKeepsWhatWasCorrected) {
  // All three check digits are wrong; the last should be 2. The third barcode is therefore passed
  // over because of the No, not because it is correct.
  barcodes({{24, "4006381333930", nullptr, nullptr},
            {23, "96385070", nullptr, nullptr},
            {25, "036000291450", nullptr, nullptr}});
  dialogs.answerMessage(MessageAnswer::Yes);
  dialogs.answerMessage(MessageAnswer::No);
  run();
  EXPECT_EQ(dialogs.messages().size(), 2u) << "the third barcode is not asked about";
  EXPECT_EQ(at(1).data, "4006381333931");
  EXPECT_EQ(at(2).data, "96385070");
  EXPECT_EQ(at(3).data, "036000291450");
  EXPECT_EQ(views.redraws, 1) << "the correction made stays visible and can be undone";
  EXPECT_EQ(views.snapshots, 1);
}

TEST_F(BarcodeCheckCommandTest, NothingToCorrectSaysSo) {
  // A valid EAN and a barcode with free text: neither is questioned, so no answer is queued and
  // the closing message is the only one.
  barcodes({{24, "4006381333931", nullptr, nullptr}, {16, "anything", nullptr, nullptr}});
  run();
  // Stops the test on an empty list, where back() would be undefined.
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages().back().text, "没有发现错误！");
  EXPECT_EQ(dialogs.messages().back().icon, platform::MessageIcon::Information);
  EXPECT_EQ(views.redraws, 0);
  EXPECT_EQ(views.snapshots, 0);
}

}  // namespace
}  // namespace qb::barcodeuitest
