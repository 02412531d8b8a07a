// What the barcode windows set, printed: a barcode drawn on the new label,
// set up in its windows, printed with the toolbar's print button on the
// built-in PDF printer, the page read back at 300 dpi and decoded with
// zxing-cpp, its bars measured.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "barcode_ui/windows/add_on_window_names.h"
#include "barcode_ui/windows/advanced_placement_window_names.h"
#include "barcode_ui/windows/barcode_input_window_names.h"
#include "barcode_ui/windows/bearer_bar_window_names.h"
#include "barcode_ui/windows/code_2d_assistant_window_names.h"
#include "barcode_ui/windows/gs1_row_controls.h"
#include "barcode_ui/windows/linear_control_symbol_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/panel_names.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"
#include "support/barcode_window_program.h"
#include "support/decode.h"

namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

namespace barcode = qb::barcode;

constexpr int kDpi = 300;
constexpr double kPixelsPerMm100 = kDpi / 2540.0;  // pixels per 0.01 mm
constexpr auto kEan13 = barcode::Symbology::Ean13;
constexpr auto kCode128Auto = barcode::Symbology::Code128Auto;
constexpr auto kItf14 = barcode::Symbology::Itf14;
constexpr auto kGs1Rows = barcode::Symbology::Gs1128Multi;

// One row of pixels of an 8-bit grey image, as ink: 0 paper, 1 black.
std::vector<double> inkRow(const QImage& image, int y) {
  std::vector<double> ink(size_t(image.width()));
  const uchar* line = image.constScanLine(y);
  for (int x = 0; x < image.width(); ++x) ink[size_t(x)] = (255 - line[x]) / 255.0;
  return ink;
}

// The bars met along a row: their count, their mean width and the extent
// from the first bar's left edge to the last one's right edge, in pixels
// (ink counts in fractions, so a width is finer than a pixel).
struct Bars {
  int count = 0;
  std::vector<double> widths;
  std::vector<int> lefts, rights;  // each bar's first and past-last dark pixel
  double meanWidth = 0;
  double extent = 0;
  double start = 0;
};
Bars barsAlong(const std::vector<double>& ink) {
  Bars bars;
  double total = 0;
  int first = -1, last = -1;
  for (size_t x = 0; x < ink.size();) {
    if (ink[x] < 0.5) {
      ++x;
      continue;
    }
    // A bar: its dark run and the grey pixels at both edges.
    size_t end = x;
    while (end < ink.size() && ink[end] >= 0.5) ++end;
    double width = 0;
    for (size_t i = x; i < end; ++i) width += ink[i];
    if (x > 0 && ink[x - 1] < 0.5) width += ink[x - 1];
    if (end < ink.size()) width += ink[end];
    if (first < 0) first = int(x);
    last = int(end);
    ++bars.count;
    bars.widths.push_back(width);
    bars.lefts.push_back(int(x));
    bars.rights.push_back(int(end));
    total += width;
    x = end + 1;
  }
  if (bars.count == 0) return bars;
  bars.meanWidth = total / bars.count;
  bars.extent = last - first;
  bars.start = first;
  return bars;
}

class BarcodeWindowsPrintTest : public qb::barcodeuitest::BarcodeWindowProgramTest {
 protected:
  // A label of 150 x 55 mm typed into the new-label window: wide enough for
  // a GS1-128 of three elements.
  qb::apptest::ProgramStart start() override {
    qb::apptest::ProgramStart s;
    s.newLabel = [](QWidget& window) {
      auto* width = qb::platform::findControl<QLineEdit>(window, qb::newlabel::new_label_window::标签宽度框);
      ASSERT_NE(width, nullptr);
      retype(width, u("150"));
    };
    return s;
  }
  // Prints the label and reads object `index` back (and what stands up to
  // `reach` from its left edge).
  qb::test::Decoded printAndRead(int index, qb::test::DecodeOptions options, const char* shot,
                                 double reach = 0) {
    page = printFirstPage(kDpi);
    if (page.isNull()) return {};
    const QImage symbol = printedObject(page, index, 500, kDpi, reach);
    qb::apptest::saveScreenshot(symbol, shot);
    return qb::test::decodeImage(symbol, options);
  }
  // The bars along a row at `share` of the object's height, from its top,
  // on the page printed last; the row starts 1 mm before the object's left
  // edge (a widened last bar reaches past its right edge).
  Bars printedBars(int index, double share, double reach = 0) {
    const QImage symbol = printedObject(page, index, 100, kDpi, reach);
    const int margin = int(std::lround(100 * kPixelsPerMm100));
    const int y = std::clamp(margin + int((symbol.height() - 2 * margin) * share), 0, symbol.height() - 1);
    return barsAlong(inkRow(symbol, y));
  }

