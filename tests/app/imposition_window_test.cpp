// The imposition window as a user reaches it: the designer started on a
// new label, objects drawn with the mouse, 工具条_拼版再制 clicked and the
// window driven with the keyboard and the mouse; what the live document,
// the undo history and the status boxes hold afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "app/print_windows/imposition_window_names.h"
#include "app/shell/main_window.h"
#include "barcode/twod/two_d_symbologies.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/named_controls.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "render/canvas/editing_state.h"
#include "support/app_fixture.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::app {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kTitle = "拼版再制设置";
constexpr int kRectangleTool = render::drawTool(document::ObjectType::Rectangle);
constexpr int kTextTool = render::drawTool(document::ObjectType::Text);
constexpr int kCodeTool = render::drawTool(document::ObjectType::Code2D);
using barcode::Symbology;
using document::ObjectType;
constexpr int kDpi = 300;

class ImpositionWindowTest : public apptest::StartedProgramTest {
 protected:
  QAction* button(platform::ControlName name) {
    QAction* action = platform::findControl<QAction>(window(), name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  // 工具条_拼版再制 clicked; `answer` works in the window that comes up.
  bool impose(const std::function<void(QDialog&)>& answer) {
    return apptest::answerModalWindow(
        kTitle, [this] { button(app::main_window::工具条_拼版再制)->trigger(); }, answer);
  }
  static QLineEdit* box(QDialog& w, qb::platform::ControlName name) {
    return apptest::namedChild<QLineEdit>(w, name);
  }
  // Typed into a box of the window and Enter pressed.
  static void enter(QDialog& w, qb::platform::ControlName name, const QString& text) {
    QLineEdit* b = box(w, name);
    apptest::retypeBox(b, text);
    QTest::keyClick(b, Qt::Key_Return);
  }
  static QString labelText(QDialog& w, qb::platform::ControlName name) {
    return apptest::namedChild<QLabel>(w, name)->text();
  }

  int draw(int tool, double x1, double y1, double x2, double y2) {
    chooseTool(tool);
    drag(at(x1, y1), at(x2, y2));
    EXPECT_EQ(document::typeCode(last().objectType()), tool);
    return objects();
  }
  // An item of a panel list picked as a user picks it.
  void pick(platform::ControlName list, const char* item) {
    auto* combo = platform::findControl<QComboBox>(window(), list);
    ASSERT_NE(combo, nullptr) << list;
    const int index = combo->findText(u(item));
    ASSERT_GE(index, 0) << list << " has no " << item;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QApplication::processEvents();
  }
  // The drawn two-dimensional code made a QR Code with the automatic
  // version and mask, as a user picks them on the code page: a fresh
  // designer shows these lists with nothing chosen yet.
  void pickQrCode() {
    pick(editor::panel::二维_条码类型组合框, "QR Code");
    pick(editor::panel::QR_型号组合框, "Auto");
    pick(editor::panel::QR_掩码组合框, "Auto");
  }
  // The dark pixels the canvas shows inside a box of the label (0.01 mm).
  int inkInside(double x1, double y1, double x2, double y2) {
    const QImage image = shown();
    const QPoint a = at(x1, y1), b = at(x2, y2);
    int ink = 0;
    for (int y = a.y(); y <= b.y(); ++y)
      for (int x = a.x(); x <= b.x(); ++x)
        if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
  }
};

TEST_F(ImpositionWindowTest, RefusedWithNothingSelectedAndFilledFromTheSelectedObject) {
  ASSERT_TRUE(button(app::main_window::工具条_拼版再制)->isEnabled());
  EXPECT_FALSE(apptest::modalWindowShownBy(kTitle, [this] {
    button(app::main_window::工具条_拼版再制)->trigger();
  })) << "opened with nothing selected";
  ASSERT_EQ(dialogs().messages().size(), 1u);
  EXPECT_EQ(dialogs().messages()[0].text, u("未选择图形！"));
  EXPECT_EQ(dialogs().messages()[0].title, u("Quilbar:"));
  EXPECT_EQ(dialogs().messages()[0].icon, platform::MessageIcon::Exclamation);

  draw(kRectangleTool, 1000, 2000, 3540, 4000);
  const document::LabelObject drawn = last();
  const auto mm = [](double units) { return QString::number(units / 100.0, 'f', 2); };
  EXPECT_TRUE(impose([&](QDialog& w) {
    EXPECT_EQ(box(w, qb::app::imposition_window::左边距编辑框)->text(), mm(drawn.points[0].x));
    EXPECT_EQ(box(w, qb::app::imposition_window::顶边距编辑框)->text(), mm(drawn.points[0].y));
    EXPECT_EQ(labelText(w, qb::app::imposition_window::总宽标签),
              u("总宽: ") + mm(drawn.points[1].x - drawn.points[0].x) + u(" mm"));
    EXPECT_EQ(labelText(w, qb::app::imposition_window::总高标签),
              u("总高: ") + mm(drawn.points[1].y - drawn.points[0].y) + u(" mm"));
    for (qb::platform::ControlName name :
         {qb::app::imposition_window::复制列数, qb::app::imposition_window::复制行数})
      EXPECT_EQ(box(w, name)->text(), u("1"));
    EXPECT_EQ(box(w, qb::app::imposition_window::线长编辑框)->text(), u("5.00"));
    EXPECT_EQ(box(w, qb::app::imposition_window::线宽编辑框)->text(), u("0.10"));
    EXPECT_EQ(box(w, qb::app::imposition_window::出血编辑框)->text(), u("3.00"));
    EXPECT_TRUE(apptest::namedChild<QAbstractButton>(w, qb::app::imposition_window::单选框0)->isChecked());
    EXPECT_LE(w.width(), 1024);
    EXPECT_LE(w.height(), 768);
    EXPECT_EQ(apptest::controlsWithoutAccessibleName(w), std::vector<std::string>{});
    apptest::screenshot(w, "imposition_window");
    apptest::clickInWindow(w, qb::app::imposition_window::取消);
  }));
  EXPECT_EQ(dialogs().messages().size(), 1u);
}

TEST_F(ImpositionWindowTest, EveryEditRunsLiveAndOkKeepsItAsOneUndoStep) {
  const int rectangle = draw(kRectangleTool, 1000, 1000, 2000, 1500);
  const document::LayerEntry drawn = doc().objectList.back();
  const int before = snapshots();
  // A band across the top edge of the copy one cell to the right.
  const auto copyEdge = [&] {
    return inkInside(2300, drawn.object.points[0].y - 50, 2700, drawn.object.points[0].y + 50);
  };
  EXPECT_EQ(copyEdge(), 0);
  EXPECT_TRUE(impose([&](QDialog& w) {
    enter(w, qb::app::imposition_window::复制列数, u("3"));
    EXPECT_EQ(objects(), 3);
    // The canvas behind the window shows the copy.
    EXPECT_GT(copyEdge(), 0);
    apptest::clickButton(apptest::stepButton(w, qb::app::imposition_window::复制行数, "_增加"));
    EXPECT_EQ(box(w, qb::app::imposition_window::复制行数)->text(), u("2"));
    EXPECT_EQ(objects(), 6);
    enter(w, qb::app::imposition_window::水平间距编辑框, u("1.5"));
    EXPECT_EQ(box(w, qb::app::imposition_window::水平间距编辑框)->text(), u("1.50"));
    const float cell = std::trunc(drawn.object.points[1].x - drawn.object.points[0].x);
    EXPECT_EQ(doc().objectList[3].object.points[0].x, drawn.object.points[0].x + cell + 150);
    apptest::clickInWindow(w, qb::app::imposition_window::单选框1);
    // Corners, columns and rows; the gaps (1.5 mm, 0) hold no two bleeds
    // of 3 mm, so no dotted marks.
    EXPECT_EQ(objects(), 6 + 8 + 12 + 8);
    EXPECT_EQ(snapshots(), before) << "no step while the window is open";
    apptest::clickInWindow(w, qb::app::imposition_window::确认);
  }));
  EXPECT_EQ(objects(), 34);
  EXPECT_EQ(snapshots(), before + 1);
  EXPECT_EQ(doc().documentModified, 1);
  EXPECT_EQ(doc().currentObject, rectangle);
  EXPECT_EQ(window().control<QLineEdit>(qb::app::main_window::状左边框)->text(),
            QString::number(drawn.object.points[0].x / 100.0, 'f', 2) + u(" mm"));
  // One undo takes the whole imposition back, one redo brings it again.
  button(app::main_window::工具条_撤消)->trigger();
  ASSERT_EQ(objects(), 1);
  EXPECT_EQ(doc().objectList[0], drawn);
  button(app::main_window::工具条_重做)->trigger();
  EXPECT_EQ(objects(), 34);
}

TEST_F(ImpositionWindowTest, CancelEscAndTheCloseBoxPutTheListBackWithoutAStep) {
  draw(kRectangleTool, 1000, 1000, 2000, 1500);
  draw(kTextTool, 2500, 1000, 4000, 1400);
  window().menuAction(u("全选(&A)"))->trigger();
  const document::LabelDocument found = doc();
  ASSERT_EQ(found.selection.size(), 2u);
  const int before = snapshots();
  const struct {
    const char* closer;
    std::function<void(QDialog&)> close;
  } closers[] = {
      {"取消", [](QDialog& w) { apptest::clickInWindow(w, qb::app::imposition_window::取消); }},
      {"Esc", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"the close box", [](QDialog& w) { w.close(); }},
  };
  for (const auto& c : closers) {
    SCOPED_TRACE(c.closer);
    EXPECT_TRUE(impose([&](QDialog& w) {
      enter(w, qb::app::imposition_window::复制列数, u("4"));
      enter(w, qb::app::imposition_window::复制行数, u("2"));
      enter(w, qb::app::imposition_window::左边距编辑框, u("20"));
      apptest::clickInWindow(w, qb::app::imposition_window::单选框2);
      EXPECT_GT(objects(), 16);
      c.close(w);
    }));
    EXPECT_EQ(doc().objectList, found.objectList);
    EXPECT_EQ(doc().selection, found.selection);
    EXPECT_EQ(doc().currentObject, 0);
    EXPECT_EQ(snapshots(), before);
  }
}

TEST_F(ImpositionWindowTest, SingleCellTakesAStepOnlyWhenItChangedTheLabel) {
  draw(kRectangleTool, 1000, 1000, 2000, 1500);
  const struct {
    const char* what;
    std::function<void(QDialog&)> edit;
    int objects;
    int steps;
  } rows[] = {
      {"nothing changed", [](QDialog& w) { enter(w, qb::app::imposition_window::复制列数, u("1")); }, 1, 0},
      {"no column", [](QDialog& w) { enter(w, qb::app::imposition_window::复制列数, u("0")); }, 1, 0},
      {"the block moved", [](QDialog& w) { enter(w, qb::app::imposition_window::顶边距编辑框, u("30")); }, 1,
       1},
      {"crop marks around one cell",
       [](QDialog& w) { apptest::clickInWindow(w, qb::app::imposition_window::单选框1); }, 1 + 16, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const int before = snapshots();
    const std::vector<document::LayerEntry> found = doc().objectList;
    EXPECT_TRUE(impose([&](QDialog& w) {
      row.edit(w);
      apptest::clickInWindow(w, qb::app::imposition_window::确认);
    }));
    EXPECT_EQ(objects(), row.objects);
    EXPECT_EQ(snapshots(), before + row.steps);
    if (row.steps == 0) continue;
    const std::vector<document::LayerEntry> imposed = doc().objectList;
    button(app::main_window::工具条_撤消)->trigger();
    EXPECT_EQ(doc().objectList, found);
    button(app::main_window::工具条_重做)->trigger();
    EXPECT_EQ(doc().objectList, imposed);
  }
}

TEST_F(ImpositionWindowTest, SpinnersAndBoundsOfTheBoxes) {
  draw(kRectangleTool, 1000, 1000, 2000, 1500);
  EXPECT_TRUE(impose([&](QDialog& w) {
    apptest::clickButton(apptest::stepButton(w, qb::app::imposition_window::复制列数, "_减少"));
    EXPECT_EQ(box(w, qb::app::imposition_window::复制列数)->text(), u("1"));
    apptest::clickButton(apptest::stepButton(w, qb::app::imposition_window::线宽编辑框, "_减少"));
    EXPECT_EQ(box(w, qb::app::imposition_window::线宽编辑框)->text(), u("0.10"));
    enter(w, qb::app::imposition_window::出血编辑框, u("0.5"));
    EXPECT_EQ(box(w, qb::app::imposition_window::出血编辑框)->text(), u("1.00"));
    apptest::clickButton(apptest::stepButton(w, qb::app::imposition_window::水平间距编辑框, "_减少"));
    EXPECT_EQ(box(w, qb::app::imposition_window::水平间距编辑框)->text(), u("-1.00"));
    // Letters do not get into a number box.
    apptest::retypeBox(box(w, qb::app::imposition_window::垂直间距编辑框), u("x2"));
    EXPECT_EQ(box(w, qb::app::imposition_window::垂直间距编辑框)->text(), u("2"));
    apptest::clickInWindow(w, qb::app::imposition_window::取消);
  }));
}

TEST_F(ImpositionWindowTest, GridTooLargeIsRefusedWithAMessage) {
  draw(kRectangleTool, 1000, 1000, 2000, 1500);
  const int before = snapshots();
  EXPECT_TRUE(impose([&](QDialog& w) {
    enter(w, qb::app::imposition_window::复制列数, u("3"));
    ASSERT_EQ(objects(), 3);
    enter(w, qb::app::imposition_window::复制行数, u("1000"));
    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_TRUE(dialogs().messages()[0].text.contains(u("2000")))
        << dialogs().messages()[0].text.toStdString();
    EXPECT_EQ(dialogs().messages()[0].icon, platform::MessageIcon::Exclamation);
    // The counts of the last run come back and stay in force.
    EXPECT_EQ(box(w, qb::app::imposition_window::复制行数)->text(), u("1"));
    EXPECT_EQ(objects(), 3);
    enter(w, qb::app::imposition_window::复制行数, u("2"));
    EXPECT_EQ(objects(), 6);
    apptest::clickInWindow(w, qb::app::imposition_window::确认);
  }));
  EXPECT_EQ(snapshots(), before + 1);
}

TEST_F(ImpositionWindowTest, MultiSelectionIsImposedWholeAndStaysSelected) {
  draw(kRectangleTool, 1000, 1000, 2000, 1500);
  draw(kTextTool, 1000, 1600, 2500, 2000);
  window().menuAction(u("全选(&A)"))->trigger();
  const std::vector<std::int32_t> selected = doc().selection;
  const document::LabelDocument found = doc();
  EXPECT_TRUE(impose([&](QDialog& w) {
    enter(w, qb::app::imposition_window::复制列数, u("2"));
    enter(w, qb::app::imposition_window::水平间距编辑框, u("2"));
    apptest::clickInWindow(w, qb::app::imposition_window::确认);
  }));
  ASSERT_EQ(objects(), 4);
  // One cell is the selection's box, whole hundredths of a millimetre.
  const float width =
      std::max(found.objectList[0].object.points[1].x, found.objectList[1].object.points[1].x) -
      std::min(found.objectList[0].object.points[0].x, found.objectList[1].object.points[0].x);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(object(3 + k).objectType(), found.objectList[size_t(k)].object.objectType());
    EXPECT_FLOAT_EQ(object(3 + k).points[0].x,
                    float(found.objectList[size_t(k)].object.points[0].x + std::trunc(width) + 200));
  }
  EXPECT_EQ(doc().selection, selected);
}

// What the page shows of a printed object: its box on the first label of
// the page, on a white border a decoder needs.
QImage printedBox(const QImage& page, const document::LabelObject& o) {
  const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
  const QImage inside = print::test::cropMm100(page, slot.x + o.points[0].x, slot.y + o.points[0].y,
                                               slot.x + o.points[1].x, slot.y + o.points[1].y, kDpi);
  QImage framed(inside.width() + 80, inside.height() + 80, QImage::Format_Grayscale8);
  framed.fill(255);
  for (int y = 0; y < inside.height(); ++y)
    for (int x = 0; x < inside.width(); ++x) {
      const int g = qGray(inside.pixel(x, y));
      framed.setPixel(x + 40, y + 40, qRgb(g, g, g));
    }
  return framed;
}

// The page around object o as it stands: its box and `margin` (0.01 mm)
// on every side, nothing cleared.
QImage printedAround(const QImage& page, const document::LabelObject& o, double margin) {
  const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
  return print::test::cropMm100(page, slot.x + o.points[0].x - margin, slot.y + o.points[0].y - margin,
                                slot.x + o.points[1].x + margin, slot.y + o.points[1].y + margin, kDpi);
}

// The share of dark pixels the page shows in a box of the label (0.01 mm).
double inkOnLabel(const QImage& page, double x1, double y1, double x2, double y2) {
  const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
  return print::test::darkShare(page, slot.x + x1, slot.y + y1, slot.x + x2, slot.y + y2, kDpi);
}

// A text and a QR Code drawn with the mouse, both selected, imposed 3 x 2
// with crop marks and printed: every code decodes in its cell and every
// mark is on the page where the document holds it.
TEST_F(ImpositionWindowTest, TextAndQrCodeImposedThreeByTwoPrintWithTheirCropMarks) {
  draw(kTextTool, 800, 500, 2000, 850);
  draw(kCodeTool, 800, 950, 2000, 2150);
  pickQrCode();
  ASSERT_EQ(last().code2d().symbology, Symbology::QrCode);
  window().menuAction(u("全选(&A)"))->trigger();
  ASSERT_EQ(doc().selection.size(), 2u);
  const document::LabelDocument found = doc();
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (const document::LayerEntry& e : found.objectList) {
    left = std::min(left, e.object.points[0].x);
    top = std::min(top, e.object.points[0].y);
    right = std::max(right, e.object.points[1].x);
    bottom = std::max(bottom, e.object.points[1].y);
  }
  EXPECT_TRUE(impose([](QDialog& w) {
    enter(w, qb::app::imposition_window::复制列数, u("3"));
    enter(w, qb::app::imposition_window::复制行数, u("2"));
    enter(w, qb::app::imposition_window::水平间距编辑框, u("2"));
    enter(w, qb::app::imposition_window::垂直间距编辑框, u("3"));
    enter(w, qb::app::imposition_window::左边距编辑框, u("10"));
    enter(w, qb::app::imposition_window::顶边距编辑框, u("6"));
    enter(w, qb::app::imposition_window::线长编辑框, u("4"));
    enter(w, qb::app::imposition_window::线宽编辑框, u("0.3"));
    enter(w, qb::app::imposition_window::出血编辑框, u("1"));
    apptest::clickInWindow(w, qb::app::imposition_window::单选框1);
    apptest::screenshot(w, "imposition_three_by_two");
    apptest::clickInWindow(w, qb::app::imposition_window::确认);
  }));
  apptest::screenshot(window(), "imposition_three_by_two_canvas");
  // 2 objects in 6 cells, then 8 + 4 x 3 + 4 x 2 marks and 2 x 2 + 2 x 1 dotted ones.
  const int marks = 8 + 12 + 8 + 4 + 2;
  ASSERT_EQ(objects(), 12 + marks);
  const double W = std::trunc(right - left), H = std::trunc(bottom - top);
  // The block starts at the typed (10, 6) mm; its first mark stands above its corner.
  // Its first mark stands above the corner of the block grown by the 1 mm
  // bleed; the first column's mark at the column's own edge, 1 mm above it.
  const document::LabelObject& first = object(13);
  EXPECT_EQ(first.points[0], (document::DocPoint{900, 100}));
  EXPECT_EQ(first.points[1], (document::DocPoint{900, 500}));
  EXPECT_EQ(object(12 + 9).points[0], (document::DocPoint{1000, 100}));
  EXPECT_EQ(object(12 + 9).points[1], (document::DocPoint{1000, 500}));

  const QImage page = apptest::printFirstPdfPage(*program, kDpi);
  ASSERT_FALSE(page.isNull()) << "pdftoppm reads the PDF back";
  int codes = 0;
  for (int i = 1; i <= 12; ++i) {
    const document::LabelObject& o = object(i);
    if (document::typeCode(o.objectType()) != kCodeTool) continue;
    SCOPED_TRACE(i);
    ++codes;
    // Cell (c, r) lies (c - 1)(W + 2 mm) across and (r - 1)(H + 3 mm) down from (10, 6) mm.
    const double across =
        (o.points[0].x - found.objectList[1].object.points[0].x - (1000 - left)) / (W + 200);
    const double down = (o.points[0].y - found.objectList[1].object.points[0].y - (600 - top)) / (H + 300);
    EXPECT_NEAR(across, std::round(across), 1e-3);
    EXPECT_NEAR(down, std::round(down), 1e-3);
    const test::Decoded d = test::decodeImage(printedBox(page, o), {.format = "QRCode", .characterSet = {}});
    EXPECT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.text, found.objectList[1].object.code2d().data);
  }
  EXPECT_EQ(codes, 6);
  for (int i = 13; i <= objects(); ++i) {
    SCOPED_TRACE(i);
    const document::LabelObject& m = object(i);
    ASSERT_EQ(m.objectType(), ObjectType::Line);
    const bool vertical = m.points[0].x == m.points[1].x;
    // A band 0.3 mm to either side of the mark, less its ends, and a band
    // 0.4 to 0.8 mm beside it, short of the next mark (1 mm off at least).
    const auto band = [&](double from, double to) {
      const double ax = vertical ? from : 40, ay = vertical ? 40 : from;
      const double bx = vertical ? to : -40, by = vertical ? -40 : to;
      return inkOnLabel(page, m.points[0].x + ax, m.points[0].y + ay, m.points[1].x + bx, m.points[1].y + by);
    };
    // The 0.3 mm pen of the solid marks fills half of it; the dotted ones
    // are drawn with the one-pixel dotted pen.
    EXPECT_GT(band(-30, 30), m.line().penStyle == 3 ? 0.03 : 0.3);
    EXPECT_LT(band(40, 80), 0.02);
  }
}

// A Data Matrix drawn on a label made by 新建, saved, opened again from its
// file, imposed 2 x 2 with crop marks at the window's own length, width and
// bleed, and printed: every copy reads from the page as it stands around
// it (half the gap and more), the marks clear of every copy.
TEST_F(ImpositionWindowTest, DataMatrixOpenedFromItsFileImposedWithCropMarksReadsInEveryCell) {
  draw(kCodeTool, 2000, 2000, 3000, 3000);
  pick(editor::panel::二维_条码类型组合框, "Data Matrix");
  auto* data = platform::findControl<QTextEdit>(window(), editor::panel::二维_条码数字编辑框);
  ASSERT_NE(data, nullptr);
  data->setFocus();
  QTest::keyClick(data, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(data, u("SHIP-2026-0042"));
  QTest::keyClick(data, Qt::Key_Return);
  ASSERT_EQ(last().code2d().data, "SHIP-2026-0042");
  const std::string file = (program->home() / "dm.qbx").string();
  dialogs().answerFile(QString::fromStdString(file));
  apptest::runMenu(window(), "另存为...");
  apptest::runMenu(window(), "关闭(&C)");
  ASSERT_EQ(doc().documentOpen, 0);
  dialogs().answerFile(QString::fromStdString(file));
  apptest::runMenu(window(), "打开(&O)");
  ASSERT_EQ(doc().documentOpen, 1);
  ASSERT_EQ(objects(), 1);
  window().menuAction(u("全选(&A)"))->trigger();
  ASSERT_EQ(doc().currentObject, 1) << "the one code is current";
  const document::LabelObject code = object(1);
  EXPECT_TRUE(impose([](QDialog& w) {
    EXPECT_EQ(box(w, qb::app::imposition_window::出血编辑框)->text(), u("3.00"));
    enter(w, qb::app::imposition_window::复制列数, u("2"));
    enter(w, qb::app::imposition_window::复制行数, u("2"));
    enter(w, qb::app::imposition_window::水平间距编辑框, u("4"));
    enter(w, qb::app::imposition_window::垂直间距编辑框, u("4"));
    enter(w, qb::app::imposition_window::左边距编辑框, u("20"));
    enter(w, qb::app::imposition_window::顶边距编辑框, u("20"));
    apptest::clickInWindow(w, qb::app::imposition_window::单选框1);
    apptest::clickInWindow(w, qb::app::imposition_window::确认);
  }));
  ASSERT_GT(objects(), 4);
  const QImage page = apptest::printFirstPdfPage(*program, kDpi);
  ASSERT_FALSE(page.isNull()) << "pdftoppm reads the PDF back";
  int codes = 0;
  for (int i = 1; i <= objects(); ++i) {
    const document::LabelObject& o = object(i);
    if (document::typeCode(o.objectType()) != kCodeTool) continue;
    SCOPED_TRACE(i);
    ++codes;
    EXPECT_NEAR(o.points[1].x - o.points[0].x, code.points[1].x - code.points[0].x, 1);
    const test::Decoded d =
        test::decodeImage(printedAround(page, o, 200), {.format = "DataMatrix", .characterSet = {}});
    EXPECT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.text, "SHIP-2026-0042");
    // No mark reaches into the copy or the 1 mm around it.
    EXPECT_LT(
        inkOnLabel(page, o.points[0].x - 100, o.points[0].y - 100, o.points[0].x - 10, o.points[1].y + 100),
        0.001);
    EXPECT_LT(
        inkOnLabel(page, o.points[0].x - 100, o.points[0].y - 100, o.points[1].x + 100, o.points[0].y - 10),
        0.001);
  }
  EXPECT_EQ(codes, 4);
}

// The window on a 100 × 70 mm label made by 新建: it opens where the label
// it changes stays in view, and a block that grows past the label says so
// before 确定.
class ImpositionOnSmallLabelTest : public ImpositionWindowTest {
 protected:
  apptest::ProgramStart start() override { return {{}, apptest::labelOfSize("100", "70")}; }
  QRect onScreen(double x1, double y1, double x2, double y2) {
    return QRect(canvas()->mapToGlobal(at(x1, y1)), canvas()->mapToGlobal(at(x2, y2))).normalized();
  }
};

TEST_F(ImpositionOnSmallLabelTest, OpensBesideTheLabelAndWarnsOfABlockOffIt) {
  ASSERT_NEAR(doc().labelPage.width, 100.0f, 0.01f);
  draw(kRectangleTool, 400, 400, 9500, 6500);
  const document::LabelObject drawn = last();
  const QRect selection =
      onScreen(drawn.points[0].x, drawn.points[0].y, drawn.points[1].x, drawn.points[1].y);
  const QRect label = onScreen(0, 0, 10000, 7000);
  EXPECT_TRUE(impose([&](QDialog& w) {
    const QRect placed = w.frameGeometry();
    EXPECT_FALSE(placed.contains(selection.center())) << "the window covers the middle of the selection";
    EXPECT_TRUE(w.screen()->availableGeometry().contains(w.geometry()));
    // Where the screen has room beside the label, none of it is covered.
    if (w.screen()->availableGeometry().width() - label.right() > placed.width()) {
      EXPECT_FALSE(placed.intersects(label));
    }
    QLabel* warning = apptest::namedChild<QLabel>(w, qb::app::imposition_window::超出标签提示);
    EXPECT_FALSE(warning->isVisible()) << "one cell lies on the label";
    enter(w, qb::app::imposition_window::复制列数, u("2"));
    enter(w, qb::app::imposition_window::复制行数, u("2"));
    EXPECT_TRUE(warning->isVisible());
    const QString text = warning->text();
    // The block of two by two cells of the drawn size, without gaps.
    const auto twice = [](float from, float to) { return QString::number(2 * (to - from) / 100.0, 'f', 2); };
    const QString block = twice(drawn.points[0].x, drawn.points[1].x) + u(" × ") +
                          twice(drawn.points[0].y, drawn.points[1].y) + u(" mm");
    EXPECT_TRUE(text.contains(block)) << text.toStdString() << " holds no " << block.toStdString();
    EXPECT_TRUE(text.contains(u("100.00 × 70.00 mm"))) << text.toStdString();
    apptest::screenshot(w, "imposition_off_label");
    enter(w, qb::app::imposition_window::复制列数, u("1"));
    enter(w, qb::app::imposition_window::复制行数, u("1"));
    EXPECT_FALSE(warning->isVisible());
    apptest::clickInWindow(w, qb::app::imposition_window::取消);
  }));
  EXPECT_EQ(objects(), 1);
}

// A small code at the label's top right, the window at a corner of the
// screen: the copies appear where the code is, so the window leaves it in
// view wherever it stands on the label.
TEST_F(ImpositionOnSmallLabelTest, LeavesASelectionAtTheLabelsEdgeInView) {
  struct Row {
    int line;
    int x1, y1, x2, y2;  // the drawn rectangle, 0.01 mm
  } const rows[] = {
      {__LINE__, 7700, 500, 8900, 1700},   // top right, where a Data Matrix sits beside a barcode
      {__LINE__, 500, 500, 1700, 1700},    // top left
      {__LINE__, 7700, 5300, 8900, 6500},  // bottom right
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    draw(kRectangleTool, r.x1, r.y1, r.x2, r.y2);
    const document::LabelObject drawn = last();
    const QRect selection =
        onScreen(drawn.points[0].x, drawn.points[0].y, drawn.points[1].x, drawn.points[1].y);
    EXPECT_TRUE(impose([&](QDialog& w) {
      EXPECT_FALSE(w.frameGeometry().intersects(selection)) << "the window covers the selection it copies";
      apptest::clickInWindow(w, qb::app::imposition_window::取消);
    }));
  }
}

}  // namespace
}  // namespace qb::app
