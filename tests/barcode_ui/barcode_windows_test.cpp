// The windows of the barcode pages on the designer as the user starts it:
// a barcode drawn on the new label, each window opened from its button,
// what OK stores and how many undo steps it leaves, what 取消 and closing
// leave alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/barcode_window_program.h"

namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kEan13 = 24;
constexpr int kCode128Auto = 33;
constexpr int kItf14 = 36;
constexpr int kQrCode = 101;
constexpr int kMaxiCode = 103;
constexpr int kGs1DataMatrix = 111;

class BarcodeWindowsTest : public qb::barcodeuitest::BarcodeWindowProgramTest {
 protected:
  // The barcode of a row: a symbology of the linear page's list, 0 a QR
  // Code, 100 and over one of the two-dimensional page's.
  void draw(int code) {
    if (code > 0 && code < 100) {
      drawLinearBarcode(code);
      return;
    }
    drawCode2D();
    pick("二维_条码类型组合框", code ? code : kQrCode);
  }

 public:
  // Replaces the text of a multi-line box from the keyboard.
  static void retypeText(QTextEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  // Picks the control symbol whose item starts with `name` and clicks 插入.
  static void insertSymbol(QDialog& w, const char* list, const char* insert, const char* name) {
    auto* symbols = in<QComboBox>(w, list);
    ASSERT_NE(symbols, nullptr);
    const int item = itemStarting(symbols, u(name));
    ASSERT_GE(item, 0) << name;
    pickItem(symbols, item);
    clickIn(w, insert);
  }
};

// One row per window: what the barcode is, and a change made in the window.
struct WindowRow {
  int line;
  int code;            // as BarcodeWindowsTest::draw takes it
  const char* ticked;  // the page's check box the button needs, or nullptr
  const char* button;
  const char* title;
  std::function<void(QDialog&)> change;
  // What the window sets, in a form to compare.
  std::function<std::string(const doc::LabelObject&)> sets;
};

std::string text(const doc::BarcodeSettings& b) { return b.data + "|" + b.prefix + "|" + b.suffix; }

std::vector<WindowRow> windowRows() {
  using T = BarcodeWindowsTest;
  using O = const doc::LabelObject&;
  return {
      {__LINE__, kCode128Auto, nullptr, "辅助输入按钮", "条码字符辅助输入",
       [](QDialog& w) { T::retype(T::in<QLineEdit>(w, "条码数字辅助"), u("QB42")); },
       [](O o) { return text(o.barcode); }},
      {__LINE__, kCode128Auto, nullptr, "一维码控制符号按钮", "一维码控制符号输入",
       [](QDialog& w) { T::insertSymbol(w, "一维码_控制符号组合框", "一维条码_插入控制符号按钮", "GS"); },
       [](O o) { return text(o.barcode); }},
      {__LINE__, kCode128Auto, nullptr, "Mil高级设置按钮", "条码高级设置",
       [](QDialog& w) {
         T::clickIn(w, "单选框2");
         T::retype(T::in<QLineEdit>(w, "条编辑框"), u("3"));
       },
       [](O o) { return std::to_string(o.barcode.barAdjustment); }},
      {__LINE__, kCode128Auto, "条码_是否附加字符选择框", "条码_是否附加字符按钮", "附加字符设置",
       [](QDialog& w) { T::retype(T::in<QLineEdit>(w, "首部文字框"), u("X-")); },
       [](O o) { return text(o.barcode); }},
      {__LINE__, kItf14, "条码_显示支承条选择框", "条码_支承条设置按钮", "支承条设置",
       [](QDialog& w) { T::pickItem(T::in<QComboBox>(w, "组合框1"), 2); },
       [](O o) { return std::to_string(o.barcode.bearerBars.kind); }},
      {__LINE__, kEan13, "条码附加码选择框", "条码附加码设置按钮", "附加码设置窗口",
       [](QDialog& w) { T::pickItem(T::in<QComboBox>(w, "样式组合框"), 1); },
       [](O o) { return std::to_string(o.barcode.options.eanUpc.addOnLength) + "|" + o.barcode.data; }},
      {__LINE__, 0, nullptr, "二维码控制符号按钮", "二维码控制符号输入",
       [](QDialog& w) { T::insertSymbol(w, "二维码_控制符号组合框", "二维条码_插入控制符号按钮", "CR"); },
       [](O o) { return o.code2d.data; }},
      {__LINE__, kQrCode, nullptr, "二维码辅助输入按钮", "二维码辅助输入",
       [](QDialog& w) { T::retypeText(T::in<QTextEdit>(w, "TXT编辑框"), u("QB 2D")); },
       [](O o) { return o.code2d.data; }},
      {__LINE__, kMaxiCode, nullptr, "二维条码_MaxiCode向导按钮", "MaxiCode属性设置",
       [](QDialog& w) { T::retype(T::in<QLineEdit>(w, "包裹号编辑框"), u("1")); },
       [](O o) { return o.code2d.data + "|" + o.code2d.maxiCode.message2; }},
      {__LINE__, kGs1DataMatrix, nullptr, "二维码辅助输入按钮", "GS1应用标识符设置",
       [](QDialog& w) { T::retype(T::in<QLineEdit>(w, "条码数字1"), u("09501101530003")); },
       [](O o) { return o.code2d.data + "|" + o.code2d.gs1Layout; }},
      {__LINE__, kQrCode, "QR_彩码选择框", "QR_彩码设置按钮", "多彩二维码设置",
       [](QDialog& w) { T::clickIn(w, "单选框3"); },
       [](O o) { return o.code2d.multiColour.range; }},
      // The text window shows each change on the label at once; every way
      // out but OK takes it back.
      {__LINE__, kQrCode, "二维条码_显示字符选择框", "二维码字体属性按钮", "二维码字符设置",
       [](QDialog& w) {
         auto* position = T::in<QComboBox>(w, "字符位置组合框");
         T::pickItem(position, (position->currentIndex() + 1) % position->count());
       },
       [](O o) { return std::to_string(o.code2d.textSettings.position); }},
  };
}

// Every button of the pages that opens a window of this group brings up
// its window over a barcode drawn on the new label.
TEST_F(BarcodeWindowsTest, EachButtonOpensItsWindow) {
  struct Row {
    int line;
    int code;             // the barcode drawn, as BarcodeWindowsTest::draw takes it
    const char* ticked;   // the check box the button waits for, or nullptr
    const char* button;
    const char* title;
    const char* shot;
  } rows[] = {
      {__LINE__, kCode128Auto, nullptr, "辅助输入按钮", "条码字符辅助输入", "char_input_code128"},
      {__LINE__, kCode128Auto, nullptr, "一维码控制符号按钮", "一维码控制符号输入", "linear_control_symbols"},
      {__LINE__, kCode128Auto, nullptr, "Mil高级设置按钮", "条码高级设置", "advanced_placement"},
      {__LINE__, kCode128Auto, "条码_是否附加字符选择框", "条码_是否附加字符按钮", "附加字符设置", "affixes"},
      {__LINE__, kItf14, "条码_显示支承条选择框", "条码_支承条设置按钮", "支承条设置", "bearer_bars"},
      {__LINE__, kEan13, "条码附加码选择框", "条码附加码设置按钮", "附加码设置窗口", "add_on"},
      {__LINE__, kEan13, nullptr, "辅助输入按钮", "条码字符辅助输入", "char_input_ean13"},
      {__LINE__, 0, nullptr, "二维码控制符号按钮", "二维码控制符号输入", "code2d_control_symbols"},
      {__LINE__, kQrCode, nullptr, "二维码辅助输入按钮", "二维码辅助输入", "code2d_assistant"},
      {__LINE__, kMaxiCode, nullptr, "二维码辅助输入按钮", "MaxiCode属性设置", "maxicode"},
      {__LINE__, kMaxiCode, nullptr, "二维条码_MaxiCode向导按钮", "MaxiCode属性设置", "maxicode_wizard_button"},
      {__LINE__, kGs1DataMatrix, nullptr, "二维码辅助输入按钮", "GS1应用标识符设置", "gs1_code2d"},
      {__LINE__, kQrCode, "二维条码_显示字符选择框", "二维码字体属性按钮", "二维码字符设置", "code2d_text"},
      {__LINE__, kQrCode, "QR_彩码选择框", "QR_彩码设置按钮", "多彩二维码设置", "qr_colour_code"},
      {__LINE__, kQrCode, nullptr, "二维码_特殊处理", "数据特殊处理", "code2d_data_processing"},
      {__LINE__, kQrCode, "二维条码_是否附加字符选择框", "二维条码_是否附加字符按钮", "附加字符设置", "code2d_affixes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    draw(r.code);
    if (r.ticked) tick(r.ticked);
    const doc::LabelObject before = last();
    const int steps = snapshots();
    const bool shown = answerButton(r.button, r.title, [&](QDialog& w) {
      shoot(w, r.shot);
      clickIn(w, "取消");
    });
    EXPECT_TRUE(shown) << r.button;
    EXPECT_EQ(last(), before) << "取消 leaves the object as it was";
    EXPECT_EQ(snapshots(), steps);
  }
}

// OK without a change leaves no undo step; a change is one step; 取消,
// Escape and closing the window leave the object as it was.
TEST_F(BarcodeWindowsTest, OkChangesTheObjectInOneStepAndTheOtherWaysOutLeaveItAlone) {
  for (const WindowRow& r : windowRows()) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    // A fresh history for each row: the history keeps only its last steps.
    restart();
    draw(r.code);
    if (r.ticked) tick(r.ticked);
    const doc::LabelObject before = last();
    const int steps = snapshots();
    EXPECT_TRUE(answerButton(r.button, r.title, [](QDialog& w) { clickIn(w, "确认"); }));
    EXPECT_EQ(last(), before) << "OK without a change";
    EXPECT_EQ(snapshots(), steps);

    struct Way {
      const char* name;
      std::function<void(QDialog&)> leave;
    } ways[] = {
        {"取消", [](QDialog& w) { clickIn(w, "取消"); }},
        {"Escape", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"closed", [](QDialog& w) { w.close(); }},
    };
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      EXPECT_TRUE(answerButton(r.button, r.title, [&](QDialog& w) {
        r.change(w);
        way.leave(w);
      }));
      EXPECT_EQ(last(), before);
      EXPECT_EQ(snapshots(), steps);
    }

    EXPECT_TRUE(answerButton(r.button, r.title, [&](QDialog& w) {
      r.change(w);
      clickIn(w, "确认");
    }));
    EXPECT_NE(r.sets(last()), r.sets(before)) << "OK after a change";
    EXPECT_EQ(snapshots(), steps + 1);
    // One undo takes the whole change back, one redo brings it again.
    const std::string changed = r.sets(last());
    window().findChild<QAction*>(u("工具条_撤消"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(r.sets(last()), r.sets(before));
    window().findChild<QAction*>(u("工具条_重做"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(r.sets(last()), changed);
  }
}

}  // namespace
