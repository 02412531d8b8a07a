// Typed geometry on the real main window: typing into the size and
// position boxes (Enter and leaving the box are separate events), clicking
// the size spinners, the wheel over the width box and the label outline
// controls. The object, the canvas and the undo history
// follow, one snapshot per change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "document/shape_styles.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_names.h"
#include "file/load_refresh.h"
#include "support/decode.h"
#include "support/fixture_objects.h"
#include "support/fixture_window.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

constexpr int kRectangle = 3;  // rect1 of the fixture, (100, 200)-(2100, 1200)

class TypedGeometryWindowTest : public qb::apptest::FixtureWindowTest {
 protected:
  void SetUp() override {
    FixtureWindowTest::SetUp();
    // Only the rectangle is drawn, so that its change shows on the canvas.
    doc::LabelDocument& d = app::labelDocument();
    for (size_t i = 0; i < d.objectList.size(); ++i)
      d.objectList[i].hidden = int(i) == kRectangle - 1 ? 0 : 1;
    select(kRectangle);
    app::undoHistory().resetHistory();
  }

  doc::LabelObject& select(int n) {
    doc::LabelDocument& d = app::labelDocument();
    d.currentObject = n;
    qb::app::programDesigner().editor().fillPropertyPanel(
        qb::document::typeCode(d.objectList[size_t(n - 1)].object.objectType()));
    qb::app::programDesigner().editor().showPositionReadout();
    window->designCanvas().redrawCanvas();
    return d.objectList[size_t(n - 1)].object;
  }
  doc::LabelObject& rectangle() { return app::labelDocument().objectList[kRectangle - 1].object; }
  template <typename T>
  T* control(qb::platform::ControlName name) {
    T* w = window->control<T>(name);
    EXPECT_NE(w, nullptr) << name.utf8();
    return w;
  }
  QLineEdit* edit(qb::platform::ControlName name) { return control<QLineEdit>(name); }
  // Types into a box that has the focus, replacing its text.
  void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  // The focus goes elsewhere, as a click on the canvas gives it.
  void leave() {
    window->focusCanvas();
    QApplication::processEvents();
  }
  int snapshots() const { return app::undoHistory().count(); }
  QImage canvasImage() {
    QApplication::processEvents();
    return window->canvas()->image();
  }
};

TEST_F(TypedGeometryWindowTest, WidthTypedWithEnterAppliesOnce) {
  const QImage before = canvasImage();
  const int start = snapshots();
  QLineEdit* width = edit(qb::app::main_window::属性_总宽框);
  typeInto(width, "40");
  QTest::keyClick(width, Qt::Key_Return);
  EXPECT_EQ(rectangle().points[1].x, 4100);
  EXPECT_EQ(width->text(), "40.00");
  EXPECT_EQ(snapshots(), start + 1);
  EXPECT_NE(canvasImage(), before) << "the canvas shows the wider rectangle";
  // Leaving the box after Enter applies nothing a second time.
  leave();
  EXPECT_EQ(snapshots(), start + 1);
  // Undo gives the old width back.
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(app::labelDocument().objectList[kRectangle - 1].object.points[1].x, 2100);
}

TEST_F(TypedGeometryWindowTest, HeightTypedAndLeftAppliesOnFocusLoss) {
  const int start = snapshots();
  QLineEdit* height = edit(qb::app::main_window::属性_总高框);
  typeInto(height, "25");
  EXPECT_EQ(rectangle().points[1].y, 1200) << "nothing before the box is left";
  leave();
  EXPECT_EQ(rectangle().points[1].y, 2700);
  EXPECT_EQ(height->text(), "25.00");
  EXPECT_EQ(snapshots(), start + 1);
}

TEST_F(TypedGeometryWindowTest, SpinnersStepOneMillimetre) {
  const int start = snapshots();
  const QImage before = canvasImage();
  QTest::mouseClick(qb::apptest::stepButton(*window, qb::app::main_window::属性_总宽框, "_上"),
                    Qt::LeftButton);
  EXPECT_EQ(edit(qb::app::main_window::属性_总宽框)->text(), "21.00");
  EXPECT_EQ(rectangle().points[1].x, 2200);
  QTest::mouseClick(qb::apptest::stepButton(*window, qb::app::main_window::属性_总高框, "_下"),
                    Qt::LeftButton);
  EXPECT_EQ(edit(qb::app::main_window::属性_总高框)->text(), "9.00");
  EXPECT_EQ(rectangle().points[1].y, 1100);
  EXPECT_EQ(snapshots(), start + 2);
  EXPECT_NE(canvasImage(), before);
}

