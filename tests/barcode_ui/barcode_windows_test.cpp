// The windows of the barcode pages on the designer as the user starts it:
// a barcode drawn on the new label, each window opened from its button,
// what OK stores and how many undo steps it leaves, what 取消 and closing
// leave alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/main_window_names.h"
#include "app/print_windows/images_window_names.h"
#include "app/print_windows/page_number_window_names.h"
#include "app/print_windows/page_range_window_names.h"
#include "barcode/symbology_table.h"
#include "barcode_ui/windows/add_on_window_names.h"
#include "barcode_ui/windows/advanced_placement_window_names.h"
#include "barcode_ui/windows/barcode_input_window_names.h"
#include "barcode_ui/windows/bearer_bar_window_names.h"
#include "barcode_ui/windows/code_2d_assistant_window_names.h"
#include "barcode_ui/windows/code_2d_text_window_names.h"
#include "barcode_ui/windows/gs1_row_controls.h"
#include "barcode_ui/windows/gs1_row_names.h"
#include "barcode_ui/windows/linear_control_symbol_window_names.h"
#include "barcode_ui/windows/maxicode_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/barcode_window_program.h"

namespace doc = qb::document;
namespace barcode = qb::barcode;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr auto kEan13 = barcode::Symbology::Ean13;
constexpr auto kCode128Auto = barcode::Symbology::Code128Auto;
constexpr auto kItf14 = barcode::Symbology::Itf14;
constexpr auto kGs1DataMatrix = barcode::Symbology::Gs1DataMatrix;

