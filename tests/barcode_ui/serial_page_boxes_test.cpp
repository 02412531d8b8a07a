// The serial page's code table and threshold, and the print-time prompt, on
// the linear and the two-dimensional page of the designer as the user
// starts it: a code drawn with the mouse, the serial radio clicked, "自定义"
// picked, the boxes typed into key by key and the threshold switch ticked
// with the mouse; what the code then holds, the messages and the undo steps.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <limits>
#include <string>
#include <vector>

#include "app/frame/main_window_names.h"
#include "barcode/symbology_table.h"
#include "document/serial_settings.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/serial_alphabet.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/barcode_window_program.h"

namespace doc = qb::document;
namespace panel = qb::editor::panel;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

using qb::barcode::Symbology;

constexpr int kCustomStyle = int(doc::SerialStyle::Custom);
const char* const kDigitsOnly = "当前条码类型只能采用0～9的字符！";

// The page a code is drawn on and the radios and boxes of its content group.
struct Page {
  const char* label;
  qb::platform::ControlName serialRadio;
  qb::platform::ControlName inputRadio;
  qb::platform::ControlName prompt;
  const qb::editor::SerialNames* serial;
};
const Page kLinear = {"linear", panel::条码_流水号单选框, panel::条码_打印输入单选框,
                      panel::条码_提示说明文字框, &qb::editor::kBarcodeSerialNames};
const Page kCode2D = {"2D", panel::二维码_流水号单选框, panel::二维码_打印输入单选框,
                      panel::二维_条码_提示说明文字框, &qb::editor::kCode2DSerialNames};

class SerialPageBoxesTest : public qb::barcodeuitest::BarcodeWindowProgramTest {
 protected:
  // The code drawn with the mouse, on its serial page with "自定义" picked.
  void drawOnSerialPage(const Page& page, Symbology code) {
    if (&page == &kLinear)
      drawLinearBarcode(code);
    else
      drawCode2D();
    click(page.serialRadio);
    pickItem(control<QComboBox>(page.serial->style), kCustomStyle);
    ASSERT_TRUE(control<QLineEdit>(page.serial->alphabet)->isEnabled());
  }
  const doc::SerialSettings& serial() {
    return last().objectType() == doc::ObjectType::Barcode ? last().barcode().serial : last().code2d().serial;
  }
  // Keys typed into the box after its text is cleared, as a user types them;
  // a character beyond ASCII comes from the input method.
  void typeKeys(qb::platform::ControlName box, const char* text) {
    auto* line = control<QLineEdit>(box);
    retype(line, QString());
    for (const QChar c : u(text)) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(line, QString(c));
      } else {
        QInputMethodEvent composed;
        composed.setCommitString(QString(c));
        QApplication::sendEvent(line, &composed);
      }
    }
    QApplication::processEvents();
  }
  void undo() {
    qb::platform::findControl<QAction>(window(), qb::app::main_window::工具条_撤消)->trigger();
    QApplication::processEvents();
  }
  // The texts of the messages shown since `from`, each with the warning icon.
  std::vector<std::string> warningsSince(std::size_t from) {
    std::vector<std::string> texts;
    const auto& messages = dialogs().messages();
    for (std::size_t i = from; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].icon, qb::platform::MessageIcon::Exclamation) << messages[i].text.toStdString();
      texts.push_back(messages[i].text.toStdString());
    }
    return texts;
  }
};