  QImage page;
};

// GS1-128 with (01), (17) and (10) typed in the character input window's
// rows, printed and read back as GS1 data.
TEST_F(BarcodeWindowsPrintTest, Gs1RowsPrintAsGs1128) {
  const int index = drawLinearBarcode(kCode128Auto);
  ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
    auto* types = in<QComboBox>(w, qb::barcode_ui::barcode_input_window::类型组合框辅助);
    pickItem(types, types->findData(qb::barcode::storedCode(kGs1Rows)));
    const char* ais[] = {"01", "17", "10"};
    const char* texts[] = {"0950110153000", "261231", "ABC123"};
    for (int row = 1; row <= 3; ++row) {
      auto* list = in<QComboBox>(w, qb::barcode_ui::gs1AiListName(row));
      pickItem(list, itemStarting(list, u(ais[row - 1])));
      retype(in<QLineEdit>(w, qb::barcode_ui::gs1DataBoxName(row)), u(texts[row - 1]));
    }
    clickIn(w, qb::barcode_ui::linear_control_symbol_window::确认);
  }));
  ASSERT_EQ(object(index).barcode().symbology, kGs1Rows);
  ASSERT_EQ(doc().labelPage.width, 150.0f);
  const qb::test::Decoded read =
      printAndRead(index, {.format = "Code128", .characterSet = {}}, "print_gs1_128");
  if (page.isNull()) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.symbologyIdentifier, "]C1") << "FNC1 first: GS1-128";
  EXPECT_EQ(read.bytes,
            "0109501101530003"
            "17261231"
            "10ABC123");
}

// Code 128 with a group separator put in with the control-symbol window:
// the token prints as the character.
TEST_F(BarcodeWindowsPrintTest, AControlSymbolPrintsAsItsCharacter) {
  const int index = drawLinearBarcode(kCode128Auto);
  typeInto(qb::editor::panel::条码数字编辑框, u("ABC123"));
  ASSERT_TRUE(answerButton(qb::editor::panel::一维码控制符号按钮, "一维码控制符号输入", [&](QDialog& w) {
    auto* box = in<QLineEdit>(w, qb::barcode_ui::linear_control_symbol_window::TXT编辑框);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int n = 0; n < 3; ++n) QTest::keyClick(box, Qt::Key_Right);
    auto* symbols = in<QComboBox>(w, qb::barcode_ui::linear_control_symbol_window::一维码_控制符号组合框);
    pickItem(symbols, itemStarting(symbols, u("GS")));
    clickIn(w, qb::barcode_ui::linear_control_symbol_window::一维条码_插入控制符号按钮);
    clickIn(w, qb::barcode_ui::linear_control_symbol_window::确认);
  }));
  ASSERT_EQ(object(index).barcode().data, "ABC<GS>123");
  const qb::test::Decoded read =
      printAndRead(index, {.format = "Code128", .characterSet = {}}, "print_code128_gs");
  if (page.isNull()) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.bytes,
            "ABC\x1d"
            "123");
}