class BarcodeWindowsTest : public qb::barcodeuitest::BarcodeWindowProgramTest {
 protected:
  // The barcode of a row drawn: a symbology of the linear page's list, 0 a
  // QR Code, 100 and over one of the two-dimensional page's; and the page's
  // check box `ticked` (when not null) ticked.
  void drawWithSwitch(barcode::Symbology code, qb::platform::ControlName ticked) {
    if (barcode::isLinearCode(code)) {
      drawLinearBarcode(code);
    } else {
      drawCode2D();
      pick(qb::editor::panel::二维_条码类型组合框,
           code == barcode::Symbology{} ? barcode::Symbology::QrCode : code);
    }
    if (!ticked.empty()) tick(ticked);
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
  static void insertSymbol(QDialog& w, qb::platform::ControlName list, qb::platform::ControlName insert,
                           const char* name) {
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
  barcode::Symbology code;           // as BarcodeWindowsTest::drawWithSwitch takes it
  qb::platform::ControlName ticked;  // the page's check box the button needs, or none
  qb::platform::ControlName button;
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
      {__LINE__,
       kCode128Auto,
       {},
       qb::editor::panel::辅助输入按钮,
       "条码字符辅助输入",
       [](QDialog& w) {
         T::retype(T::in<QLineEdit>(w, qb::barcode_ui::barcode_input_window::条码数字辅助), u("QB42"));
       },
       [](O o) { return text(o.barcode()); }},
      {__LINE__,
       kCode128Auto,
       {},
       qb::editor::panel::一维码控制符号按钮,
       "一维码控制符号输入",
       [](QDialog& w) {
         T::insertSymbol(w, qb::barcode_ui::linear_control_symbol_window::一维码_控制符号组合框,
                         qb::barcode_ui::linear_control_symbol_window::一维条码_插入控制符号按钮, "GS");
       },
       [](O o) { return text(o.barcode()); }},
      {__LINE__,
       kCode128Auto,
       {},
       qb::editor::panel::Mil高级设置按钮,
       "条码高级设置",
       [](QDialog& w) {
         T::clickIn(w, qb::barcode_ui::code_2d_assistant_window::单选框2);
         T::retype(T::in<QLineEdit>(w, qb::barcode_ui::advanced_placement_window::条编辑框), u("3"));
       },
       [](O o) { return std::to_string(o.barcode().barAdjustment); }},
      {__LINE__, kCode128Auto, qb::editor::panel::条码_是否附加字符选择框,
       qb::editor::panel::条码_是否附加字符按钮, "附加字符设置",
       [](QDialog& w) { T::retype(T::in<QLineEdit>(w, qb::app::page_number_window::首部文字框), u("X-")); },
       [](O o) { return text(o.barcode()); }},
      {__LINE__, kItf14, qb::editor::panel::条码_显示支承条选择框, qb::editor::panel::条码_支承条设置按钮,
       "支承条设置",
       [](QDialog& w) { T::pickItem(T::in<QComboBox>(w, qb::barcode_ui::bearer_bar_window::组合框1), 2); },
       [](O o) { return std::to_string(o.barcode().bearerBars.kind); }},
      {__LINE__, kEan13, qb::editor::panel::条码附加码选择框, qb::editor::panel::条码附加码设置按钮,
       "附加码设置窗口",
       [](QDialog& w) { T::pickItem(T::in<QComboBox>(w, qb::barcode_ui::add_on_window::样式组合框), 1); },
       [](O o) { return std::to_string(o.barcode().options.eanUpc.addOnLength) + "|" + o.barcode().data; }},
      {__LINE__,
       barcode::Symbology{},
       {},
       qb::editor::panel::二维码控制符号按钮,
       "二维码控制符号输入",
       [](QDialog& w) {
         T::insertSymbol(w, qb::barcode_ui::code_2d_assistant_window::二维码_控制符号组合框,
                         qb::barcode_ui::code_2d_assistant_window::二维条码_插入控制符号按钮, "CR");
       },
       [](O o) { return o.code2d().data; }},
      {__LINE__,
       barcode::Symbology::QrCode,
       {},
       qb::editor::panel::二维码辅助输入按钮,
       "二维码辅助输入",
       [](QDialog& w) {
         T::retypeText(T::in<QTextEdit>(w, qb::barcode_ui::code_2d_assistant_window::TXT编辑框), u("QB 2D"));
       },
       [](O o) { return o.code2d().data; }},
      {__LINE__,
       barcode::Symbology::MaxiCode,
       {},
       qb::editor::panel::二维条码_MaxiCode向导按钮,
       "MaxiCode属性设置",
       [](QDialog& w) {
         T::retype(T::in<QLineEdit>(w, qb::barcode_ui::maxicode_window::包裹号编辑框), u("1"));
       },
       [](O o) { return o.code2d().data + "|" + o.code2d().maxiCode.message2; }},
      {__LINE__,
       kGs1DataMatrix,
       {},
       qb::editor::panel::二维码辅助输入按钮,
       "GS1应用标识符设置",
       [](QDialog& w) {
         T::retype(T::in<QLineEdit>(w, qb::barcode_ui::gs1_rows::条码数字1), u("09501101530003"));
       },
       [](O o) { return o.code2d().data + "|" + o.code2d().gs1Layout; }},
      {__LINE__, barcode::Symbology::QrCode, qb::editor::panel::QR_彩码选择框,
       qb::editor::panel::QR_彩码设置按钮, "多彩二维码设置",
       [](QDialog& w) { T::clickIn(w, qb::barcode_ui::code_2d_assistant_window::单选框3); },
       [](O o) { return o.code2d().multiColour.range; }},
      // The text window shows each change on the label at once; every way
      // out but OK takes it back.
      {__LINE__, barcode::Symbology::QrCode, qb::editor::panel::二维条码_显示字符选择框,
       qb::editor::panel::二维码字体属性按钮, "二维码字符设置",
       [](QDialog& w) {
         auto* position = T::in<QComboBox>(w, qb::barcode_ui::code_2d_text_window::字符位置组合框);
         T::pickItem(position, (position->currentIndex() + 1) % position->count());
       },
       [](O o) { return std::to_string(o.code2d().textSettings.position); }},
  };
}

// Every button of the pages that opens a window of this group brings up
// its window over a barcode drawn on the new label.
TEST_F(BarcodeWindowsTest, EachButtonOpensItsWindow) {
  struct Row {
    int line;
    barcode::Symbology code;           // the barcode drawn, as BarcodeWindowsTest::drawWithSwitch takes it
    qb::platform::ControlName ticked;  // the check box the button waits for, or none
    qb::platform::ControlName button;
    const char* title;
    const char* shot;
  } rows[] = {
      {__LINE__, kCode128Auto, {}, qb::editor::panel::辅助输入按钮, "条码字符辅助输入", "char_input_code128"},
      {__LINE__,
       kCode128Auto,
       {},
       qb::editor::panel::一维码控制符号按钮,
       "一维码控制符号输入",
       "linear_control_symbols"},
      {__LINE__, kCode128Auto, {}, qb::editor::panel::Mil高级设置按钮, "条码高级设置", "advanced_placement"},
      {__LINE__, kCode128Auto, qb::editor::panel::条码_是否附加字符选择框,
       qb::editor::panel::条码_是否附加字符按钮, "附加字符设置", "affixes"},
      {__LINE__, kItf14, qb::editor::panel::条码_显示支承条选择框, qb::editor::panel::条码_支承条设置按钮,
       "支承条设置", "bearer_bars"},
      {__LINE__, kEan13, qb::editor::panel::条码附加码选择框, qb::editor::panel::条码附加码设置按钮,
       "附加码设置窗口", "add_on"},
      {__LINE__, kEan13, {}, qb::editor::panel::辅助输入按钮, "条码字符辅助输入", "char_input_ean13"},
      {__LINE__, kCode128Auto, qb::editor::panel::条码_是否分段效果选择框,
       qb::editor::panel::条码_是否分段效果按钮, "字符分段设置", "grouping"},
      {__LINE__, kCode128Auto, qb::editor::panel::一维_彩码选择框, qb::editor::panel::一维_彩码设置按钮,
       "多彩字符设置", "multicolour"},
      {__LINE__, kCode128Auto, {}, qb::editor::panel::一维码_特殊处理, "数据特殊处理", "data_processing"},
      {__LINE__,
       barcode::Symbology{},
       {},
       qb::editor::panel::二维码控制符号按钮,
       "二维码控制符号输入",
       "code2d_control_symbols"},
      {__LINE__,
       barcode::Symbology::QrCode,
       {},
       qb::editor::panel::二维码辅助输入按钮,
       "二维码辅助输入",
       "code2d_assistant"},
      {__LINE__,
       barcode::Symbology::MaxiCode,
       {},
       qb::editor::panel::二维码辅助输入按钮,
       "MaxiCode属性设置",
       "maxicode"},
      {__LINE__,
       barcode::Symbology::MaxiCode,
       {},
       qb::editor::panel::二维条码_MaxiCode向导按钮,
       "MaxiCode属性设置",
       "maxicode_wizard_button"},
      {__LINE__,
       kGs1DataMatrix,
       {},
       qb::editor::panel::二维码辅助输入按钮,
       "GS1应用标识符设置",
       "gs1_code2d"},
      {__LINE__, barcode::Symbology::QrCode, qb::editor::panel::二维条码_显示字符选择框,
       qb::editor::panel::二维码字体属性按钮, "二维码字符设置", "code2d_text"},
      {__LINE__, barcode::Symbology::QrCode, qb::editor::panel::QR_彩码选择框,
       qb::editor::panel::QR_彩码设置按钮, "多彩二维码设置", "qr_colour_code"},
      {__LINE__,
       barcode::Symbology::QrCode,
       {},
       qb::editor::panel::二维码_特殊处理,
       "数据特殊处理",
       "code2d_data_processing"},
      {__LINE__, barcode::Symbology::QrCode, qb::editor::panel::二维条码_是否附加字符选择框,
       qb::editor::panel::二维条码_是否附加字符按钮, "附加字符设置", "code2d_affixes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    drawWithSwitch(r.code, r.ticked);
    const doc::LabelObject before = last();
    const int steps = snapshots();
    const bool shown = answerButton(r.button, r.title, [&](QDialog& w) {
      shoot(w, r.shot);
      clickIn(w, qb::editor::combined_data_window::取消);
    });
    EXPECT_TRUE(shown) << r.button;
    EXPECT_EQ(last(), before) << "取消 leaves the object as it was";
    EXPECT_EQ(snapshots(), steps);
  }
}

constexpr auto kGs1Rows = barcode::Symbology::Gs1128Multi;

// The character input window's GS1 rows: an identifier picked from the
// row's list, its data typed beside it.
void chooseAi(QDialog& w, int row, const char* ai) {
  auto* list = BarcodeWindowsTest::in<QComboBox>(w, qb::barcode_ui::gs1AiListName(row));
  ASSERT_NE(list, nullptr);
  const int item = BarcodeWindowsTest::itemStarting(list, u(ai));
  ASSERT_GE(item, 1) << ai;
  BarcodeWindowsTest::pickItem(list, item);
}
QLineEdit* rowBox(QDialog& w, int row) {
  return BarcodeWindowsTest::in<QLineEdit>(w, qb::barcode_ui::gs1DataBoxName(row));
}
void typeRow(QDialog& w, int row, const char* text) { BarcodeWindowsTest::retype(rowBox(w, row), u(text)); }
// GS1-128 with several identifiers picked, its rows a shipment's GTIN,
// expiry date and batch.
void fillShipmentRows(QDialog& w) {
  auto* types = BarcodeWindowsTest::in<QComboBox>(w, qb::barcode_ui::barcode_input_window::类型组合框辅助);
  BarcodeWindowsTest::pickItem(types, types->findData(qb::barcode::storedCode(kGs1Rows)));
  chooseAi(w, 1, "01");
  typeRow(w, 1, "0950110153000");
  chooseAi(w, 2, "17");
  typeRow(w, 2, "261231");
  chooseAi(w, 3, "10");
  typeRow(w, 3, "ABC123");
}

// GS1-128 with several identifiers typed as rows: a row with data and no
// identifier, and a value of the wrong length, are refused with a message
// and the focus where the fault is, the barcode untouched; the rows that
// pass make the data and its layout in one undo step, and the window shows
// them again as rows.
TEST_F(BarcodeWindowsTest, Gs1RowsComposeTheDataAndRefuseWhatCannotBeRead) {
  const int index = drawLinearBarcode(kCode128Auto);
  const doc::LabelObject drawn = object(index);
  const int steps = snapshots();
  // The focus after each refusal.
  QWidget* focus = nullptr;
  auto okRefused = [&](QDialog& w) {
    const size_t shown = dialogs().messages().size();
    clickIn(w, qb::barcode_ui::barcode_input_window::确认);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "a refusal keeps the window open";
    EXPECT_EQ(object(index), drawn);
    EXPECT_EQ(dialogs().messages().size(), shown + 1);
    focus = w.focusWidget();
  };
  ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
    auto* types = in<QComboBox>(w, qb::barcode_ui::barcode_input_window::类型组合框辅助);
    pickItem(types, types->findData(qb::barcode::storedCode(kGs1Rows)));
    EXPECT_TRUE(in<QWidget>(w, qb::barcode_ui::barcode_input_window::外形框1)->isVisible())
        << "the rows show for GS1-128 with several AIs";
    chooseAi(w, 1, "01");
    EXPECT_EQ(rowBox(w, 1)->maxLength(), 13) << "the check digit is computed, not typed";
    typeRow(w, 1, "0950110153000");
    typeRow(w, 2, "261231");
    okRefused(w);
    EXPECT_EQ(focus, in<QComboBox>(w, qb::barcode_ui::gs1_rows::AI值组合框2));
    chooseAi(w, 2, "17");
    typeRow(w, 2, "26123");
    okRefused(w);
    EXPECT_EQ(focus, rowBox(w, 2));
    typeRow(w, 2, "261231");
    chooseAi(w, 3, "10");
    EXPECT_EQ(rowBox(w, 3)->maxLength(), 20);
    typeRow(w, 3, "ABC123");
    shoot(w, "char_input_gs1_rows");
    clickIn(w, qb::barcode_ui::barcode_input_window::确认);
  }));
  // The two refusals, then the warning that the code now runs off the label.
  ASSERT_GE(dialogs().messages().size(), 3u);
  const auto& messages = dialogs().messages();
  EXPECT_EQ(messages[messages.size() - 3].text, u("请选择AI应用标识符！"));
  EXPECT_EQ(messages[messages.size() - 2].text, u("条码字符长度输入错误！应为 6"));
  EXPECT_TRUE(messages.back().text.endsWith(u("超出部分打印不出来！"))) << messages.back().text.toStdString();
  EXPECT_EQ(object(index).barcode().symbology, kGs1Rows);
  EXPECT_EQ(object(index).barcode().data,
            "0109501101530003"
            "17261231"
            "10ABC123");
  EXPECT_EQ(object(index).barcode().gs1Layout, "2-14,2-6,2-6");
  EXPECT_EQ(snapshots(), steps + 1);

  // Opened again, the rows are back; OK changes nothing and records nothing.
  const doc::LabelObject composed = object(index);
  ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
    const char* ais[] = {"01", "17", "10"};
    const char* texts[] = {"0950110153000", "261231", "ABC123"};
    for (int row = 1; row <= 3; ++row) {
      EXPECT_TRUE(in<QComboBox>(w, qb::barcode_ui::gs1AiListName(row))
                      ->currentText()
                      .startsWith(u(ais[row - 1]) + u(" ")))
          << row;
      EXPECT_EQ(rowBox(w, row)->text(), u(texts[row - 1])) << row;
    }
    EXPECT_EQ(in<QComboBox>(w, qb::barcode_ui::gs1_rows::AI值组合框4)->currentIndex(), 0);
    clickIn(w, qb::editor::combined_data_window::确认);
  }));
  EXPECT_EQ(object(index), composed);
  EXPECT_EQ(snapshots(), steps + 1);
}

