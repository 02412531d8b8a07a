// The windows of the two-dimensional page on the designer as the user
// starts it: a code drawn on the new label, its window opened from the page
// or by a double click, typed into and confirmed; what the code then holds,
// what the window shows when it opens again, what it refuses and where it
// puts the caret, and the printed symbol read back with zxing-cpp.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/main_window_names.h"
#include "app/print_windows/images_window_names.h"
#include "app/text_windows/data_processing_window_names.h"
#include "barcode/twod/two_d_symbologies.h"
#include "barcode_ui/windows/code_2d_assistant_window_names.h"
#include "barcode_ui/windows/code_2d_text_window_names.h"
#include "barcode_ui/windows/gs1_row_controls.h"
#include "barcode_ui/windows/gs1_row_names.h"
#include "barcode_ui/windows/maxicode_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/app_fixture.h"
#include "support/barcode_window_program.h"
#include "support/decode.h"

namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

using qb::barcode::Symbology;
using qb::render::kPointerTool;
constexpr Symbology kDataMatrix = Symbology::DataMatrix;
constexpr Symbology kGs1DataMatrix = Symbology::Gs1DataMatrix;

// A box of a window and what is typed into it.
struct Typed {
  qb::platform::ControlName box;
  const char* text;
};

class Code2DWindowsTest : public qb::barcodeuitest::BarcodeWindowProgramTest {
 protected:
  // A code of `symbology` drawn on the label and current.
  void drawCode(qb::barcode::Symbology symbology) {
    drawCode2D();
    pick(qb::editor::panel::二维_条码类型组合框, symbology);
    ASSERT_EQ(last().code2d().symbology, symbology);
  }
  const doc::Code2DSettings& code() { return last().code2d(); }

  // The printed code read back.
  qb::test::Decoded printedCode(const char* format, bool pure = false) {
    const QImage page = printFirstPage();
    EXPECT_FALSE(page.isNull());
    if (page.isNull()) return {};
    const QImage image = printedObject(page, objects());
    qb::test::DecodeOptions options;
    options.format = format;
    options.pure = pure;
    // Texts go into the symbol as the code's encoding radios say.
    const doc::Code2DSettings& c = code();
    const bool qr = c.symbology == Symbology::QrCode || c.symbology == Symbology::Gs1QrCode;
    options.characterSet = (qr ? c.qr.utf8 : c.dataMatrix.utf8) ? "UTF-8" : "GBK";
    const qb::test::Decoded read = qb::test::decodeImage(image, options);
    if (!read.ok) qb::apptest::saveScreenshot(image, std::string("code2d_unread_") + format);
    return read;
  }

 public:
  static void typeAll(QDialog& w, const std::vector<Typed>& typed) {
    for (const Typed& t : typed) {
      QWidget* box = w.findChild<QWidget*>(t.box.text());
      ASSERT_NE(box, nullptr) << t.box;
      ASSERT_TRUE(box->isVisible()) << t.box;
      if (auto* list = qobject_cast<QComboBox*>(box)) {
        const int item = list->findText(u(t.text));
        ASSERT_GE(item, 0) << t.text;
        pickItem(list, item);
        continue;
      }
      if (auto* check = qobject_cast<QCheckBox*>(box)) {
        if (check->isChecked() != (std::string(t.text) == "ticked"))
          QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        continue;
      }
      if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setFocus();
        line->selectAll();
      } else if (auto* text = qobject_cast<QTextEdit*>(box)) {
        text->setFocus();
        text->selectAll();
      } else {
        ADD_FAILURE() << t.box << " takes no typing";
        continue;
      }
      QTest::keyClick(box, Qt::Key_Backspace);
      type(box, u(t.text));
    }
  }
  // Typed as a user does: keys for what the keyboard has, Chinese through
  // the input method.
  static void type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
      if (c == u'\n') {
        QTest::keyClick(box, Qt::Key_Return);
      } else if (c.unicode() < 0x80) {
        QTest::keyClicks(box, QString(c));
      } else {
        QInputMethodEvent composed;
        composed.setCommitString(QString(c));
        QApplication::sendEvent(box, &composed);
      }
    }
  }
  static QString shownText(QDialog& w, qb::platform::ControlName name) {
    QWidget* box = qb::platform::findControl<QWidget>(w, name);
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(box)) return text->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(box)) return list->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(box)) return check->isChecked() ? u("ticked") : QString();
    ADD_FAILURE() << name << " shows no text";
    return {};
  }
  static void clickTab(QTabWidget* tabs, int index) {
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QApplication::processEvents();
    ASSERT_EQ(tabs->currentIndex(), index);
  }
  static void clickRadio(QDialog& w, qb::platform::ControlName name) {
    auto* radio = in<QRadioButton>(w, name);
    ASSERT_NE(radio, nullptr);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    ASSERT_TRUE(radio->isChecked()) << name;
  }
};

