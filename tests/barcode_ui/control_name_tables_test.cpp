// The barcode, code and text windows' tables of control names against the
// windows the program opens from the property panel's buttons: every
// declared name is a control of its window, and every named control of the
// window is declared (or one of the GS1 rows, named by their function), so
// that a table and its window cannot drift apart.
#include <gtest/gtest.h>

#include <QDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>
#include <set>
#include <span>
#include <string>

#include "app/text_windows/data_processing_window_names.h"
#include "app/text_windows/font_properties_window_names.h"
#include "app/text_windows/grouping_window_names.h"
#include "app/text_windows/multicolour_windows_names.h"
#include "barcode_ui/windows/add_on_window_names.h"
#include "barcode_ui/windows/advanced_placement_window_names.h"
#include "barcode_ui/windows/affix_window_names.h"
#include "barcode_ui/windows/barcode_input_window.h"
#include "barcode_ui/windows/barcode_input_window_names.h"
#include "barcode_ui/windows/bearer_bar_window_names.h"
#include "barcode_ui/windows/code_2d_assistant_window_names.h"
#include "barcode_ui/windows/code_2d_control_symbol_window_names.h"
#include "barcode_ui/windows/code_2d_text_window_names.h"
#include "barcode_ui/windows/gs1_code_2d_window.h"
#include "barcode_ui/windows/gs1_code_2d_window_names.h"
#include "barcode_ui/windows/gs1_row_controls.h"
#include "barcode_ui/windows/linear_control_symbol_window_names.h"
#include "barcode_ui/windows/maxicode_window_names.h"
#include "editor/colour/multicolour_boxes.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/panel_names.h"
#include "support/barcode_window_program.h"
#include "support/control_name_checks.h"

namespace {

namespace app = qb::app;
namespace ui = qb::barcode_ui;
namespace barcode = qb::barcode;
namespace panel = qb::editor::panel;

constexpr int kEan13 = barcode::storedCode(barcode::Symbology::Ean13);
constexpr int kCode128Auto = barcode::storedCode(barcode::Symbology::Code128Auto);
constexpr int kGs1_128 = barcode::storedCode(barcode::Symbology::Gs1128Multi);
constexpr int kItf14 = barcode::storedCode(barcode::Symbology::Itf14);
constexpr int kGs1DataMatrix = barcode::storedCode(barcode::Symbology::Gs1DataMatrix);
// Drawn with the text tool.
constexpr int kText = 10;

struct WindowRow {
  int line;
  int code;                          // a linear symbology, or 100 and over a two-dimensional one
  qb::platform::ControlName ticked;  // the page's check box or radio the button needs, or none
  qb::platform::ControlName button;
  const char* title;
  qb::test::ControlNames names;
  int gs1Rows;  // the rows of AI combos and data boxes the window holds
  // Numbered controls the window holds besides: colour boxes, pattern radios.
  int colourBoxes = 0;
  int patternRadios = 0;
  // The table also names controls of another window (one table for the
  // two multicolour windows): a declared name need not be in this one.
  bool sharedTable = false;
};

const WindowRow kRows[] = {
    {__LINE__,
     kCode128Auto,
     {},
     panel::辅助输入按钮,
     "条码字符辅助输入",
     ui::barcode_input_window::kControlNames,
     ui::kGs1RowCount},
    {__LINE__,
     kGs1_128,
     {},
     panel::辅助输入按钮,
     "条码字符辅助输入",
     ui::barcode_input_window::kControlNames,
     ui::kGs1RowCount},
    {__LINE__,
     kCode128Auto,
     {},
     panel::一维码控制符号按钮,
     "一维码控制符号输入",
     ui::linear_control_symbol_window::kControlNames,
     0},
    {__LINE__,
     kCode128Auto,
     {},
     panel::Mil高级设置按钮,
     "条码高级设置",
     ui::advanced_placement_window::kControlNames,
     0},
    {__LINE__, kCode128Auto, panel::条码_是否附加字符选择框, panel::条码_是否附加字符按钮, "附加字符设置",
     ui::affix_window::kControlNames, 0},
    {__LINE__, kItf14, panel::条码_显示支承条选择框, panel::条码_支承条设置按钮, "支承条设置",
     ui::bearer_bar_window::kControlNames, 0},
    {__LINE__, kEan13, panel::条码附加码选择框, panel::条码附加码设置按钮, "附加码设置窗口",
     ui::add_on_window::kControlNames, 0},
    {__LINE__, kCode128Auto, panel::条码_是否分段效果选择框, panel::条码_是否分段效果按钮, "字符分段设置",
     app::grouping_window::kControlNames, 0},
    {__LINE__,
     kCode128Auto,
     {},
     panel::一维码_特殊处理,
     "数据特殊处理",
     app::data_processing_window::kControlNames,
     0},
    {__LINE__,
     qb::barcode::storedCode(barcode::Symbology::QrCode),
     {},
     panel::二维码控制符号按钮,
     "二维码控制符号输入",
     ui::code_2d_control_symbol_window::kControlNames,
     0},
    {__LINE__,
     qb::barcode::storedCode(barcode::Symbology::QrCode),
     {},
     panel::二维码辅助输入按钮,
     "二维码辅助输入",
     ui::code_2d_assistant_window::kControlNames,
     0},
    {__LINE__,
     qb::barcode::storedCode(barcode::Symbology::MaxiCode),
     {},
     panel::二维条码_MaxiCode向导按钮,
     "MaxiCode属性设置",
     ui::maxicode_window::kControlNames,
     0},
    {__LINE__,
     kGs1DataMatrix,
     {},
     panel::二维码辅助输入按钮,
     "GS1应用标识符设置",
     ui::gs1_code_2d_window::kControlNames,
     ui::kGs1Code2DRows},
    {__LINE__, qb::barcode::storedCode(barcode::Symbology::QrCode), panel::二维条码_显示字符选择框,
     panel::二维码字体属性按钮, "二维码字符设置", ui::code_2d_text_window::kControlNames, 0},
    {__LINE__, kCode128Auto, panel::条码_组合数据单选框, panel::组合设置按钮_条码, "组合数据设置",
     qb::editor::combined_data_window::kControlNames, 0},
    {__LINE__,
     kText,
     {},
     panel::高级文字属性按钮,
     "字体属性设置",
     app::font_properties_window::kControlNames,
     0},
    {__LINE__, kCode128Auto, panel::一维_彩码选择框, panel::一维_彩码设置按钮, "多彩字符设置",
     app::multicolour_windows::kControlNames, 0, qb::editor::kColourBoxes, 0, true},
    {__LINE__, qb::barcode::storedCode(barcode::Symbology::QrCode), panel::QR_彩码选择框,
     panel::QR_彩码设置按钮, "多彩二维码设置", app::multicolour_windows::kControlNames, 0,
     qb::editor::kColourBoxes, 8, true},
};

class ControlNameTablesTest : public qb::barcodeuitest::BarcodeWindowProgramTest {
 protected:
  void drawFor(const WindowRow& r) {
    if (r.code == kText) {
      chooseTool(kText);
      drag(at(1000, 1000), at(3500, 1800));
      ASSERT_EQ(qb::document::typeCode(last().objectType()), kText);
    } else if (r.code < 100) {
      drawLinearBarcode(qb::barcode::symbologyOfCode(r.code));
    } else {
      drawCode2D();
      pick(panel::二维_条码类型组合框, qb::barcode::symbologyOfCode(r.code));
    }
    if (r.ticked.empty()) return;
    if (window().control<QRadioButton>(r.ticked))
      click(r.ticked);
    else
      tick(r.ticked);
  }
};

// Names the toolkit gives the parts of its own widgets, and the step
// buttons a spin box names after its box.
bool toolkitPart(const QString& name) {
  static const QRegularExpression parts(
      QStringLiteral("^(qt_.*|ScrollLeftButton|ScrollRightButton|.*_[上下])$"));
  return parts.match(name).hasMatch();
}

}  // namespace