// Both windows of GS1 rows, on a barcode drawn on the new label: every
// chosen identifier shows its number and its length on the closed list,
// the check digit the row adds shows beside its box once the box is full,
// and the character input window's two buttons stand apart.
TEST_F(BarcodeWindowsTest, Gs1RowsShowTheirLengthsAndTheCheckDigitTheyAdd) {
  struct Row {
    const char* ai;
    const char* length;
    const char* typed;
    const char* digit;
  } const rows[] = {
      {"01", "14", "0950110153000", "3"},
      {"01", "14", "095011015300", ""},  // not yet full: no digit
      {"17", "6", "261231", ""},
      {"10", "1-20", "ABC123", ""},
  };
  auto check = [&](QDialog& w) {
    int number = 1;
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << "AI " << r.ai << " typed " << r.typed);
      chooseAi(w, number, r.ai);
      auto* list = in<QComboBox>(w, qb::barcode_ui::gs1AiListName(number));
      const QString shown = qb::barcode_ui::gs1AiListShownText(*list);
      EXPECT_TRUE(shown.startsWith(u(r.ai) + u(" "))) << shown.toStdString();
      EXPECT_TRUE(shown.endsWith(u(" ") + u(r.length))) << shown.toStdString();
      EXPECT_LT(list->fontMetrics().horizontalAdvance(shown), list->width()) << shown.toStdString();
      EXPECT_EQ(list->toolTip(), list->currentText());
      typeRow(w, number, r.typed);
      EXPECT_EQ(in<QLabel>(w, qb::barcode_ui::gs1CheckDigitName(number))->text(), u(r.digit));
      ++number;
    }
  };
  drawLinearBarcode(kCode128Auto);
  ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
    auto* types = in<QComboBox>(w, qb::barcode_ui::barcode_input_window::类型组合框辅助);
    pickItem(types, types->findData(qb::barcode::storedCode(kGs1Rows)));
    const QRect ok = in<QWidget>(w, qb::editor::combined_data_window::确认)->geometry(),
                cancel = in<QWidget>(w, qb::editor::combined_data_window::取消)->geometry();
    EXPECT_FALSE(ok.intersects(cancel))
        << "完成 at " << ok.x() << "-" << ok.right() << ", 取消 at " << cancel.x();
    EXPECT_TRUE(w.rect().contains(cancel));
    check(w);
    shoot(w, "char_input_gs1_lengths");
    clickIn(w, qb::editor::combined_data_window::取消);
  }));
  drawWithSwitch(kGs1DataMatrix, {});
  ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "GS1应用标识符设置", [&](QDialog& w) {
    check(w);
    shoot(w, "gs1_code2d_lengths");
    clickIn(w, qb::editor::combined_data_window::取消);
  }));
}