// Each layout of the content assistant on a QR Code, and its plain text: the
// page and radio chosen with the mouse, the boxes typed, OK; the code holds
// the composed text, the printed symbol reads as that text, and the
// assistant opens again on the same page and radio with the same boxes.
TEST_F(Code2DWindowsTest, AssistantLayoutsBecomeTheCodesTextAndOpenAgainAsTyped) {
  struct Row {
    int line;
    int page;
    qb::platform::ControlName radio;
    std::vector<Typed> typed;
    const char* data;     // what the code stores
    const char* decoded;  // what the printed symbol reads as (UTF-8)
  } rows[] = {
      {__LINE__,
       1,
       qb::barcode_ui::code_2d_assistant_window::单选框4,
       {{qb::barcode_ui::code_2d_assistant_window::姓名框, "Zhang"},
        {qb::barcode_ui::code_2d_assistant_window::姓名框1, "Wei"},
        {qb::barcode_ui::code_2d_assistant_window::公司框, "Quilbar, Ltd; Labels"},
        {qb::barcode_ui::code_2d_assistant_window::电话框, "037112345678"},
        {qb::barcode_ui::code_2d_assistant_window::电话框1, "801"},
        {qb::barcode_ui::code_2d_assistant_window::邮件框, "wei@example.com"}},
       "BEGIN:VCARD\r\nN:Zhang;Wei\r\nFN:Wei Zhang\r\nTITLE:\r\nDIV:\r\nORG:Quilbar\\, Ltd\\; "
       "Labels\r\nADR:\r\n"
       "ZIP:\r\nTEL:037112345678P801\r\nM:\r\nFAX:\r\nEMAIL:wei@example.com\r\nURL:\r\nEND:VCARD",
       nullptr},
      // A Chinese name goes into the symbol as GBK.
      {__LINE__,
       1,
       qb::barcode_ui::code_2d_assistant_window::单选框3,
       {{qb::barcode_ui::code_2d_assistant_window::姓名框, "张"},
        {qb::barcode_ui::code_2d_assistant_window::姓名框1, "伟"},
        {qb::barcode_ui::code_2d_assistant_window::地址框, "金水路 1:2"},
        {qb::barcode_ui::code_2d_assistant_window::电话框, "037112345678"}},
       "MECARD:N:\xD5\xC5,\xCE\xB0;TIL:;DIV:;COR:;ADR:\xBD\xF0\xCB\xAE\xC2\xB7 "
       "1\\:2;ZIP:;TEL:037112345678;M:;FAX:;"
       "EMAIL:;URL:;;",
       "MECARD:N:张,伟;TIL:;DIV:;COR:;ADR:金水路 1\\:2;ZIP:;TEL:037112345678;M:;FAX:;EMAIL:;URL:;;"},
      {__LINE__,
       2,
       qb::barcode_ui::code_2d_assistant_window::单选框6,
       {{qb::barcode_ui::code_2d_assistant_window::接收人框, "13800000000"},
        {qb::barcode_ui::code_2d_assistant_window::短信内容框, "Ready; at 9:30"}},
       "<DC1><DLE>SMS:SM:13800000000;TXT:Ready\\; at 9\\:30;;",
       "\x11\x10SMS:SM:13800000000;TXT:Ready\\; at 9\\:30;;"},
      {__LINE__,
       3,
       qb::barcode_ui::code_2d_assistant_window::单选框7,
       {{qb::barcode_ui::code_2d_assistant_window::URL编辑框, "https://example.com/a?b=1;c=2"}},
       "URL:https://example.com/a?b=1;c=2",
       nullptr},
      {__LINE__,
       3,
       qb::barcode_ui::code_2d_assistant_window::单选框8,
       {{qb::barcode_ui::code_2d_assistant_window::书签框1, "Quilbar"},
        {qb::barcode_ui::code_2d_assistant_window::书签框2, "https://example.com"}},
       "<SOH><DLE>BOOKMARK:SUB:Quilbar;URL:https\\://example.com;;",
       "\x01\x10"
       "BOOKMARK:SUB:Quilbar;URL:https\\://example.com;;"},
      {__LINE__,
       4,
       {},
       {{qb::barcode_ui::code_2d_assistant_window::收件人框, "a@example.com"},
        {qb::barcode_ui::code_2d_assistant_window::邮件主题, "Labels"},
        {qb::barcode_ui::code_2d_assistant_window::邮件内容框, "Two\nlines"}},
       "<SOH><DLE>MAIL:TO:a@example.com;SUB:Labels;TXT:Two\r\nlines;;",
       "\x01\x10MAIL:TO:a@example.com;SUB:Labels;TXT:Two\r\nlines;;"},
      // A password with the layout's separators in it.
      {__LINE__,
       5,
       {},
       {{qb::barcode_ui::code_2d_assistant_window::WiFi名称框, "Quilbar Lab"},
        {qb::barcode_ui::code_2d_assistant_window::WiFi加密组合框, "WPA/WPA2"},
        {qb::barcode_ui::code_2d_assistant_window::WiFi密码框, "se;cr:et,\"1\""},
        {qb::barcode_ui::code_2d_assistant_window::WiFi隐藏选择框, "ticked"}},
       "WIFI:T:WPA;S:Quilbar Lab;P:se\\;cr\\:et\\,\\\"1\\\";H:true;;",
       nullptr},
      {__LINE__,
       0,
       {},
       {{qb::barcode_ui::code_2d_assistant_window::TXT编辑框, "Quilbar 2D\nsecond line"}},
       "Quilbar 2D\r\nsecond line",
       nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    // Each layout on a code of its own, whose assistant opens empty.
    restart();
    drawCode(Symbology::QrCode);
    // Modules of 15 mils: a card's symbol stays on the label.
    typeInto(qb::editor::panel::二维条码窄单元值, u("15"));
    ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "二维码辅助输入", [&](QDialog& w) {
      clickTab(in<QTabWidget>(w, qb::barcode_ui::code_2d_assistant_window::高级选择夹), r.page);
      if (!r.radio.empty()) clickRadio(w, r.radio);
      typeAll(w, r.typed);
      shoot(w, ("code2d_assistant_page" + std::to_string(r.page) + std::string(r.radio.utf8())).c_str());
      clickIn(w, qb::barcode_ui::code_2d_assistant_window::确认);
    }));
    EXPECT_EQ(code().data, r.data);
    const qb::test::Decoded read = printedCode("QRCode");
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, r.decoded ? r.decoded : r.data);

    ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "二维码辅助输入", [&](QDialog& w) {
      EXPECT_EQ(in<QTabWidget>(w, qb::barcode_ui::code_2d_assistant_window::高级选择夹)->currentIndex(),
                r.page);
      if (!r.radio.empty()) {
        EXPECT_TRUE(in<QRadioButton>(w, r.radio)->isChecked());
      }
      for (const Typed& t : r.typed) {
        // A multi-line box shows its lines as typed.
        EXPECT_EQ(shownText(w, t.box), u(t.text)) << t.box;
      }
      clickIn(w, qb::barcode_ui::code_2d_assistant_window::取消);
    }));
  }
}

