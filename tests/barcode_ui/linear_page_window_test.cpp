// The linear page on the real main window: a selected barcode switched
// through every symbology of 条码类型组合框 with the mouse, data typed into
// 条码数字编辑框 and committed with Enter; the record, the messages, the undo
// history and what the canvas shows, read back with an independent decoder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/shell/main_window.h"
#include "barcode/linear/check_digits.h"
#include "document/label_document.h"
#include "document/shape_styles.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "support/decode.h"
#include "support/fixture_window.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct SymbologyRow {
  int line;
  int code;
  const char* typed;    // valid data for the data box
  const char* format;   // zxing-cpp's format; nullptr: no reader for it
  std::string decoded;  // what the reader reads back
  const char* invalid;  // data the symbology refuses, or nullptr
  const char* message;  // and the message it gets
};

std::string mailText() {
  const std::string digits = "SA12345678";
  return digits + qb::barcode::computeMailCheckDigit(digits.substr(2)) + "11";
}

const char* kLengthOf13 = "条码数目错误！应该是 13 个条码数字！";

const std::vector<SymbologyRow>& rows() {
  static const std::vector<SymbologyRow> table = {
      {__LINE__, 24, "6901234567892", "EAN13", "6901234567892", "690123", kLengthOf13},
      {__LINE__, 23, "69012341", "EAN8", "69012341", "1234", "条码数目错误！应该是 8 个条码数字！"},
      {__LINE__, 25, "001234567895", "UPCA", "001234567895", nullptr, nullptr},
      {__LINE__, 26, "4252614", "UPCE", "04252614", nullptr, nullptr},
      {__LINE__, 27, "4252611", "UPCE", "14252611", nullptr, nullptr},
      {__LINE__, 28, "12", nullptr, "", nullptr, nullptr},
      {__LINE__, 29, "12345", nullptr, "", nullptr, nullptr},
      {__LINE__, 15, "CODE128A", "Code128", "CODE128A", nullptr, nullptr},
      {__LINE__, 16, "Code128b", "Code128", "Code128b", nullptr, nullptr},
      {__LINE__, 17, "123456", "Code128", "123456", nullptr, nullptr},
      {__LINE__, 33, "Auto128x", "Code128", "Auto128x", nullptr, nullptr},
      {__LINE__, 30, "10ABC", "Code128", "10ABC", nullptr, nullptr},
      {__LINE__, 31, "10abc", "Code128", "10abc", nullptr, nullptr},
      {__LINE__, 32, "0109501101530003", "Code128", "0109501101530003", nullptr, nullptr},
      {__LINE__, 34, "0109501101530003", "Code128", "0109501101530003", nullptr, nullptr},
      {__LINE__, 43, "0109501101530003", "Code128", "0109501101530003", nullptr, nullptr},
      {__LINE__, 22, "40156", "Codabar", "40156", nullptr, nullptr},
      {__LINE__, 13, "CODE39", "Code39", "CODE39", nullptr, nullptr},
      {__LINE__, 14, "CODE39X", "Code39", "CODE39X", nullptr, nullptr},
      {__LINE__, 18, "TEST93", "Code93", "TEST93", nullptr, nullptr},
      {__LINE__, 19, "TEST93X", "Code93", "TEST93X", nullptr, nullptr},
      {__LINE__, 10, "123456", "ITF", "123456", nullptr, nullptr},
      {__LINE__, 11, "123456", nullptr, "", nullptr, nullptr},
      {__LINE__, 12, "123456", nullptr, "", nullptr, nullptr},
      {__LINE__, 38, "0950110153000", "Code128", "0109501101530003", "12", "条码长度应该是 13"},
      {__LINE__, 36, "1540014128876", "ITF", "15400141288763", "123", "条码长度应该是 13,14"},
      {__LINE__, 39, "15400141288763", "ITF", "15400141288763", nullptr, nullptr},
      {__LINE__, 40, "0950110153000", "Code128", "0109501101530003", nullptr, nullptr},
      {__LINE__, 37, "09501101530000031", "Code128", "", "1", "条码长度应该是 17"},
      {__LINE__, 46, "97-53", nullptr, "", "97 53", "条码字符是 0~9,-"},
      {__LINE__, 48, "LOG-1", "Code39", "LOG-1", nullptr, nullptr},
      {__LINE__, 47, "Telepen", nullptr, "", nullptr, nullptr},
      {__LINE__, 20, "123456", nullptr, "", nullptr, nullptr},
      {__LINE__, 21, "12345", nullptr, "", "1234", "条码长度应该是 5,9,11"},
      {__LINE__, 44, "12345678901234567890", "Code128", "12345678901234567890", nullptr, nullptr},
      {__LINE__, 35, "12345678901234567890", "Code128", "2112345678901234567890", "123", "条码长度应该是 20"},
      {__LINE__, 45, "12345678", "Code128", mailText(), "123", "条码长度应该是 8"},
  };
  return table;
}