// An EAN-13 made GS1-128 with several identifiers in the window keeps the
// whole composed data, longer than the 13 digits the EAN-13 took.
TEST_F(BarcodeWindowsTest, AnEan13MadeGs1RowsKeepsTheWholeData) {
  const int index = drawLinearBarcode(kEan13);
  ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
    fillShipmentRows(w);
    clickIn(w, qb::editor::combined_data_window::确认);
  }));
  EXPECT_EQ(object(index).barcode().symbology, kGs1Rows);
  EXPECT_EQ(object(index).barcode().data,
            "010950110153000317261231"
            "10ABC123");
  EXPECT_EQ(object(index).barcode().gs1Layout, "2-14,2-6,2-6");
}

// 完成 that makes a barcode run past the label says so, with the code's
// size against the label's; a code that stays on the label, or one that
// ran off it before, is changed without a word.
TEST_F(BarcodeWindowsTest, OkThatMakesTheCodeRunOffTheLabelSaysSo) {
  struct Row {
    int line;
    bool rows;       // GS1-128 with the rows 01, 17, 10; else Code 128 "QB-1"
    bool offBefore;  // the code moved across the label's right edge first
    bool warned;
  } const table[] = {
      {__LINE__, true, false, true},
      {__LINE__, false, false, false},
      {__LINE__, true, true, false},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.line);
    const int index = drawLinearBarcode(kEan13);
    const doc::LabelPage& page = doc().labelPage;
    if (r.offBefore) {
      // Dragged by its middle until it crosses the label's right edge.
      chooseTool(qb::render::kPointerTool);
      const doc::LabelObject& drawn = object(index);
      const double middleY = (drawn.points[0].y + drawn.points[1].y) / 2.0;
      const double shift = page.width * 100 - drawn.points[0].x - 1000;
      drag(at(drawn.points[0].x + 500, middleY), at(drawn.points[0].x + 500 + shift, middleY));
      ASSERT_GT(object(index).points[1].x, page.width * 100);
    }
    const size_t shown = dialogs().messages().size();
    ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
      if (r.rows) {
        fillShipmentRows(w);
      } else {
        auto* types = in<QComboBox>(w, qb::barcode_ui::barcode_input_window::类型组合框辅助);
        pickItem(types, types->findData(qb::barcode::storedCode(kCode128Auto)));
        retype(in<QLineEdit>(w, qb::barcode_ui::barcode_input_window::条码数字辅助), u("QB-1"));
      }
      clickIn(w, qb::barcode_ui::barcode_input_window::确认);
    }));
    const doc::LabelObject& o = object(index);
    EXPECT_EQ(o.barcode().symbology, r.rows ? kGs1Rows : kCode128Auto) << "the change is made either way";
    if (!r.warned) {
      EXPECT_EQ(dialogs().messages().size(), shown) << dialogs().messageTexts().back().toStdString();
      continue;
    }
    ASSERT_EQ(dialogs().messages().size(), shown + 1);
    EXPECT_GT(o.points[1].x, page.width * 100) << "the code runs past the label's right edge";
    const auto mm = [](double units) { return QString::number(units / 100.0, 'f', 2); };
    const QString expected = u("条码 ") + mm(o.points[1].x - o.points[0].x) + u(" × ") +
                             mm(o.points[1].y - o.points[0].y) + u(" mm 超出标签 ") + mm(page.width * 100) +
                             u(" × ") + mm(page.height * 100) + u(" mm，超出部分打印不出来！");
    EXPECT_EQ(dialogs().messages().back().text, expected);
    EXPECT_EQ(dialogs().messages().back().icon, qb::platform::MessageIcon::Exclamation);
  }
}

