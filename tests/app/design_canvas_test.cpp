// The design canvas of the real main window: an opened label is drawn on
// it (the page, its objects, a barcode that reads back), the zoom commands
// change the picture and keep the readouts in step, the scroll bars move
// the view, and an undo step redraws what it restores.
#include "app/canvas/design_canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/canvas/canvas_widget.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "support/app_fixture.h"
#include "support/canvas_rig.h"
#include "support/decode.h"
#include "support/source_tree.h"

namespace app = qb::app;
namespace document = qb::document;

namespace {

const std::string kExample = std::string(QB_SOURCE_DIR) + "/examples/sample-labels.qbx";

class DesignCanvasTest : public qb::apptest::FrameTest {
 protected:
  // The window is shown and its events are processed before a test starts, so the layout has
  // settled and the canvas has its size when pictures are taken.
  void SetUp() override {
    FrameTest::SetUp();
    qb::apptest::freshProgramFolder();
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
    window->resize(1280, 900);
    window->show();
    QApplication::processEvents();
  }
  // The window is destroyed first, while what the base fixture set up is still there.
  void TearDown() override {
    window.reset();
    FrameTest::TearDown();
  }
  // The answer is queued before the command runs, because the command asks for the file name
  // during its run and there is no user to supply it.
  void open(const std::string& path) {
    dialogs.answerFile(qb::platform::toQString(path));
    app::commands().run(app::Command::openLabelCommand);
    QApplication::processEvents();
  }
  QImage picture() { return window->canvas()->image(); }
  document::LabelDocument& doc() { return qb::app::labelDocument(); }
  // An object's box in pixels of the visible canvas.
  QRect pixelBox(const document::LabelObject& o) {
    // Document points are in hundredths of a millimetre. The zoom scales the point but not the
    // origin, which is already in canvas units; 96 / 2540 then turns the sum into pixels at 96
    // dpi. At zoom 1 and origin 500, x = 1000 gives 1500 * 96 / 2540 = 56.7, cut to 56. The result
    // holds only for the current zoom and scroll position.
    const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
    const double z = doc().zoomFactor, ppu = 96.0 / 2540.0;
    return QRect(QPoint(int((o.points[0].x * z + origin.x) * ppu), int((o.points[0].y * z + origin.y) * ppu)),
                 QPoint(int((o.points[1].x * z + origin.x) * ppu), int((o.points[1].y * z + origin.y) * ppu)))
        .normalized();
  }
  // Hidden objects are passed over, since they would leave nothing to decode. The pointer leads
  // into the document's own list, so it must not be kept across a change to that list; null means
  // no visible object of the type.
  const document::LabelObject* firstOf(document::ObjectType type) {
    for (const auto& e : doc().objectList)
      if (e.object.objectType() == type && e.hidden == 0) return &e.object;
    return nullptr;
  }

  // The order of these members matters: scope refers to dialogs and so comes after it, and the
  // window, declared last, would be destroyed before both.
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
};

TEST_F(DesignCanvasTest, OpenedLabelIsDrawnAndItsBarcodeReads) {
  open(kExample);
  ASSERT_EQ(doc().documentOpen, 1);
  const QImage image = picture();
  ASSERT_EQ(image.size(), window->canvas()->size());
  // The page sits in the middle of the canvas on the canvas's background.
  const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
  const double ppu = 96.0 / 2540.0, z = doc().zoomFactor;
  const QPoint topLeft(int(origin.x * ppu), int(origin.y * ppu));
  // The page size is in millimetres, so it is multiplied by 100 to match the hundredths used by
  // the origin. A 100 mm page at zoom 1 spans 10000 * 96 / 2540, about 378 pixels.
  const QPoint bottomRight(int((origin.x + doc().labelPage.width * 100 * z) * ppu),
                           int((origin.y + doc().labelPage.height * 100 * z) * ppu));
  EXPECT_TRUE(image.rect().contains(topLeft));
  EXPECT_TRUE(image.rect().contains(bottomRight));
  // The mask removes the alpha byte, so only the colour is compared.
  EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0x6E8FAFu);  // the default canvas colour, RGB 110, 143, 175
  // Counts purely black pixels. The scan stays 2 pixels inside the page on each side, which keeps
  // the page's edge out of the count.
  int ink = 0;
  for (int y = topLeft.y() + 2; y < bottomRight.y() - 2; ++y)
    for (int x = topLeft.x() + 2; x < bottomRight.x() - 2; ++x) ink += (image.pixel(x, y) & 0xFFFFFF) == 0;
  EXPECT_GT(ink, 200);
  qb::apptest::saveScreenshot(image, "sample_labels_canvas");
  // The QR Code reads at actual size; the EAN-13's 13-mil modules (1.2
  // pixels on the screen) read once zoomed.
  const document::LabelObject* code = firstOf(document::ObjectType::Code2D);
  ASSERT_TRUE(code);
  // The crop is widened by 15 pixels a side because a reader needs some blank margin around a
  // code.
  qb::test::Decoded decoded = qb::test::decodeImage(image.copy(pixelBox(*code).adjusted(-15, -15, 15, 15)));
  EXPECT_TRUE(decoded.ok) << decoded.error;
  EXPECT_FALSE(decoded.text.empty());
  const document::LabelObject* barcode = firstOf(document::ObjectType::Barcode);
  ASSERT_TRUE(barcode);
  // Zooming moves and enlarges the barcode, so both the picture and the pixel box are taken again
  // afterwards. At 2.5 a 13-mil module grows from about 1.2 to 3.1 pixels.
  window->designCanvas().view().setZoom(2.5f);
  decoded = qb::test::decodeImage(picture().copy(pixelBox(*barcode).adjusted(-15, -15, 15, 15)),
                                  {.format = "EAN13", .characterSet = {}});
  EXPECT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.text.size(), 13u);
}