// Every key stores the table typed so far; a symbology whose serials count
// in digits refuses each key that leaves a character other than 0 to 9 in
// the box, and keeps the table of the last key it took.
TEST_F(SerialPageBoxesTest, CodeTableTakesWhatTheSymbologyCanCount) {
  struct Row {
    int line;
    const Page& page;
    Symbology code;
    const char* typed;
    const char* stored;
    int refusals;
  } const rows[] = {
      {__LINE__, kLinear, Symbology::Ean13, "0123456789AB", "0123456789", 2},
      {__LINE__, kLinear, Symbology::Ean13, "9876543210", "9876543210", 0},
      {__LINE__, kLinear, Symbology::Code39, "0123456789AB", "0123456789AB", 0},
      {__LINE__, kLinear, Symbology::Codabar, "01A", "01", 1},
      {__LINE__, kLinear, Symbology::Code11, "0-9", "0", 2},
      {__LINE__, kLinear, Symbology::Postal, "0123456789A", "0123456789", 1},
      {__LINE__, kLinear, Symbology::Code128B, "ABCDEFGH", "ABCDEFGH", 0},
      // A code counts in any table.
      {__LINE__, kCode2D, Symbology::QrCode, "0123456789AB", "0123456789AB", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    drawOnSerialPage(r.page, r.code);
    const std::size_t shown = dialogs().messages().size();
    typeKeys(r.page.serial->alphabet, r.typed);
    EXPECT_EQ(serial().style, kCustomStyle);
    EXPECT_EQ(serial().alphabet, r.stored);
    EXPECT_EQ(warningsSince(shown), std::vector<std::string>(std::size_t(r.refusals), kDigitsOnly));
    // A blank table is no table: the box keeps the focus and the code its table.
    typeKeys(r.page.serial->alphabet, "  ");
    EXPECT_EQ(serial().alphabet, r.stored);
    EXPECT_TRUE(control<QLineEdit>(r.page.serial->alphabet)->hasFocus());
  }
}

// The switch enables the box and stores the number it shows; a typed number
// is truncated toward zero, full-width digits count, one past the counter's
// range is its largest; a key that leaves the number as it was takes no
// undo step.
TEST_F(SerialPageBoxesTest, ThresholdSwitchAndBox) {
  struct Typed {
    const char* keys;
    int stored;
  } const typed[] = {
      {"12.9", 12}, {"-3.7", -3}, {"１５", 15}, {"abc", 0}, {"4294967297", std::numeric_limits<int>::max()}};
  for (const Page* page : {&kLinear, &kCode2D}) {
    SCOPED_TRACE(page->label);
    drawOnSerialPage(*page, Symbology::Ean13);
    const qb::editor::SerialNames& s = *page->serial;
    auto* box = control<QLineEdit>(s.threshold);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->text(), u("2"));
    tick(s.thresholdOn);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(serial().thresholdOn, 1);
    EXPECT_EQ(serial().threshold, 2);
    for (const Typed& t : typed) {
      SCOPED_TRACE(t.keys);
      typeKeys(s.threshold, t.keys);
      EXPECT_EQ(serial().threshold, t.stored);
    }
    // "12", "12." and "12.9" are one step: undone, the threshold is that of "1".
    typeKeys(s.threshold, "12.9");
    undo();
    EXPECT_EQ(serial().threshold, 1);
    // Switched off, the box keeps its number and the code the box's number.
    typeKeys(s.threshold, "25");
    QTest::mouseClick(control<QCheckBox>(s.thresholdOn), Qt::LeftButton, {},
                      QPoint(8, control<QCheckBox>(s.thresholdOn)->height() / 2));
    QApplication::processEvents();
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(serial().thresholdOn, 0);
    EXPECT_EQ(serial().threshold, 25);
  }
}

TEST_F(SerialPageBoxesTest, PromptTypedForPrintTimeInput) {
  for (const Page* page : {&kLinear, &kCode2D}) {
    SCOPED_TRACE(page->label);
    if (page == &kLinear)
      drawLinearBarcode(Symbology::Code128B);
    else
      drawCode2D();
    click(page->inputRadio);
    auto prompt = [this, page] {
      return page == &kLinear ? last().barcode().inputPrompt.prompt : last().code2d().inputPrompt.prompt;
    };
    typeKeys(page->prompt, "LOT");
    EXPECT_EQ(prompt(), "LOT");
    // Each key is a step of its own.
    undo();
    EXPECT_EQ(prompt(), "LO");
  }
}

}  // namespace