// ITF-14 with bearer bars set in their window: the stored list positions,
// the symbol read back, the frame's bars as thick as chosen, the sides of a
// rectangle as far from the symbol as its quiet zone, none for 顶部/底部.
TEST_F(BarcodeWindowsPrintTest, BearerBarsAreStoredAndPrinted) {
  struct Row {
    int line;
    int kind;  // 0 矩形, 2 顶部/底部
    bool sides;
    const char* shot;
  } rows[] = {
      {__LINE__, 2, false, "print_itf14_bearer_top_bottom"},
      {__LINE__, 0, true, "print_itf14_bearer_rectangle"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    restart();
    const int index = drawLinearBarcode(kItf14);
    typeInto(qb::editor::panel::条码数字编辑框, u("1540014128876"));
    tick(qb::editor::panel::条码_显示支承条选择框);
    ASSERT_TRUE(answerButton(qb::editor::panel::条码_支承条设置按钮, "支承条设置", [&](QDialog& w) {
      pickItem(in<QComboBox>(w, qb::barcode_ui::bearer_bar_window::组合框1), r.kind);
      auto* quiet = in<QComboBox>(w, qb::barcode_ui::bearer_bar_window::组合框2);
      pickItem(quiet, quiet->findText(u("12 X")));
      auto* thickness = in<QComboBox>(w, qb::barcode_ui::bearer_bar_window::组合框3);
      pickItem(thickness, thickness->findText(u("6 X")));
      clickIn(w, qb::barcode_ui::bearer_bar_window::确认);
    }));
    const doc::BearerBarSettings& bars = object(index).barcode().bearerBars;
    EXPECT_EQ(bars.show, 1);
    EXPECT_EQ(bars.kind, r.kind);
    EXPECT_EQ(bars.quietZone, 11) << "the position of 12 X";
    EXPECT_EQ(bars.thickness, 5) << "the position of 6 X";
    const qb::test::Decoded read = printAndRead(index, {.format = "ITF", .characterSet = {}}, r.shot);
    if (page.isNull()) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, "15400141288763");

    // Down a space in the middle of the symbol: the top bearer bar first.
    const QImage symbol = printedObject(page, index, 100);
    const double module = object(index).barcode().options.moduleWidth * 2.54 * kPixelsPerMm100;
    int column = -1;
    for (int x = symbol.width() / 2; x < symbol.width() && column < 0; ++x)
      if (qGray(symbol.pixel(x, symbol.height() / 2)) > 200) column = x;
    ASSERT_GE(column, 0);
    int y = 0;
    while (y < symbol.height() && qGray(symbol.pixel(column, y)) > 127) ++y;
    int topBar = 0;
    for (; y < symbol.height() && qGray(symbol.pixel(column, y)) <= 127; ++y) ++topBar;
    EXPECT_NEAR(topBar, 6 * module, 1.5) << "the top bar is 6 modules thick";
    // Nothing of the symbol below its frame: the bars end inside the lower
    // bearer bar, also with the text hidden (a box of the bars alone).
    const int margin = int(std::lround(100 * kPixelsPerMm100));
    int lowest = 0;
    for (int row = 0; row < symbol.height(); ++row)
      for (int x = 0; x < symbol.width(); ++x)
        if (qGray(symbol.pixel(x, row)) <= 127) lowest = row;
    EXPECT_LE(lowest, symbol.height() - margin) << "ink below the object's box";

    // Across the middle: a side bar of the same thickness, then the quiet
    // zone, for a rectangle; the symbol's own narrow or wide bar otherwise.
    const Bars along = printedBars(index, 0.5);
    ASSERT_GT(along.count, 2);
    if (r.sides) {
      EXPECT_NEAR(along.widths.front(), 6 * module, 1.5);
      EXPECT_NEAR(along.widths.back(), 6 * module, 1.5);
      EXPECT_NEAR(along.lefts[1] - along.rights[0], 12 * module, 1.5) << "the quiet zone before the symbol";
      const size_t n = along.lefts.size();
      EXPECT_NEAR(along.lefts[n - 1] - along.rights[n - 2], 12 * module, 1.5) << "and after it";
    } else {
      EXPECT_LT(along.widths.front(), 3.5 * module) << "no side bar";
    }
  }
}

// EAN-13 with a five-digit add-on: the add-on window's length, the digits
// typed in the character input window, printed and read with the add-on.
TEST_F(BarcodeWindowsPrintTest, AFiveDigitAddOnIsStoredAndPrinted) {
  const int index = drawLinearBarcode(kEan13);
  tick(qb::editor::panel::条码附加码选择框);
  ASSERT_TRUE(answerButton(qb::editor::panel::条码附加码设置按钮, "附加码设置窗口", [&](QDialog& w) {
    pickItem(in<QComboBox>(w, qb::barcode_ui::add_on_window::样式组合框), 1);  // 5
    auto* gap = in<QComboBox>(w, qb::barcode_ui::add_on_window::左边空白区组合框);
    pickItem(gap, gap->findText(u("3 X")));  // 10 modules from the main symbol
    clickIn(w, qb::barcode_ui::add_on_window::样式2单选框);
    clickIn(w, qb::barcode_ui::add_on_window::确认);
  }));
  const doc::EanUpcOptions& e = object(index).barcode().options.eanUpc;
  EXPECT_EQ(e.addOnLength, 1);
  EXPECT_EQ(e.addOnGap, 3.0f);
  EXPECT_EQ(e.addOnStyle, 1);
  ASSERT_TRUE(answerButton(qb::editor::panel::辅助输入按钮, "条码字符辅助输入", [&](QDialog& w) {
    retype(in<QLineEdit>(w, qb::barcode_ui::barcode_input_window::条码数字辅助), u("690123456789"));
    auto* addOn = in<QLineEdit>(w, qb::barcode_ui::barcode_input_window::附加条码数字辅助);
    EXPECT_TRUE(addOn->isEnabled());
    EXPECT_EQ(addOn->maxLength(), 5);
    retype(addOn, u("52495"));
    clickIn(w, qb::barcode_ui::add_on_window::确认);
  }));
  EXPECT_EQ(object(index).barcode().data,
            "6901234567892"
            "52495");
  const qb::test::Decoded read =
      printAndRead(index, {.format = "EAN13", .readEanAddOn = true, .characterSet = {}}, "print_ean13_addon");
  if (page.isNull()) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.text, "6901234567892 52495");
  EXPECT_EQ(read.bytes, "6901234567892 52495");
  // The widest space is the one before the add-on: the main symbol's own
  // seven modules and the three chosen, in modules of the main symbol
  // (95 from its first bar to its last).
  const Bars along = printedBars(index, 0.5);
  ASSERT_GT(along.count, 30);
  size_t widest = 0;
  for (size_t i = 1; i + 1 < along.lefts.size(); ++i)
    if (along.lefts[i + 1] - along.rights[i] > along.lefts[widest + 1] - along.rights[widest]) widest = i;
  const double module = (along.rights[widest] - along.lefts[0]) / 95.0;
  EXPECT_NEAR((along.lefts[widest + 1] - along.rights[widest]) / module, 10.0, 0.5);
}