TEST_F(TypedGeometryWindowTest, WheelOverTheWidthBoxOnlyMovesTheFocus) {
  const int start = snapshots();
  QLineEdit* width = edit(qb::app::main_window::属性_总宽框);
  width->setFocus();
  QApplication::processEvents();
  QWheelEvent wheel(QPointF(10, 10), width->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(width, &wheel);
  QApplication::processEvents();
  EXPECT_TRUE(window->canvas()->hasFocus());
  EXPECT_EQ(width->text(), "20.00");
  EXPECT_EQ(rectangle().points[1].x, 2100);
  EXPECT_EQ(snapshots(), start) << "losing the focus to the wheel applies the unchanged value: nothing";
}

TEST_F(TypedGeometryWindowTest, PositionTypedIntoTheStatusBoxes) {
  QLineEdit* x = edit(qb::app::main_window::状左边框);
  QLineEdit* y = edit(qb::app::main_window::状顶边框);
  EXPECT_EQ(x->text(), "1.00 mm");
  EXPECT_EQ(y->text(), "2.00 mm");
  const int start = snapshots();
  const QImage before = canvasImage();
  typeInto(x, "12.5");
  QTest::keyClick(x, Qt::Key_Return);
  EXPECT_EQ(rectangle().points[0], (doc::DocPoint{1250, 200}));
  EXPECT_EQ(rectangle().points[1].x, 3250) << "the width stays";
  EXPECT_EQ(x->text(), "12.50 mm");
  EXPECT_TRUE(window->canvas()->hasFocus());
  EXPECT_EQ(snapshots(), start + 1);
  EXPECT_NE(canvasImage(), before);
  qb::apptest::screenshot(*window, "typed_geometry_rectangle");
  // Nothing selected: a typed position moves nothing and records nothing.
  app::labelDocument().currentObject = 0;
  typeInto(y, "30");
  QTest::keyClick(y, Qt::Key_Return);
  EXPECT_EQ(rectangle().points[0].y, 200);
  EXPECT_EQ(snapshots(), start + 1);
}

TEST_F(TypedGeometryWindowTest, QrCodeTypedWidthIsAWholeSymbolThatStillReads) {
  doc::LabelDocument& d = app::labelDocument();
  constexpr int kCode = 13;  // qr1, the last fixture object
  for (size_t i = 0; i < d.objectList.size(); ++i) d.objectList[i].hidden = int(i) == kCode - 1 ? 0 : 1;
  d.labelPage.texture = doc::kHatchNone;
  doc::LabelObject& code = d.objectList[kCode - 1].object;
  code.code2d().data = "Quilbar";
  code.code2d().rotation = 0;
  code.code2d().qr = {1, 0, 9, -1, 0, 0, 0, {}};
  select(kCode);
  const int start = snapshots();
  EXPECT_FALSE(edit(qb::app::main_window::属性_总高框)->isEnabled())
      << "the width governs the module at 0 degrees";
  QLineEdit* width = edit(qb::app::main_window::属性_总宽框);
  typeInto(width, "30");
  QTest::keyClick(width, Qt::Key_Return);
  // 21 modules across 30 mm.
  EXPECT_FLOAT_EQ(code.code2d().moduleSize, 56.243f);
  EXPECT_EQ(width->text(), "30.00");
  EXPECT_EQ(edit(qb::app::main_window::属性_总高框)->text(), "30.00");
  EXPECT_EQ(snapshots(), start + 1);
  const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
  const double z = d.zoomFactor, ppu = 96.0 / 2540.0;
  const QRect box(
      QPoint(int((code.points[0].x * z + origin.x) * ppu), int((code.points[0].y * z + origin.y) * ppu)),
      QPoint(int((code.points[1].x * z + origin.x) * ppu), int((code.points[1].y * z + origin.y) * ppu)));
  const qb::test::Decoded read =
      qb::test::decodeImage(canvasImage().copy(box.normalized().adjusted(-15, -15, 15, 15)));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.text, "Quilbar");
}

TEST_F(TypedGeometryWindowTest, LabelOutlineFromTheRadiosAndPictures) {
  doc::LabelDocument& d = app::labelDocument();
  d.currentObject = 0;
  control<QTabWidget>(qb::app::main_window::选择夹2)->setCurrentIndex(1);
  qb::app::programDesigner().editor().fillPropertyPanel(0);
  const int start = snapshots();
  QTest::mouseClick(control<QRadioButton>(qb::editor::panel::标签圆形单选框), Qt::LeftButton);
  EXPECT_EQ(d.labelPage.shape, 1);
  EXPECT_EQ(snapshots(), start + 1);
  EXPECT_FALSE(edit(qb::editor::panel::标签圆角角度)->isEnabled());
  QTest::mouseClick(control<QLabel>(qb::editor::panel::图片框8), Qt::LeftButton);
  EXPECT_EQ(d.labelPage.shape, 3);
  EXPECT_TRUE(control<QRadioButton>(qb::editor::panel::标签菱形单选框)->isChecked());
  EXPECT_FALSE(control<QRadioButton>(qb::editor::panel::标签圆形单选框)->isChecked());
  QTest::mouseClick(control<QRadioButton>(qb::editor::panel::标签圆角矩形单选框), Qt::LeftButton);
  EXPECT_EQ(d.labelPage.shape, 2);
  QLineEdit* corner = edit(qb::editor::panel::标签圆角角度);
  EXPECT_TRUE(corner->isEnabled());
  typeInto(corner, "2.46");
  QTest::keyClick(corner, Qt::Key_Return);
  EXPECT_EQ(corner->text(), "2.5");
  EXPECT_FLOAT_EQ(d.labelPage.cornerSize, 2.5f);
  EXPECT_EQ(snapshots(), start + 4);
  // The label's size from the size boxes with nothing selected.
  QTest::mouseClick(qb::apptest::stepButton(*window, qb::app::main_window::属性_总高框, "_上"),
                    Qt::LeftButton);
  EXPECT_FLOAT_EQ(d.labelPage.height, 51);
  EXPECT_EQ(snapshots(), start + 5);
  qb::apptest::screenshot(*window, "typed_geometry_label_page");
}

}  // namespace