class LinearPageWindowTest : public qb::apptest::FixtureWindowTest {
 protected:
  void SetUp() override {
    FixtureWindowTest::SetUp();
    doc::LabelDocument& d = app::labelDocument();
    d.labelPage.texture = doc::kHatchNone;
    for (size_t i = 0; i < d.objectList.size(); ++i) {
      const bool barcode = d.objectList[i].object.objectType() == doc::ObjectType::Barcode;
      d.objectList[i].hidden = barcode ? 0 : 1;
      if (barcode) index = int(i) + 1;
      // Where the longest symbols of the list still fit on the canvas shown.
      if (barcode) d.objectList[i].object.points[0] = {1000, 1000};
    }
    // Modules of several pixels, for the reader.
    window->designCanvas().view().setZoom(2.5f);
    d.currentObject = index;
    qb::app::programDesigner().editor().fillPropertyPanel(8);
    window->designCanvas().redrawCanvas();
    app::undoHistory().resetHistory();
  }

  doc::BarcodeSettings& barcode() {
    return app::labelDocument().objectList[size_t(index - 1)].object.barcode();
  }
  int snapshots() const { return app::undoHistory().count(); }
  template <typename T>
  T* control(qb::platform::ControlName name) {
    T* w = window->control<T>(name);
    EXPECT_NE(w, nullptr) << name.utf8();
    return w;
  }