// The new label for the pixel driver at 300 dpi, chosen in the new-label
// window as a user does.
qb::apptest::ProgramStart pixelDriverStart() {
  qb::apptest::ProgramStart s;
  s.newLabel = [](QWidget& window) {
    auto* pixel =
        qb::platform::findControl<QAbstractButton>(window, qb::newlabel::new_label_window::像素驱动单选框);
    ASSERT_NE(pixel, nullptr);
    pixel->click();
    auto* dpi =
        qb::platform::findControl<QComboBox>(window, qb::newlabel::new_label_window::打印机分辨率组合框);
    ASSERT_NE(dpi, nullptr);
    ASSERT_TRUE(dpi->isEnabled());
    const int item = dpi->findData(kDpi);
    ASSERT_GE(item, 0);
    dpi->setCurrentIndex(item);
  };
  return s;
}

// The correction of 条码高级设置 widens every bar (or narrows it, for wider
// spaces) by whole units: printer dots with the pixel driver, exact on a
// 300-dpi page; 0.01 mm with the standard driver, which the 300-dpi PDF
// printer rounds to its dots edge by edge (a third of a dot on average).
TEST_F(BarcodeWindowsPrintTest, TheBarCorrectionWidensEveryBarByItsUnits) {
  struct Row {
    int line;
    bool pixelDriver;
    qb::platform::ControlName option;  // 单选框2 wider bars, 单选框3 wider spaces
    qb::platform::ControlName box;
    int units;         // as stored: + bars, − spaces
    double low, high;  // what each bar may gain, in pixels
    double mean;       // and on average
    double tolerance;
  } rows[] = {
      {__LINE__, true, qb::barcode_ui::advanced_placement_window::单选框2,
       qb::barcode_ui::advanced_placement_window::条编辑框, 3, 2.7, 3.3, 3.0, 0.1},
      {__LINE__, true, qb::barcode_ui::advanced_placement_window::单选框3,
       qb::barcode_ui::advanced_placement_window::空编辑框, -2, -2.3, -1.7, -2.0, 0.1},
      {__LINE__, false, qb::barcode_ui::advanced_placement_window::单选框2,
       qb::barcode_ui::advanced_placement_window::条编辑框, 3, -0.2, 1.2, 3 * kPixelsPerMm100, 0.3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    restart(r.pixelDriver ? pixelDriverStart() : start());
    ASSERT_EQ(doc().labelSettings.pixelDriver, r.pixelDriver ? 1 : 0);
    const int index = drawLinearBarcode(kCode128Auto);
    typeInto(qb::editor::panel::条码数字编辑框, u("QB1234"));
    // Modules of eight dots: a narrow space keeps five of them under the
    // widest correction here.
    typeInto(qb::editor::panel::条码窄单元值, u("27"));
    page = printFirstPage(kDpi);
    if (page.isNull()) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
    const Bars plain = printedBars(index, 0.3);
    QString unit;
    ASSERT_TRUE(answerButton(qb::editor::panel::Mil高级设置按钮, "条码高级设置", [&](QDialog& w) {
      unit = in<QLabel>(w, qb::barcode_ui::advanced_placement_window::mm标签3)->text();
      clickIn(w, r.option);
      retype(in<QLineEdit>(w, r.box), QString::number(std::abs(r.units)));
      if (r.line == rows[0].line) shoot(w, "advanced_placement_pixel_driver");
      clickIn(w, qb::barcode_ui::advanced_placement_window::确认);
    }));
    EXPECT_EQ(unit, u(r.pixelDriver ? "(dots)" : "(0.01mm)"));
    EXPECT_EQ(object(index).barcode().barAdjustment, r.units);
    const qb::test::Decoded read =
        printAndRead(index, {.format = "Code128", .characterSet = {}}, "print_corrected");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, "QB1234");
    const Bars corrected = printedBars(index, 0.3);
    ASSERT_EQ(corrected.count, plain.count);
    for (size_t i = 0; i < plain.widths.size(); ++i) {
      const double gain = corrected.widths[i] - plain.widths[i];
      EXPECT_TRUE(gain >= r.low && gain <= r.high) << "bar " << i << " gained " << gain << " pixels";
    }
    EXPECT_NEAR(corrected.meanWidth - plain.meanWidth, r.mean, r.tolerance)
        << "bars " << plain.meanWidth << " -> " << corrected.meanWidth << " pixels";
  }
}

