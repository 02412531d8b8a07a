// The draw-tool strip on the real main window: each tool chosen by its
// button, the gesture's end handed to the factory with a drag box and with
// a click, the new object in the document and on the canvas (codes decoded
// from the canvas image), one snapshot each, and undo taking it away.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/shell/draw_tool_strip.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/tools/tool_defaults.h"
#include "editor/tools/tool_panel_reset.h"
#include "platform/text.h"
#include "support/app_fixture.h"
#include "support/decode.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class DrawToolsTest : public qb::apptest::FrameTest {
 protected:
  // The label is put in place before the window is built, so the window starts with an open 100 by
  // 60 mm page. The history is reset last, so nothing done during the set-up counts as an undo
  // step.
  void SetUp() override {
    FrameTest::SetUp();
    qb::apptest::freshProgramFolder();
    doc::LabelDocument d;
    d.documentOpen = 1;
    d.labelPage.width = 100;
    d.labelPage.height = 60;
    app::labelDocument() = d;
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
    window->resize(1600, 1000);
    window->show();
    QApplication::processEvents();
    window->designCanvas().view().setZoom(1.0f);
    app::undoHistory().resetHistory();
  }
  void TearDown() override {
    window.reset();
    FrameTest::TearDown();
  }
  QToolBar* strip() { return window->control<QToolBar>(qb::app::main_window::画图工具条组件); }
  // Takes the button's position on the strip, which is not the tool's type code. A failed ASSERT
  // leaves only this helper, so the calling test carries on and has to check chosenTool itself.
  void clickTool(int index) {
    QAction* a = strip()->actions().at(index);
    QWidget* button = strip()->widgetForAction(a);
    ASSERT_TRUE(button && button->isVisible()) << "button " << index << " is on the strip";
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // An empty paragraph left last is taken over by the next gesture.
  bool emptyParagraphLast() {
    // Callers need this for counting: when it is true, the next gesture replaces the last object
    // instead of adding one, and the list keeps its length.
    const auto& list = app::labelDocument().objectList;
    return !list.empty() && list.back().object.objectType() == doc::ObjectType::Paragraph &&
           list.back().object.paragraph().lines.empty();
  }
  // The release of a drawing gesture from document point a to b: what the
  // canvas handlers hand the factory (the press took the chosen tool, reset
  // its page and captured it; the release captures what it captures then).
  void finishGesture(doc::DocPoint a, doc::DocPoint b) {
    // The order follows a real gesture: the chosen tool is taken over, its panel page is reset,
    // and only then are the defaults captured, so the new object gets the values of the reset
    // page. The snapshot comes last, once the object is in the document.
    qb::editor::CanvasEditor& e = qb::app::programDesigner().editor();
    render().gestureTool = render().chosenTool;
    const int tool = render().gestureTool;
    qb::editor::resetToolPanel(e, tool);
    qb::editor::captureToolDefaults(e, qb::editor::toolDefaults(), tool);
    const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
    const float z = app::labelDocument().zoomFactor;
    // The drag fields hold canvas positions, so document points are scaled by the zoom and moved
    // by the origin. With zoom 2.5, x = 500 becomes 1250 plus the origin.
    e.dragX1 = a.x * z + origin.x;
    e.dragY1 = a.y * z + origin.y;
    e.dragX2 = b.x * z + origin.x;
    e.dragY2 = b.y * z + origin.y;
    e.createObjectFromTool(0, doc::DocPoint{}, 0);
    app::takeFrameSnapshot();
    QApplication::processEvents();
  }
  // Despite its name this draws nothing; it gives access to the editor's live state, where the
  // chosen tool and the gesture's tool are kept.
  qb::render::EditingState& render() { return qb::app::programDesigner().editor().editing(); }
  // What the user set on the code pages before drawing: the symbology and its module size.
  void chooseCodes() {
    // The values go into the panel controls, not into an object, because drawing takes its
    // defaults from the panel. This must therefore run before the gesture.
    qb::editor::PanelControls& c = qb::app::programDesigner().editor().controls();
    qb::editor::selectFirstItemByValue(c, qb::editor::panel::二维_条码类型组合框, 101);
    c.setText(qb::editor::panel::二维条码窄单元值, u("20"));
    for (qb::platform::ControlName combo :
         {qb::editor::panel::QR_纠错组合框, qb::editor::panel::QR_型号组合框,
          qb::editor::panel::QR_开始模式组合框, qb::editor::panel::QR_掩码组合框})
      c.setCurrentIndex(combo, 0);
    qb::editor::selectFirstItemByValue(c, qb::editor::panel::条码类型组合框, 33);
    c.setText(qb::editor::panel::条码窄单元值, u("13"));
  }
  // Maps hundredths of a millimetre to canvas pixels at 96 dpi: a drag from 1000 to 4000 at zoom 1
  // is 3000 * 96 / 2540, about 113 pixels wide. Call it again after a change of zoom.
  QRect pixelBox(const doc::LabelObject& o) {
    const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
    const double z = app::labelDocument().zoomFactor, ppu = 96.0 / 2540.0;
    return QRect(QPoint(int((o.points[0].x * z + origin.x) * ppu), int((o.points[0].y * z + origin.y) * ppu)),
                 QPoint(int((o.points[1].x * z + origin.x) * ppu), int((o.points[1].y * z + origin.y) * ppu)))
        .normalized();
  }
  // Counts dark pixels, those with a grey value below 100, so softened edges of lines and text
  // count as well. Positions outside the image are skipped, because a box may reach past the
  // canvas and reading a pixel there is invalid.
  int inkIn(const QRect& box) {
    const QImage image = window->canvas()->image();
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100) ++ink;
    return ink;
  }
  // Needs a list that is not empty. The reference points into the list, so it is fetched anew
  // after each gesture.
  const doc::LabelObject& last() { return app::labelDocument().objectList.back().object; }
  int objects() { return int(app::labelDocument().objectList.size()); }

  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
  int last_ = 0;  // the object count before the last gesture
};