// The content assistant of a Data Matrix greys every page but 文本 and
// says why, on the window, in each page's tooltip and to a screen reader;
// for a QR Code every page is there and nothing is said.
TEST_F(BarcodeWindowsTest, TheContentAssistantSaysWhyItsPagesAreGrey) {
  for (const barcode::Symbology code : {barcode::Symbology::DataMatrix, barcode::Symbology::QrCode}) {
    SCOPED_TRACE(code);
    const bool grey = code != barcode::Symbology::QrCode;
    drawWithSwitch(code, {});
    ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "二维码辅助输入", [&](QDialog& w) {
      auto* pages = in<QTabWidget>(w, qb::barcode_ui::code_2d_assistant_window::高级选择夹);
      ASSERT_NE(pages, nullptr);
      EXPECT_EQ(in<QLabel>(w, qb::barcode_ui::code_2d_assistant_window::格式说明标签)->isVisible(), grey);
      for (int page = 1; page < pages->count(); ++page) {
        EXPECT_EQ(pages->isTabEnabled(page), !grey) << page;
        EXPECT_EQ(pages->tabToolTip(page).isEmpty(), !grey) << page;
        EXPECT_EQ(pages->tabBar()->accessibleTabName(page).contains(u("QR Code")), grey) << page;
        // A screen reader hears a grey tab as disabled, by the name the bar gives it.
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(pages->tabBar())->child(page);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(bool(tab->state().disabled), grey) << page;
        EXPECT_EQ(tab->text(QAccessible::Name), pages->tabBar()->accessibleTabName(page).isEmpty()
                                                    ? pages->tabText(page).trimmed()
                                                    : pages->tabBar()->accessibleTabName(page));
      }
      QAccessibleInterface* first = QAccessible::queryAccessibleInterface(pages->tabBar())->child(0);
      ASSERT_NE(first, nullptr);
      EXPECT_FALSE(first->state().disabled) << "文本 is always open";
      EXPECT_TRUE(first->state().selected);
      if (grey) shoot(w, "code2d_assistant_data_matrix");
      clickIn(w, qb::barcode_ui::barcode_input_window::取消);
    }));
  }
}