TEST_F(DesignCanvasTest, ZoomChangesThePictureAndTheReadouts) {
  open(kExample);
  const QImage atStart = picture();
  const float start = doc().zoomFactor;
  window->zoomIn();
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(doc().zoomFactor, start + 0.25f);
  const QImage zoomedIn = picture();
  EXPECT_NE(zoomedIn, atStart);
  // The readouts show whole percents: a start of 1.0 becomes 1.25 and then "125%".
  const QString readout = QString::number(std::lround((start + 0.25) * 100)) + "%";
  EXPECT_EQ(window->control<QLabel>(qb::app::main_window::状缩放框)->text(), readout);
  EXPECT_EQ(window->control<QComboBox>(qb::app::main_window::缩放组合框)->currentText(), readout);
  window->zoomOut();
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(doc().zoomFactor, start);
  // Zooming out must restore the picture pixel for pixel, which also catches a scroll position
  // that drifted on the way.
  EXPECT_EQ(picture(), atStart);
  app::commands().run(app::Command::zoomToFitCommand);
  EXPECT_NE(doc().zoomFactor, start);
  app::commands().run(app::Command::zoomActualSizeCommand);
  EXPECT_FLOAT_EQ(doc().zoomFactor, 1.0f);
}

TEST_F(DesignCanvasTest, ScrollBarsMoveTheView) {
  open(kExample);
  const QImage before = picture();
  auto* bar = window->control<QScrollBar>(qb::app::main_window::横向滚动条1);
  bar->setValue(bar->value() + 2000);
  QApplication::processEvents();
  EXPECT_NE(picture(), before);
  // Moving the bar to the right shifts the content left, so the horizontal offset turns negative.
  EXPECT_LT(window->designCanvas().view().getScrollOffset().x, 0.0f);
}

// The undone change was the first object's, which the undo makes current:
// the picture is the label as it was with that object selected.
TEST_F(DesignCanvasTest, UndoRedrawsTheRestoredLabel) {
  open(kExample);
  ASSERT_FALSE(doc().objectList.empty());
  // The current object counts from 1, so this selects objectList[0]. The field is written
  // directly, and the redraw below brings the picture into line before it is kept as the
  // reference.
  doc().currentObject = 1;
  app::redrawDesignCanvas();
  const QImage original = picture();
  doc().objectList[0].hidden = doc().objectList[0].hidden ? 0 : 1;
  // The snapshot is taken after the edit, so it records the changed state and undo steps back to
  // the state before it.
  app::takeFrameSnapshot();
  app::redrawDesignCanvas();
  const QImage edited = picture();
  EXPECT_NE(edited, original);
  app::commands().run(app::Command::runUndoCommand);
  QApplication::processEvents();
  EXPECT_EQ(doc().currentObject, 1);
  EXPECT_EQ(picture(), original);
}

TEST_F(DesignCanvasTest, CursorMarksFollowTheMouseOverTheCanvas) {
  open(kExample);
  app::CanvasWidget* canvas = window->canvas();
  // The event is sent straight to the canvas, so the test does not depend on where the real
  // pointer is.
  QMouseEvent move(QEvent::MouseMove, QPointF(120, 80), canvas->mapToGlobal(QPointF(120, 80)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  QWidget* top = window->control(qb::app::main_window::光标上);
  QWidget* left = window->control(qb::app::main_window::光标左);
  QWidget* ruler = window->control(qb::app::main_window::横尺子画板);
  EXPECT_FALSE(top->isHidden());
  // The marks are placed in the coordinates of the ruler's parent, so the ruler's own position is
  // added to the mouse position.
  EXPECT_EQ(top->x(), ruler->x() + 120);
  EXPECT_EQ(left->y(), window->control(qb::app::main_window::纵尺子画板)->y() + 80);
}

TEST_F(DesignCanvasTest, LabelWithEveryObjectTypeAtActualSizeAndZoomed) {
  const std::filesystem::path folder = qb::apptest::freshProgramFolder();
  // The label is saved and then opened like any other, so its objects pass through the file format
  // before they are drawn.
  document::LabelDocument stored = qb::render::test::everyObjectLabel();
  stored.documentOpen = 1;
  const std::string path = (folder / "every-object.qbx").string();
  ASSERT_TRUE(qb::file::saveLabelFile(path, stored));
  open(path);
  ASSERT_EQ(doc().objectList.size(), stored.objectList.size());
  doc().currentObject = 14;  // the QR Code, marked in green
  app::redrawDesignCanvas();
  qb::apptest::screenshot(*window, "canvas_every_object_100");
  const QImage actual = picture();
  window->designCanvas().view().setZoom(2.5f);
  qb::apptest::screenshot(*window, "canvas_every_object_250");
  EXPECT_NE(picture(), actual);
  // The QR Code reads back from the zoomed canvas.
  const QImage crop = picture().copy(pixelBox(doc().objectList[13].object).adjusted(-20, -20, 20, 20));
  const qb::test::Decoded decoded = qb::test::decodeImage(crop, {.format = "QRCode", .characterSet = {}});
  EXPECT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.text, "Quilbar canvas");
}

}  // namespace