TEST_F(DrawToolsTest, StripHoldsEveryToolWithItsCaptionAsTip) {
  QList<QAction*> actions = strip()->actions();
  ASSERT_EQ(actions.size(), int(app::drawToolButtons().size()));
  // The strip must follow the order of drawToolButtons, since the tests choose tools by position.
  for (int i = 0; i < actions.size(); ++i) {
    EXPECT_EQ(actions[i]->toolTip(), u(app::drawToolButtons()[size_t(i)].caption));
    EXPECT_FALSE(actions[i]->icon().isNull()) << i;
    EXPECT_TRUE(actions[i]->isEnabled()) << i;
  }
  EXPECT_TRUE(actions[0]->isChecked());
}

// Pairs a strip position with the type code it must produce. The two differ: button 1 makes type
// 8, and button 6 makes type 3.
struct ToolCase {
  int button;
  int type;
};

TEST_F(DrawToolsTest, EveryToolMakesItsObjectByDragAndByClick) {
  chooseCodes();
  // Pictures ask for a file and tables are refused: both below.
  for (ToolCase c : {ToolCase{1, 8}, ToolCase{2, 14}, ToolCase{3, 1}, ToolCase{5, 2}, ToolCase{6, 3},
                     ToolCase{7, 5}, ToolCase{10, 4}, ToolCase{11, 6}, ToolCase{12, 10}, ToolCase{14, 9}}) {
    SCOPED_TRACE(c.type);
    for (bool click : {false, true}) {
      clickTool(c.button);
      EXPECT_EQ(render().chosenTool, c.type);
      // An empty paragraph at the end will be replaced, so it is left out of the expected count:
      // with 7 objects and such a paragraph last, before is 6 and the list must hold 7 again after
      // the gesture.
      const int before = objects() - (emptyParagraphLast() ? 1 : 0);
      const int previous = objects();
      // Starting the history over for each gesture makes the count below exact: the entry left by
      // the reset plus one snapshot gives 2. It also means that the final undo can reach back just
      // one gesture.
      app::undoHistory().resetHistory();
      // A click is a drag whose two ends are the same point, so the factory gets a box without
      // size.
      finishGesture({1000, 1000}, click ? doc::DocPoint{1000, 1000} : doc::DocPoint{4000, 3000});
      ASSERT_EQ(objects(), before + 1);
      EXPECT_EQ(doc::typeCode(last().objectType()), c.type);
      EXPECT_FALSE(app::labelDocument().objectList.back().name.empty());
      // The new object becomes the current one; the selection counts from 1, so it equals the
      // length of the list.
      EXPECT_EQ(app::labelDocument().currentObject, objects());
      EXPECT_EQ(app::undoHistory().count(), 2) << "one snapshot";
      EXPECT_EQ(render().chosenTool, 0) << "back on the pointer after drawing";
      // A clicked shape has no size; an empty paragraph and a data source draw no ink.
      const bool drawsInk = c.type != 9 && c.type != 6 && !(click && c.type >= 1 && c.type <= 5);
      if (drawsInk) {
        EXPECT_GT(inkIn(pixelBox(last())), 0) << "drawn on the canvas";
      }
      // Keeps the true length, including an empty paragraph that was replaced, because undo brings
      // that paragraph back.
      last_ = previous;
    }
  }
  // Undo takes the last new object away.
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(objects(), last_);
}