// Only a QR Code has the layouts: on another code the assistant opens on the
// text page with the others closed, and what is typed there with a control
// symbol inserted is the code's text.
TEST_F(Code2DWindowsTest, AssistantOfOtherCodesTakesPlainTextWithControlSymbols) {
  drawCode(kDataMatrix);
  ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "二维码辅助输入", [&](QDialog& w) {
    auto* pages = in<QTabWidget>(w, qb::barcode_ui::code_2d_assistant_window::高级选择夹);
    EXPECT_EQ(pages->currentIndex(), 0);
    for (int page = 1; page < pages->count(); ++page) EXPECT_FALSE(pages->isTabEnabled(page)) << page;
    typeAll(w, {{qb::barcode_ui::code_2d_assistant_window::TXT编辑框, "AB"}});
    auto* symbols = in<QComboBox>(w, qb::barcode_ui::code_2d_assistant_window::二维码_控制符号组合框);
    const int gs = itemStarting(symbols, u("GS"));
    ASSERT_GE(gs, 0);
    pickItem(symbols, gs);
    clickIn(w, qb::barcode_ui::code_2d_assistant_window::二维条码_插入控制符号按钮);
    QTest::keyClicks(in<QTextEdit>(w, qb::barcode_ui::code_2d_assistant_window::TXT编辑框), u("CD"));
    clickIn(w, qb::barcode_ui::code_2d_assistant_window::确认);
  }));
  EXPECT_EQ(code().data, "AB<GS>CD");
  const qb::test::Decoded read = printedCode("DataMatrix");
  EXPECT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.text,
            "AB\x1d"
            "CD");
}

