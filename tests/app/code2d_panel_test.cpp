// The code page of the real main window: the symbology chosen with the keys
// on the type combo, data typed into the data box with Enter, options
// clicked; the record, the undo history, the messages (none: the page
// refuses nothing aloud) and the canvas, whose symbol zxing-cpp reads back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "document/shape_styles.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/decode.h"
#include "support/fixture_window.h"

namespace app = qb::app;
namespace doc = qb::document;
namespace barcode = qb::barcode;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kCode = 13;  // qr1, the last fixture object

class Code2DPanelWindowTest : public qb::apptest::FixtureWindowTest {
 protected:
  void SetUp() override {
    FixtureWindowTest::SetUp();
    doc::LabelDocument& d = app::labelDocument();
    // Only the code is drawn, on a plain page, so that the canvas shows its symbol alone.
    for (size_t i = 0; i < d.objectList.size(); ++i) d.objectList[i].hidden = int(i) == kCode - 1 ? 0 : 1;
    d.labelPage.texture = doc::kHatchNone;
    doc::Code2DSettings& c = code().code2d();
    c.data = "Quilbar";
    c.rotation = 0;
    c.contentMode = 0;
    c.moduleSize = 30.0f;
    d.currentObject = kCode;
    qb::app::programDesigner().editor().fillPropertyPanel(qb::document::typeCode(code().objectType()));
    window->designCanvas().redrawCanvas();
    app::undoHistory().resetHistory();
  }

  doc::LabelObject& code() { return app::labelDocument().objectList[kCode - 1].object; }
  template <typename T>
  T* control(qb::platform::ControlName name) {
    T* w = window->control<T>(name);
    EXPECT_NE(w, nullptr) << name.utf8();
    return w;
  }
  int snapshots() const { return app::undoHistory().count(); }
  QImage canvasImage() {
    QApplication::processEvents();
    return window->canvas()->image();
  }
  // The canvas around the symbol box, with room for the quiet zones.
  qb::test::Decoded readCanvas() {
    const doc::LabelDocument& d = app::labelDocument();
    const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
    const double z = d.zoomFactor, ppu = 96.0 / 2540.0;
    const auto pixel = [&](const doc::DocPoint& p) {
      return QPoint(int((p.x * z + origin.x) * ppu), int((p.y * z + origin.y) * ppu));
    };
    const QRect box(pixel(code().points[0]), pixel(code().points[1]));
    // Read without the selection marks around the symbol.
    doc::LabelDocument& shown = app::labelDocument();
    const int current = shown.currentObject;
    shown.currentObject = 0;
    window->designCanvas().redrawCanvas();
    const QImage symbol = canvasImage().copy(box.normalized().adjusted(-20, -20, 20, 20));
    shown.currentObject = current;
    window->designCanvas().redrawCanvas();
    qb::apptest::saveScreenshot(
        symbol, "code2d_symbol_" + std::to_string(barcode::storedCode(code().code2d().symbology)));
    return qb::test::decodeImage(symbol);
  }
  // The user's keys on the type combo: Home, then Down to the item.
  void chooseByKeys(int item) {
    QComboBox* type = control<QComboBox>(qb::editor::panel::二维_条码类型组合框);
    type->setFocus();
    QApplication::processEvents();
    if (type->currentIndex() > item) QTest::keyClick(type, Qt::Key_Home);
    while (type->currentIndex() < item) QTest::keyClick(type, Qt::Key_Down);
    QApplication::processEvents();
  }
  // Types into the data box, replacing its text, and presses Enter.
  void typeData(const QString& text) {
    QTextEdit* box = control<QTextEdit>(qb::editor::panel::二维_条码数字编辑框);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  }

  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
};