TEST_F(DrawToolsTest, CodesOnTheCanvasDecode) {
  chooseCodes();
  clickTool(2);
  finishGesture({1000, 1000}, {3000, 3000});
  ASSERT_EQ(last().objectType(), doc::ObjectType::Code2D);
  qb::test::Decoded qr =
      qb::test::decodeImage(window->canvas()->image().copy(pixelBox(last()).adjusted(-15, -15, 15, 15)));
  EXPECT_TRUE(qr.ok) << qr.error;
  EXPECT_EQ(qr.text, "Quilbar");
  clickTool(1);
  // The zoom is set before the gesture, which uses it to turn document points into canvas
  // positions. The larger scale gives the bars enough pixels to be read.
  window->designCanvas().view().setZoom(2.5f);
  finishGesture({500, 3500}, {5000, 5000});
  ASSERT_EQ(last().objectType(), doc::ObjectType::Barcode);
  QApplication::processEvents();
  qb::test::Decoded linear =
      qb::test::decodeImage(window->canvas()->image().copy(pixelBox(last()).adjusted(-30, -30, 30, 30)));
  EXPECT_TRUE(linear.ok) << linear.error;
  // The data is cut to the length of the decoded text, so a reader that returns only the beginning
  // still passes. An empty result would match as well, which is why the next check is needed.
  EXPECT_EQ(linear.text, qb::platform::gbkToUtf8(last().barcode().data).substr(0, linear.text.size()));
  EXPECT_FALSE(linear.text.empty());
}

TEST_F(DrawToolsTest, TableToolIsRefused) {
  // The refusal comes with the click itself: one message appears, and the pointer is chosen again
  // without any gesture.
  clickTool(9);
  EXPECT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_EQ(render().chosenTool, 0);
  EXPECT_TRUE(strip()->actions().at(0)->isChecked());
}

TEST_F(DrawToolsTest, CtrlKeepsTheTool) {
  clickTool(6);
  qb::editor::CanvasEditor& e = qb::app::programDesigner().editor();
  render().gestureTool = render().chosenTool;
  qb::editor::captureToolDefaults(e, qb::editor::toolDefaults(), 3);
  e.dragX1 = e.dragY1 = 100000;
  e.dragX2 = e.dragY2 = 200000;
  // The first argument stands for the held Ctrl key. With 1 the tool stays chosen after drawing,
  // whereas finishGesture passes 0 and the strip returns to the pointer.
  e.createObjectFromTool(1, doc::DocPoint{}, 0);
  EXPECT_EQ(render().chosenTool, 3);
  // Tool type 3 belongs to the button at position 6, so that button has to stay pressed in.
  EXPECT_TRUE(strip()->actions().at(6)->isChecked());
}

TEST_F(DrawToolsTest, ToolbarsLookedAt) {
  qb::apptest::screenshot(*window, "main_window_toolbars");
  for (qb::platform::ControlName bar :
       {qb::app::main_window::标准工具条组件, qb::app::main_window::对齐工具条组件,
        qb::app::main_window::画图工具条组件}) {
    auto* toolbar = window->control<QToolBar>(bar);
    ASSERT_TRUE(toolbar) << bar;
    for (QAction* a : toolbar->actions()) {
      // Separators, unnamed actions and actions without a picture are left out; a button that
      // shows only an icon needs a tip to explain it.
      if (a->isSeparator() || a->objectName().isEmpty() || !a->icon().availableSizes().size()) continue;
      EXPECT_FALSE(a->toolTip().isEmpty()) << a->objectName().toStdString();
    }
  }
}

}  // namespace