// The MaxiCode window refuses what the carrier's message cannot hold, says
// why and puts the caret in the box at fault, and stays open; what it takes
// is the code's message, printed as a symbol that reads back.
TEST_F(Code2DWindowsTest, MaxiCodeWindowRefusesWhatTheMessageCannotHoldAndStoresTheRest) {
  drawCode(Symbology::MaxiCode);
  const std::string longAddress(140, 'S');
  struct Refusal {
    int line;
    int mode;  // the item of MaxiCode_模式
    std::vector<Typed> typed;
    const char* message;
    qb::platform::ControlName box;  // where the caret goes
  } refusals[] = {
      {__LINE__,
       0,
       {{qb::barcode_ui::maxicode_window::索引号编辑框, ""}},
       "索引号不能为空！",
       qb::barcode_ui::maxicode_window::索引号编辑框},
      {__LINE__,
       0,
       {{qb::barcode_ui::maxicode_window::包裹重量编辑框, ""}},
       "包裹重量不能为空！",
       qb::barcode_ui::maxicode_window::包裹重量编辑框},
      // Mode 2 carries a numeric postal code of up to nine digits.
      {__LINE__,
       0,
       {{qb::barcode_ui::maxicode_window::邮政编码编辑框, "W1A1AA"}},
       nullptr,
       qb::barcode_ui::maxicode_window::邮政编码编辑框},
      {__LINE__,
       0,
       {{qb::barcode_ui::maxicode_window::国家码编辑框, "CHN"}},
       nullptr,
       qb::barcode_ui::maxicode_window::国家码编辑框},
      // More than the secondary message holds.
      {__LINE__,
       1,
       {{qb::barcode_ui::maxicode_window::收货街道地址编辑框, longAddress.c_str()}},
       nullptr,
       qb::barcode_ui::maxicode_window::索引号编辑框},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    const doc::Code2DSettings before = code();
    const int steps = snapshots();
    const size_t shown = dialogs().messages().size();
    ASSERT_TRUE(
        answerButton(qb::editor::panel::二维条码_MaxiCode向导按钮, "MaxiCode属性设置", [&](QDialog& w) {
          pickItem(in<QComboBox>(w, qb::barcode_ui::maxicode_window::MaxiCode_模式), r.mode);
          typeAll(w, r.typed);
          clickIn(w, qb::barcode_ui::maxicode_window::确认);
          QApplication::processEvents();
          EXPECT_TRUE(w.isVisible()) << "the window stays open";
          EXPECT_EQ(w.focusWidget(), w.findChild<QWidget*>(r.box.text()));
          clickIn(w, qb::barcode_ui::maxicode_window::取消);
        }));
    ASSERT_EQ(dialogs().messages().size(), shown + 1);
    if (r.message) {
      EXPECT_EQ(dialogs().messages().back().text, u(r.message));
    }
    EXPECT_FALSE(dialogs().messages().back().text.isEmpty());
    EXPECT_EQ(code(), before);
    EXPECT_EQ(snapshots(), steps);
  }

  ASSERT_TRUE(answerButton(qb::editor::panel::二维条码_MaxiCode向导按钮, "MaxiCode属性设置", [&](QDialog& w) {
    pickItem(in<QComboBox>(w, qb::barcode_ui::maxicode_window::MaxiCode_模式), 1);
    typeAll(w, {{qb::barcode_ui::maxicode_window::邮政编码编辑框, "W1A1AA"},
                {qb::barcode_ui::maxicode_window::国家码编辑框, "826"},
                {qb::barcode_ui::maxicode_window::服务等级编辑框, "001"},
                {qb::barcode_ui::maxicode_window::索引号编辑框, "1Z12345"},
                {qb::barcode_ui::maxicode_window::收货街道地址编辑框, "1 MAIN ST"},
                {qb::barcode_ui::maxicode_window::收货地城市编辑框, "LONDON"}});
    clickIn(w, qb::barcode_ui::maxicode_window::确认);
  }));
  EXPECT_EQ(code().maxiCode.mode, "3");
  EXPECT_EQ(code().maxiCode.postalCode, "W1A1AA");
  const qb::test::Decoded read = printedCode("MaxiCode", true);
  ASSERT_TRUE(read.ok) << read.error;
  // The reader puts the primary message after the header, as the
  // structured carrier message has it.
  EXPECT_EQ(read.text,
            "[)>\x1e"
            "01\x1d"
            "96W1A1AA\x1d"
            "826\x1d"
            "001\x1d"
            "1Z12345\x1dUPSN\x1d"
            "06X688\x1d"
            "097\x1d\x1d"
            "100/2\x1d"
            "6.5\x1dY\x1d"
            "1 MAIN ST\x1dLONDON\x1d\x1e\x04");

  ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "MaxiCode属性设置", [&](QDialog& w) {
    EXPECT_EQ(in<QComboBox>(w, qb::barcode_ui::maxicode_window::MaxiCode_模式)->currentIndex(), 1);
    EXPECT_EQ(shownText(w, qb::barcode_ui::maxicode_window::邮政编码编辑框), u("W1A1AA"));
    EXPECT_EQ(shownText(w, qb::barcode_ui::maxicode_window::收货街道地址编辑框), u("1 MAIN ST"));
    EXPECT_EQ(shownText(w, qb::barcode_ui::maxicode_window::收货地城市编辑框), u("LONDON"));
    clickIn(w, qb::barcode_ui::maxicode_window::取消);
  }));
}