  // Opens the list and clicks the symbology's entry.
  void choose(int code) {
    auto* combo = control<QComboBox>(qb::editor::panel::条码类型组合框);
    const int item = combo->findData(code);
    ASSERT_GE(item, 0) << code;
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = combo->view();
    const QModelIndex at = view->model()->index(item, 0);
    view->scrollTo(at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
    QApplication::processEvents();
    ASSERT_EQ(combo->currentIndex(), item);
  }
  void type(const char* text) {
    auto* box = control<QLineEdit>(qb::editor::panel::条码数字编辑框);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, u(text));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  }
  // The canvas around the barcode's box, drawn without the selection marks.
  QImage shownBarcode() {
    doc::LabelDocument& d = app::labelDocument();
    d.currentObject = 0;
    window->designCanvas().redrawCanvas();
    QApplication::processEvents();
    d.currentObject = index;
    const doc::LabelObject& o = app::labelDocument().objectList[size_t(index - 1)].object;
    const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
    const double z = app::labelDocument().zoomFactor, ppu = 96.0 / 2540.0;
    auto pixel = [&](doc::DocPoint p) {
      return QPoint(int((p.x * z + origin.x) * ppu), int((p.y * z + origin.y) * ppu));
    };
    const QRect around =
        QRect(pixel(o.points[0]), pixel(o.points[1])).normalized().adjusted(-30, -30, 30, 30);
    // What lies beyond the canvas counts as paper.
    const QImage canvas = window->canvas()->image();
    QImage image(around.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect inside = around & canvas.rect();
    painter.drawImage(inside.topLeft() - around.topLeft(), canvas, inside);
    return image;
  }

  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  int index = 0;
};

TEST_F(LinearPageWindowTest, EverySymbologyFromTheListTakesTypedDataAndReads) {
  for (const SymbologyRow& r : rows()) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line << ", code " << r.code);
    // Counted from a fresh history: the history keeps only its last few steps.
    app::undoHistory().resetHistory();
    const int start = snapshots();
    choose(r.code);
    EXPECT_EQ(barcode().symbology, qb::barcode::symbologyOfCode(r.code));
    EXPECT_EQ(snapshots(), start + 1) << "the type change is one undo step";
    if (r.invalid) {
      const size_t shown = dialogs.messages().size();
      const doc::BarcodeSettings before = barcode();
      type(r.invalid);
      ASSERT_EQ(dialogs.messages().size(), shown + 1);
      EXPECT_EQ(dialogs.messages().back().text, u(r.message));
      EXPECT_EQ(barcode(), before) << "refused data is not stored";
      EXPECT_EQ(snapshots(), start + 1);
    }
    const size_t shown = dialogs.messages().size();
    type(r.typed);
    EXPECT_EQ(dialogs.messages().size(), shown) << "valid data asks nothing";
    const std::string stored = (r.code == 35 ? "21" : "") + std::string(r.typed);
    EXPECT_EQ(barcode().data, stored);
    EXPECT_EQ(snapshots(), start + 2);
    if (r.code == 36) qb::apptest::screenshot(*window, "linear_page_itf14");
    if (!r.format || r.decoded.empty()) continue;
    qb::test::DecodeOptions options;
    options.format = r.format;
    options.code39Extended = r.code == 14;
    const QImage image = shownBarcode();
    const qb::test::Decoded read = qb::test::decodeImage(image, options);
    if (!read.ok) qb::apptest::saveScreenshot(image, "linear_page_unread_" + std::to_string(r.code));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, r.decoded);
  }
}

TEST_F(LinearPageWindowTest, AWrongCheckDigitIsOfferedForCorrection) {
  choose(24);
  const int start = snapshots();
  dialogs.answerMessage(qb::platform::MessageAnswer::Yes);
  type("6901234567890");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages().back().text, u("条码“6901234567890”校验码不正确，应该等于2，请问是否修正？"));
  EXPECT_EQ(barcode().data, "6901234567892");
  EXPECT_EQ(control<QLineEdit>(qb::editor::panel::条码数字编辑框)->text(), "6901234567892");
  EXPECT_EQ(snapshots(), start + 1);
  const QImage image = shownBarcode();
  qb::apptest::saveScreenshot(image, "linear_page_ean13_canvas");
  const qb::test::Decoded read = qb::test::decodeImage(image, {.format = "EAN13", .characterSet = {}});
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.text, "6901234567892");
  qb::apptest::screenshot(*window, "linear_page_ean13");
}

TEST_F(LinearPageWindowTest, TheToolsMenuCorrectsTheLabelsCheckDigits) {
  barcode().data = "4006381333930";
  app::undoHistory().resetHistory();
  const int start = snapshots();
  QAction* entry = window->menuAction(u("校对条码的正确性"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  dialogs.answerMessage(qb::platform::MessageAnswer::Yes);
  entry->trigger();
  QApplication::processEvents();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(barcode().data, "4006381333931");
  EXPECT_EQ(control<QLineEdit>(qb::editor::panel::条码数字编辑框)->text(), "4006381333931");
  EXPECT_EQ(snapshots(), start + 1);
  const qb::test::Decoded read =
      qb::test::decodeImage(shownBarcode(), {.format = "EAN13", .characterSet = {}});
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.text, "4006381333931");
  // Nothing left to correct: it says so and records nothing.
  entry->trigger();
  QApplication::processEvents();
  ASSERT_EQ(dialogs.messages().size(), 2u);
  EXPECT_EQ(dialogs.messages().back().text, u("没有发现错误！"));
  EXPECT_EQ(snapshots(), start + 1);
}

}  // namespace