// A symbology chosen in the window brings its settings (the mail barcode's
// prefix, suffix and digit groups) only once the typed data passes: a
// refused OK leaves the barcode as it was.
TEST_F(BarcodeWindowsTest, ANewSymbologysPresetsComeOnlyWithDataThatPasses) {
  constexpr auto kMail = barcode::Symbology::Postal;
  const int index = drawLinearBarcode(kCode128Auto);
  const doc::LabelObject drawn = object(index);
  const int steps = snapshots();
  ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
    auto* types = in<QComboBox>(w, qb::barcode_ui::barcode_input_window::类型组合框辅助);
    pickItem(types, types->findData(qb::barcode::storedCode(kMail)));
    retype(in<QLineEdit>(w, qb::barcode_ui::barcode_input_window::条码数字辅助), u("123"));
    clickIn(w, qb::barcode_ui::barcode_input_window::确认);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(object(index), drawn) << "nothing of the mail barcode before its data passes";
    retype(in<QLineEdit>(w, qb::barcode_ui::barcode_input_window::条码数字辅助), u("12345678"));
    clickIn(w, qb::barcode_ui::barcode_input_window::确认);
  }));
  ASSERT_EQ(dialogs().messages().size(), 1u);
  EXPECT_EQ(dialogs().messages()[0].text, u("条码长度应该是 8"));
  const doc::BarcodeSettings& b = object(index).barcode();
  EXPECT_EQ(b.symbology, kMail);
  EXPECT_EQ(b.data, "12345678");
  EXPECT_EQ(b.affixOn, 1);
  EXPECT_EQ(b.prefix, "SA");
  EXPECT_EQ(b.suffix, "11");
  EXPECT_EQ(b.groupingOn, 1);
  EXPECT_EQ(b.groupRule, "2,4,4,1");
  EXPECT_EQ(snapshots(), steps + 1);
}