// The width lock of 条码高级设置 (for data that changes from label to label,
// here a serial number): the whole width fitted to the area, or the
// symbol kept and placed in it by its alignment.
TEST_F(BarcodeWindowsPrintTest, TheWidthLockFitsAndPlacesTheSymbolInItsArea) {
  struct Row {
    int line;
    qb::platform::ControlName lock;       // 单选框5 at most the area, 单选框6 the whole area
    qb::platform::ControlName alignment;  // 条码打印左对齐 …
    double area;                          // mm
    bool fitted;                          // the symbol is as wide as the area
    int placed;                           // 0 left, 1 right, 2 centre
  } rows[] = {
      {__LINE__, qb::barcode_ui::advanced_placement_window::单选框6,
       qb::barcode_ui::advanced_placement_window::条码打印左对齐, 60, true, 0},
      {__LINE__, qb::barcode_ui::advanced_placement_window::单选框5,
       qb::barcode_ui::advanced_placement_window::条码打印左对齐, 15, true, 0},
      {__LINE__, qb::barcode_ui::advanced_placement_window::单选框5,
       qb::barcode_ui::advanced_placement_window::条码打印右对齐, 60, false, 1},
      {__LINE__, qb::barcode_ui::advanced_placement_window::单选框5,
       qb::barcode_ui::advanced_placement_window::条码打印中间对齐, 60, false, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    restart();
    const int index = drawLinearBarcode(kCode128Auto);
    click(qb::editor::panel::条码_流水号单选框);
    ASSERT_NE(object(index).barcode().contentMode, 0);
    if (printFirstPage(kDpi).isNull()) GTEST_SKIP() << "the PDF could not be read back (pdftoppm)";
    page = printFirstPage(kDpi);
    const double reach = r.area * 100;
    const Bars free = printedBars(index, 0.3, reach);
    ASSERT_TRUE(answerButton(qb::editor::panel::Mil高级设置按钮, "条码高级设置", [&](QDialog& w) {
      retype(in<QLineEdit>(w, qb::barcode_ui::advanced_placement_window::区域总宽度编辑框),
             QString::number(r.area));
      clickIn(w, r.lock);
      clickIn(w, r.alignment);
      clickIn(w, qb::barcode_ui::advanced_placement_window::确认);
    }));
    EXPECT_EQ(object(index).barcode().areaWidth, float(r.area * 100));
    const qb::test::Decoded read =
        printAndRead(index, {.format = "Code128", .characterSet = {}}, "print_locked", reach);
    ASSERT_TRUE(read.ok) << read.error;
    const Bars locked = printedBars(index, 0.3, reach);
    const double area = r.area * 100 * kPixelsPerMm100;
    const double module = object(index).barcode().options.moduleWidth * 2.54 * kPixelsPerMm100;
    if (r.fitted) {
      EXPECT_NEAR(locked.extent, area, 2 * module) << "fitted to the area";
    } else {
      EXPECT_NEAR(locked.extent, free.extent, 1.5) << "the symbol keeps its width";
    }
    const double spare = area - locked.extent;
    const double expectedStart = free.start + (r.placed == 1 ? spare : r.placed == 2 ? spare / 2 : 0);
    EXPECT_NEAR(locked.start, expectedStart, 2 * module);
  }
}

}  // namespace