TEST_F(ControlNameTablesTest, EachWindowHasEveryDeclaredControlAndNoUndeclaredOne) {
  for (const WindowRow& r : kRows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line << ": " << r.title);
    restart();
    drawFor(r);
    const bool shown = answerButton(r.button, r.title, [&](QDialog& w) {
      std::set<QString> declared;
      const auto expect = [&](const QString& name, bool built) {
        declared.insert(name);
        if (built) {
          EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << "declared, not built: " << name.toStdString();
        }
      };
      for (qb::platform::ControlName name : r.names) expect(name.text(), !r.sharedTable);
      for (int row = 1; row <= r.gs1Rows; ++row) {
        expect(ui::gs1AiListName(row).text(), true);
        expect(ui::gs1DataBoxName(row).text(), true);
        expect(ui::gs1CheckDigitName(row).text(), true);
      }
      for (int n = 1; n <= r.colourBoxes; ++n)
        expect(app::multicolour_windows::colourBoxName(n).text(), true);
      for (int n = 1; n <= r.patternRadios; ++n)
        expect(app::multicolour_windows::patternRadioName(n).text(), true);
      for (const QObject* child : w.findChildren<QObject*>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !toolkitPart(name)) {
          EXPECT_TRUE(declared.count(name)) << "built, not declared: " << name.toStdString();
        }
      }
      clickIn(w, qb::editor::combined_data_window::取消);
    });
    EXPECT_TRUE(shown);
  }
}

// The two multicolour windows share a table: each of its names is a control
// of one of them at least.
TEST_F(ControlNameTablesTest, EveryNameOfTheMulticolourTableIsAControlOfOneOfItsWindows) {
  std::set<std::string> built;
  for (const WindowRow& r : kRows) {
    if (r.names.data() != app::multicolour_windows::kControlNames) continue;
    restart();
    drawFor(r);
    EXPECT_TRUE(answerButton(r.button, r.title, [&](QDialog& w) {
      for (const QObject* child : w.findChildren<QObject*>()) built.insert(child->objectName().toStdString());
      clickIn(w, qb::editor::combined_data_window::取消);
    }));
  }
  for (qb::platform::ControlName name : app::multicolour_windows::kControlNames)
    EXPECT_TRUE(built.count(std::string(name.utf8()))) << name.utf8();
}