// The control-symbol windows put the chosen token at the caret: at the
// start, in the middle, at the end, and in front of a selection (which
// stays); OK gives the barcode the data with its tokens.
TEST_F(BarcodeWindowsTest, ControlSymbolsGoInAtTheCaret) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
    int times = 1;
  };
  struct Row {
    int line;
    bool linear;
    std::vector<Key> keys;  // after the caret was put at the start
    const char* symbol;
    const char* expected;
  } rows[] = {
      {__LINE__, true, {}, "GS", "<GS>ABC123"},
      {__LINE__, true, {{Qt::Key_Right, {}, 3}}, "GS", "ABC<GS>123"},
      {__LINE__, true, {{Qt::Key_End}}, "RS", "ABC123<RS>"},
      {__LINE__, true, {{Qt::Key_Right}, {Qt::Key_Right, Qt::ShiftModifier, 2}}, "EOT", "A<EOT>BC123"},
      // Selected from right to left: the token still goes in front.
      {__LINE__, true, {{Qt::Key_End}, {Qt::Key_Left, Qt::ShiftModifier, 3}}, "GS", "ABC<GS>123"},
      {__LINE__, false, {{Qt::Key_Right, {}, 4}}, "CR", "Quil<CR>bar"},
      {__LINE__, false, {{Qt::Key_End, Qt::ControlModifier}}, "CRLF", "Quilbar<CRLF>"},
      {__LINE__, false, {{Qt::Key_Right, Qt::ShiftModifier, 4}}, "SOH", "<SOH>Quilbar"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    int index = 0;
    if (r.linear) {
      index = drawLinearBarcode(kCode128Auto);
      typeInto(qb::editor::panel::条码数字编辑框, u("ABC123"));
      ASSERT_EQ(object(index).barcode().data, "ABC123");
    } else {
      index = drawCode2D();
      pick(qb::editor::panel::二维_条码类型组合框, barcode::Symbology::QrCode);
      ASSERT_EQ(object(index).code2d().data, "Quilbar");
    }
    const char* title = r.linear ? "一维码控制符号输入" : "二维码控制符号输入";
    qb::platform::ControlName list = r.linear
                                         ? qb::barcode_ui::linear_control_symbol_window::一维码_控制符号组合框
                                         : qb::barcode_ui::code_2d_assistant_window::二维码_控制符号组合框;
    qb::platform::ControlName insert =
        r.linear ? qb::barcode_ui::linear_control_symbol_window::一维条码_插入控制符号按钮
                 : qb::barcode_ui::code_2d_assistant_window::二维条码_插入控制符号按钮;
    qb::platform::ControlName button =
        r.linear ? qb::editor::panel::一维码控制符号按钮 : qb::editor::panel::二维码控制符号按钮;
    QString shown;
    ASSERT_TRUE(answerButton(button, title, [&](QDialog& w) {
      QWidget* box = in<QWidget>(w, qb::barcode_ui::code_2d_assistant_window::TXT编辑框);
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Home, r.linear ? Qt::NoModifier : Qt::ControlModifier);
      for (const Key& k : r.keys)
        for (int n = 0; n < k.times; ++n) QTest::keyClick(box, k.key, k.modifiers);
      insertSymbol(w, list, insert, r.symbol);
      if (auto* line = qobject_cast<QLineEdit*>(box)) shown = line->text();
      if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) shown = lines->toPlainText();
      clickIn(w, qb::barcode_ui::code_2d_assistant_window::确认);
    }));
    EXPECT_EQ(shown, u(r.expected));
    EXPECT_EQ(r.linear ? object(index).barcode().data : object(index).code2d().data, r.expected);
  }
}