// The GS1 window of the GS1 codes: the identifiers picked from the rows'
// lists and their values typed become the code's element string, the
// printed symbol reads as GS1 with the separators a variable-length element
// needs, and the window opens again on the same rows.
TEST_F(Code2DWindowsTest, Gs1WindowRowsBecomeTheElementStringAndOpenAgain) {
  struct Row {
    int line;
    Symbology code;
    const char* format;
    const char* identifier;  // the reader's symbology identifier
  } rows[] = {
      {__LINE__, kGs1DataMatrix, "DataMatrix", "]d2"},
      {__LINE__, Symbology::Gs1QrCode, "QRCode", "]Q3"},
  };
  // The box of (01) takes the thirteen digits before the check digit, which
  // the window adds.
  const std::vector<std::pair<const char*, const char*>> typed = {
      {"01", "0950110153000"}, {"10", "LOT42"}, {"17", "261231"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    restart();
    drawCode(r.code);
    // The button reads, and a screen reader names it, after the GS1 code.
    auto* wizard = control<QAbstractButton>(qb::editor::panel::二维码辅助输入按钮);
    EXPECT_EQ(wizard->text(), u("GS1 标识符向导"));
    EXPECT_EQ(wizard->accessibleName(), u("GS1 标识符向导"));
    ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "GS1应用标识符设置", [&](QDialog& w) {
      for (size_t i = 0; i < typed.size(); ++i) {
        const int row = int(i) + 1;
        auto* list = in<QComboBox>(w, qb::barcode_ui::gs1AiListName(row));
        const int item = itemStarting(list, u(typed[i].first));
        ASSERT_GE(item, 0) << typed[i].first;
        pickItem(list, item);
        retype(in<QLineEdit>(w, qb::barcode_ui::gs1DataBoxName(row)), u(typed[i].second));
      }
      clickIn(w, qb::editor::combined_data_window::确认);
    }));
    const qb::test::Decoded read = printedCode(r.format);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.symbologyIdentifier, r.identifier);
    EXPECT_EQ(read.bytes,
              "0109501101530003"
              "10LOT42\x1d"
              "17261231");

    ASSERT_TRUE(answerButton(qb::editor::panel::二维码辅助输入按钮, "GS1应用标识符设置", [&](QDialog& w) {
      for (size_t i = 0; i < typed.size(); ++i) {
        const int row = int(i) + 1;
        EXPECT_TRUE(in<QComboBox>(w, qb::barcode_ui::gs1AiListName(row))
                        ->currentText()
                        .startsWith(u(typed[i].first)));
        EXPECT_EQ(shownText(w, qb::barcode_ui::gs1DataBoxName(row)), u(typed[i].second));
      }
      EXPECT_EQ(in<QComboBox>(w, qb::barcode_ui::gs1_rows::AI值组合框4)->currentIndex(), 0)
          << "no identifier";
      EXPECT_EQ(shownText(w, qb::barcode_ui::gs1_rows::条码数字4), QString());
      clickIn(w, qb::editor::combined_data_window::取消);
    }));
  }
}