// Every symbology of the type list in its order, each switch one undo step:
// the sample data, then typed data, then data the symbology cannot carry.
TEST_F(Code2DPanelWindowTest, EverySymbologyFromTheTypeComboToTheCanvas) {
  struct Row {
    barcode::Symbology symbology;
    const char* format;  // zxing-cpp's reader; empty where it has none for the canvas
    const char* sample;
    const char* typed;
    bool refusesEmpty;  // no data: the canvas shows no symbol
  };
  const Row rows[] = {
      {qb::barcode::Symbology::Aztec, "Aztec", "Quilbar", "QB-106 aztec", true},
      {qb::barcode::Symbology::Pdf417, "PDF417", "Quilbar", "QB-100 pdf", true},
      // zxing-cpp 1.4 reads no MicroPDF417.
      {qb::barcode::Symbology::MicroPdf417, "", "Quilbar", "QB-104", false},
      {qb::barcode::Symbology::QrCode, "QRCode", "Quilbar", "QB-101 qr", true},
      {qb::barcode::Symbology::DataMatrix, "DataMatrix", "Quilbar", "QB-102 dm", true},
      // Its hexagons at screen size are below what the reader takes.
      {qb::barcode::Symbology::MaxiCode, "", nullptr, nullptr, false},
      // GS1 codes with no element string still draw their FNC1 alone.
      {qb::barcode::Symbology::Gs1QrCode, "QRCode", "0106901234567892", "0109501101530003", false},
      {qb::barcode::Symbology::Gs1DataMatrix, "DataMatrix", "0106901234567892", "0109501101530003", false},
  };
  QComboBox* type = control<QComboBox>(qb::editor::panel::二维_条码类型组合框);
  ASSERT_EQ(type->count(), int(std::size(rows)));
  for (int item = 0; item < type->count(); ++item) {
    const Row& row = rows[item];
    SCOPED_TRACE(row.symbology);
    // A fresh history per symbology, well inside its capacity.
    app::undoHistory().resetHistory();
    const int before = snapshots();
    chooseByKeys(item);
    ASSERT_EQ(code().code2d().symbology, row.symbology);
    EXPECT_EQ(type->currentData().toInt(), barcode::storedCode(row.symbology));
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(code().code2d().contentMode, 0);
    if (row.sample) {
      EXPECT_EQ(code().code2d().data, row.sample);
    }
    if (*row.format) {
      const qb::test::Decoded sample = readCanvas();
      ASSERT_TRUE(sample.ok) << sample.error;
      EXPECT_EQ(sample.format, row.format);
      EXPECT_EQ(sample.text, row.sample);
    }
    if (row.typed) {
      typeData(u(row.typed));
      EXPECT_EQ(code().code2d().data, row.typed);
      EXPECT_EQ(snapshots(), before + 2);
      EXPECT_EQ(control<QTextEdit>(qb::editor::panel::二维_条码数字编辑框)->toPlainText(), u(row.typed))
          << "Enter is not typed";
      if (*row.format) {
        const qb::test::Decoded typed = readCanvas();
        ASSERT_TRUE(typed.ok) << typed.error;
        EXPECT_EQ(typed.text, row.typed);
      }
      // The same text again is no change.
      typeData(u(row.typed));
      EXPECT_EQ(snapshots(), before + 2);
    }
    if (row.refusesEmpty) {
      typeData(QString());
      EXPECT_EQ(code().code2d().data, "");
      EXPECT_EQ(snapshots(), before + 3);
      EXPECT_FALSE(readCanvas().ok) << "no symbol for data the code cannot carry";
    }
    EXPECT_TRUE(dialogs.messages().empty());
  }
  qb::apptest::screenshot(*window, "code2d_page");
}

TEST_F(Code2DPanelWindowTest, OptionsClickedOnTheirPageAndUndone) {
  chooseByKeys(3);  // QR Code
  ASSERT_EQ(code().code2d().symbology, qb::barcode::Symbology::QrCode);
  const int start = snapshots();
  QComboBox* level = control<QComboBox>(qb::editor::panel::QR_纠错组合框);
  level->setFocus();
  QTest::keyClick(level, Qt::Key_End);  // "H 30%"
  EXPECT_EQ(code().code2d().qr.errorLevel, 3);
  QTest::mouseClick(control<QRadioButton>(qb::editor::panel::QR编码_ANSI), Qt::LeftButton);
  EXPECT_EQ(code().code2d().qr.utf8, 0);
  QTest::mouseClick(control<QRadioButton>(qb::editor::panel::二维_条码90单选框), Qt::LeftButton);
  EXPECT_EQ(code().code2d().rotation, 90);
  EXPECT_EQ(snapshots(), start + 3);
  const qb::test::Decoded turned = readCanvas();
  ASSERT_TRUE(turned.ok) << turned.error;
  EXPECT_EQ(turned.text, "Quilbar");
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(app::labelDocument().objectList[kCode - 1].object.code2d().rotation, 0);
  EXPECT_EQ(app::labelDocument().objectList[kCode - 1].object.code2d().qr.utf8, 0);
}

TEST_F(Code2DPanelWindowTest, ModuleSpinnerGrowsTheSymbol) {
  const float width = code().points[1].x - code().points[0].x;
  const int start = snapshots();
  QTest::mouseClick(qb::apptest::stepButton(*window, qb::editor::panel::二维条码窄单元值, "_上"),
                    Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NE(code().code2d().moduleSize, 30.0f);
  EXPECT_EQ(snapshots(), start + 1);
  EXPECT_NE(code().points[1].x - code().points[0].x, width);
}

// The text shown under the code: the box the canvas keeps for marks, hit
// tests and the align tools holds the symbol and its text.
TEST_F(Code2DPanelWindowTest, ShownTextJoinsTheDrawnBox) {
  const int start = snapshots();
  QTest::mouseClick(control<QCheckBox>(qb::editor::panel::二维条码_显示字符选择框), Qt::LeftButton);
  QApplication::processEvents();
  const doc::Code2DSettings& c = code().code2d();
  ASSERT_EQ(c.textSettings.show, 1);
  EXPECT_EQ(snapshots(), start + 1);
  ASSERT_GE(c.outerBox.size(), 3u);
  const float symbolHeight = code().points[1].y - code().points[0].y;
  const float boxHeight = c.outerBox[1].y - c.outerBox[0].y;
  EXPECT_FLOAT_EQ(c.outerBox[1].x - c.outerBox[0].x, code().points[1].x - code().points[0].x);
  EXPECT_GT(boxHeight, symbolHeight);
  EXPECT_NEAR(boxHeight - symbolHeight, c.outerBox[2].y, 1.0f) << "the band below the symbol";
  qb::apptest::screenshot(*window, "code2d_page_text");
  // Turned over, the code keeps that box: the symbol moves below its text.
  const float top = c.outerBox[0].y, symbolTop = code().points[0].y, band = c.outerBox[2].y;
  QTest::mouseClick(control<QRadioButton>(qb::editor::panel::二维_条码180单选框), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NEAR(code().code2d().outerBox[0].y, top, 1.0f);
  EXPECT_NEAR(code().points[0].y - symbolTop, band, 1.0f);
}

}  // namespace