// A double click on a linear barcode opens the character input window.
TEST_F(BarcodeWindowsTest, ADoubleClickOnALinearBarcodeOpensTheCharacterInputWindow) {
  const int index = drawLinearBarcode(kEan13);
  const doc::LabelObject& o = object(index);
  const QPoint inside = at(o.points[0].x + 300, o.points[0].y + 300);
  moveTo(inside);
  QString shownType;
  EXPECT_TRUE(answerWindow(
      "条码字符辅助输入", [&] { QTest::mouseDClick(canvas(), Qt::LeftButton, {}, inside); },
      [&](QDialog& w) {
        shownType = in<QComboBox>(w, qb::barcode_ui::barcode_input_window::类型组合框辅助)->currentText();
        clickIn(w, qb::editor::combined_data_window::取消);
      }));
  EXPECT_EQ(shownType, u("EAN-13/JAN-13"));
}

// OK without a change leaves no undo step; a change is one step; 取消,
// Escape and closing the window leave the object as it was.
TEST_F(BarcodeWindowsTest, OkChangesTheObjectInOneStepAndTheOtherWaysOutLeaveItAlone) {
  for (const WindowRow& r : windowRows()) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    // A fresh history for each row: the history keeps only its last steps.
    restart();
    drawWithSwitch(r.code, r.ticked);
    const doc::LabelObject before = last();
    const int steps = snapshots();
    EXPECT_TRUE(answerButton(r.button, r.title,
                             [](QDialog& w) { clickIn(w, qb::editor::combined_data_window::确认); }));
    EXPECT_EQ(last(), before) << "OK without a change";
    EXPECT_EQ(snapshots(), steps);

    struct Way {
      const char* name;
      std::function<void(QDialog&)> leave;
    } ways[] = {
        {"取消", [](QDialog& w) { clickIn(w, qb::editor::combined_data_window::取消); }},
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
      clickIn(w, qb::editor::combined_data_window::确认);
    }));
    EXPECT_NE(r.sets(last()), r.sets(before)) << "OK after a change";
    EXPECT_EQ(snapshots(), steps + 1);
    // One undo takes the whole change back, one redo brings it again.
    const std::string changed = r.sets(last());
    qb::platform::findControl<QAction>(window(), qb::app::main_window::工具条_撤消)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(r.sets(last()), r.sets(before));
    qb::platform::findControl<QAction>(window(), qb::app::main_window::工具条_重做)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(r.sets(last()), changed);
  }
}

}  // namespace