// The text window shows each change on the label while it is open, lists
// the line breaks the code can use and names the alignments after the
// text's position; OK keeps the changes in one undo step.
TEST_F(Code2DWindowsTest, TextWindowChangesShowAtOnceAndOkKeepsThemInOneStep) {
  struct Row {
    int line;
    Symbology code;
    bool gs1Break;
  } rows[] = {
      {__LINE__, Symbology::QrCode, false},
      {__LINE__, Symbology::Gs1QrCode, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    drawCode(r.code);
    tick(qb::editor::panel::二维条码_显示字符选择框);
    const doc::Code2DTextSettings before = code().textSettings;
    const int steps = snapshots();
    ASSERT_TRUE(answerButton(qb::editor::panel::二维码字体属性按钮, "二维码字符设置", [&](QDialog& w) {
      auto* breaks = in<QComboBox>(w, qb::barcode_ui::code_2d_text_window::换行方式组合框);
      EXPECT_EQ(breaks->findText(u("(GS1 AI)")) >= 0, r.gs1Break);
      EXPECT_EQ(breaks->findText(u("数据库字段")), -1);

      auto* position = in<QComboBox>(w, qb::barcode_ui::code_2d_text_window::字符位置组合框);
      auto* alignment = in<QComboBox>(w, qb::barcode_ui::code_2d_text_window::字符对齐组合框);
      for (int place = 0; place < position->count(); ++place) {
        pickItem(position, place);
        EXPECT_EQ(code().textSettings.position, place) << "shown while the window is open";
        const bool beside = place == 2 || place == 3;
        EXPECT_EQ(alignment->itemText(1), beside ? u("顶") : u("左")) << place;
        EXPECT_EQ(alignment->itemText(2), beside ? u("底") : u("右")) << place;
      }
      pickItem(position, 1);
      pickItem(alignment, 2);
      const int custom = breaks->findText(u("自定义"));
      ASSERT_GE(custom, 0);
      pickItem(breaks, custom);
      auto* customBox = in<QLineEdit>(w, qb::barcode_ui::code_2d_text_window::自定义换行符);
      EXPECT_TRUE(customBox->isEnabled());
      EXPECT_EQ(w.focusWidget(), customBox);
      QTest::keyClicks(customBox, u("/"));
      retype(in<QLineEdit>(w, qb::barcode_ui::code_2d_text_window::行距), u("1.5"));
      EXPECT_EQ(code().textSettings.customBreak, "/");
      clickIn(w, qb::barcode_ui::code_2d_text_window::确认);
    }));
    const doc::Code2DTextSettings& after = code().textSettings;
    EXPECT_EQ(after.position, 1);
    EXPECT_EQ(after.alignment, 2);
    EXPECT_EQ(after.lineBreakMode, -1);
    EXPECT_EQ(after.customBreak, "/");
    EXPECT_FLOAT_EQ(after.lineSpacing, 1.5F);
    EXPECT_EQ(snapshots(), steps + 1);
    qb::platform::findControl<QAction>(window(), qb::app::main_window::工具条_撤消)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(code().textSettings, before);
  }
}

// The combined-data window of a code edits a database element's special
// processing in the window 数据特殊处理: what it is given there comes back
// when the button is clicked again, and 取消 there keeps what was given.
TEST_F(Code2DWindowsTest, CombinedDataElementProcessingOpensTheProcessingWindow) {
  drawCode(Symbology::QrCode);
  click(qb::editor::panel::二维码_组合数据单选框);
  const auto processing = [&](QDialog& combined, const std::function<void(QDialog&)>& answer) {
    EXPECT_TRUE(answerWindow(
        "数据特殊处理", [&] { clickIn(combined, qb::editor::combined_data_window::组合_数据特殊处理按钮); },
        answer));
  };
  ASSERT_TRUE(answerButton(qb::editor::panel::组合设置按钮_二维码, "组合数据设置", [&](QDialog& w) {
    clickRadio(w, qb::editor::combined_data_window::单选框3_数据库);
    auto* special = in<QAbstractButton>(w, qb::editor::combined_data_window::组合_数据特殊处理选择框);
    EXPECT_FALSE(
        in<QAbstractButton>(w, qb::editor::combined_data_window::组合_数据特殊处理按钮)->isEnabled());
    QTest::mouseClick(special, Qt::LeftButton, {}, QPoint(8, special->height() / 2));
    ASSERT_TRUE(special->isChecked());
    processing(w, [](QDialog& p) {
      EXPECT_TRUE(in<QRadioButton>(p, qb::app::data_processing_window::单选框0_默认)->isChecked());
      clickRadio(p, qb::app::data_processing_window::单选框3_小大写);
      clickIn(p, qb::editor::combined_data_window::确认);
    });
    processing(w, [](QDialog& p) {
      EXPECT_TRUE(in<QRadioButton>(p, qb::app::data_processing_window::单选框3_小大写)->isChecked())
          << "the rule given before";
      clickRadio(p, qb::app::data_processing_window::单选框11_全部空);
      clickIn(p, qb::editor::combined_data_window::取消);
    });
    processing(w, [](QDialog& p) {
      EXPECT_TRUE(in<QRadioButton>(p, qb::app::data_processing_window::单选框3_小大写)->isChecked())
          << "取消 keeps it";
      clickIn(p, qb::editor::combined_data_window::取消);
    });
    clickIn(w, qb::editor::combined_data_window::取消);
  }));
}

// A double click on a code opens the window its symbology is edited in.
TEST_F(Code2DWindowsTest, DoubleClickOpensTheWindowOfTheSymbology) {
  struct Row {
    int line;
    Symbology code;
    const char* title;
  } rows[] = {
      {__LINE__, Symbology::QrCode, "二维码辅助输入"},
      {__LINE__, kDataMatrix, "二维码辅助输入"},
      {__LINE__, Symbology::MaxiCode, "MaxiCode属性设置"},
      {__LINE__, kGs1DataMatrix, "GS1应用标识符设置"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    drawCode(r.code);
    chooseTool(kPointerTool);
    const doc::LabelObject& o = last();
    const QPoint centre = at((o.points[0].x + o.points[1].x) / 2.0, (o.points[0].y + o.points[1].y) / 2.0);
    EXPECT_TRUE(answerWindow(
        r.title, [&] { QTest::mouseDClick(canvas(), Qt::LeftButton, {}, centre); },
        [](QDialog& w) { clickIn(w, qb::editor::combined_data_window::取消); }));
  }
}

}  // namespace
