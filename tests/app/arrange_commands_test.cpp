// The align toolbar, the layer menu, the Edit menu's clipboard entries,
// their keys and the palette on a real selection in the real main window:
// one undo step per command, and undo takes it back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/frame/services.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "file/load_refresh.h"
#include "support/app_fixture.h"
#include "support/fixture_objects.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ArrangeCommandsTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    doc::LabelDocument& d = app::labelDocument();
    d = qb::editortest::fixtureDocument();
    d.objectList.clear();
    d.labelSettings.paperWidth = 100;
    d.labelSettings.paperHeight = 70;
    // Three rectangles of different sizes and places.
    addRectangle("r1", 500, 500, 2500, 1500, 0x0000FF);
    addRectangle("r2", 3000, 1800, 4000, 3000, 0x00FF00);
    addRectangle("r3", 1500, 3500, 5500, 4500, 0xFF0000);
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
    window->resize(1024, 768);
    window->show();
    QApplication::setActiveWindow(window.get());
    d.zoomFactor = window->designCanvas().view().zoom();
    // The view as opening the label leaves it: centred and scrolled to it.
    qb::file::refreshAfterLoad(d, window->documentViews(), {});
    app::undoHistory().resetHistory();
  }
  void TearDown() override {
    window.reset();
    FrameTest::TearDown();
  }
  static void addRectangle(const char* name, float x1, float y1, float x2, float y2, std::int32_t fill) {
    doc::LayerEntry e;
    e.name = name;
    e.object.setKind(doc::ObjectType::Rectangle);
    e.object.points = {doc::DocPoint{x1, y1}, doc::DocPoint{x2, y2}};
    e.object.rectangle().penStyle = 1;
    e.object.rectangle().borderWidth = 0.3f;
    e.object.rectangle().fillColour = fill;
    e.object.rectangle().hatchStyle = 1;
    app::labelDocument().objectList.push_back(e);
  }
  doc::LabelDocument& d() { return app::labelDocument(); }
  float x1(int n) { return d().objectList[size_t(n - 1)].object.points[0].x; }
  QWidget* canvas() { return window->control(qb::app::main_window::主画板组件); }
  QImage canvasImage() {
    QApplication::processEvents();
    return window->canvas()->image();
  }
  int snapshots() const { return app::undoHistory().count(); }
  QAction* entry(const QString& caption) {
    QAction* a = window->menuAction(caption);
    EXPECT_NE(a, nullptr) << caption.toStdString();
    return a;
  }
  QAction* entry(const char* caption) { return entry(u(caption)); }
  // A toolbar button's entry, named by its control name.
  QAction* entry(qb::platform::ControlName button) { return entry(button.text()); }
  // A click on a button of the align toolbar, as a user makes it.
  void clickAlignButton(qb::platform::ControlName name) {
    QAction* action = entry(name);
    auto* bar = window->control<QToolBar>(qb::app::main_window::对齐工具条组件);
    QWidget* button = bar ? bar->widgetForAction(action) : nullptr;
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const doc::LayerEntry& e : d().objectList) out.push_back(e.name);
    return out;
  }
  void key(int k, Qt::KeyboardModifiers modifiers = {}) {
    canvas()->setFocus();
    QTest::keyClick(canvas(), Qt::Key(k), modifiers);
  }

  std::unique_ptr<app::MainWindow> window;
};

TEST_F(ArrangeCommandsTest, AlignLeftFromTheToolbarAndUndo) {
  d().selection = {1, 2, 3};
  window->designCanvas().redrawCanvas();
  const QImage before = canvasImage();
  qb::apptest::screenshot(*window, "align_before");
  clickAlignButton(qb::app::main_window::工具条_左对齐);
  EXPECT_FLOAT_EQ(x1(1), 1500);
  EXPECT_FLOAT_EQ(x1(2), 1500);
  EXPECT_FLOAT_EQ(x1(3), 1500);
  EXPECT_EQ(snapshots(), 2) << "one step";
  EXPECT_NE(canvasImage(), before);
  qb::apptest::screenshot(*window, "align_after");
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_FLOAT_EQ(x1(1), 500);
  EXPECT_FLOAT_EQ(x1(2), 3000);
}

TEST_F(ArrangeCommandsTest, ToolbarButtonsAreEnabledAndRefusalsRecordNothing) {
  const qb::platform::ControlName taking[] = {
      qb::app::main_window::工具条_左对齐,   qb::app::main_window::工具条_水平平均分布,
      qb::app::main_window::等工具条_宽,     qb::app::main_window::工具条_上移,
      qb::app::main_window::工具条_移到最下, qb::app::main_window::工具条_页面右对齐};
  // Nothing selected: only the area pick, which waits for a drag, is live.
  for (qb::platform::ControlName name : taking)
    EXPECT_FALSE(entry(name)->isEnabled()) << name << " with nothing selected";
  EXPECT_TRUE(entry(qb::app::main_window::工具条_区域居中对齐)->isEnabled());
  d().selection = {1, 2, 3};
  window->designCanvas().redrawCanvas();
  for (qb::platform::ControlName name : taking) EXPECT_TRUE(entry(name)->isEnabled()) << name;
  d().selection.clear();
  d().currentObject = 1;
  clickAlignButton(qb::app::main_window::工具条_左对齐);
  EXPECT_EQ(snapshots(), 1) << "one object is no multi-selection";
  d().objectList[0].locked = 1;
  clickAlignButton(qb::app::main_window::工具条_页面右对齐);
  EXPECT_EQ(snapshots(), 1);
  EXPECT_FLOAT_EQ(x1(1), 500);
}

TEST_F(ArrangeCommandsTest, PageAlignmentOfTheCurrentObject) {
  d().currentObject = 2;
  window->designCanvas().redrawCanvas();
  clickAlignButton(qb::app::main_window::工具条_页面右对齐);
  EXPECT_FLOAT_EQ(d().objectList[1].object.points[1].x, 8000);
  clickAlignButton(qb::app::main_window::工具条_页面水平居中);
  EXPECT_FLOAT_EQ(x1(2), 3500);
  EXPECT_EQ(snapshots(), 3);
  app::commands().run(app::Command::runUndoCommand);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_FLOAT_EQ(x1(2), 3000);
}

TEST_F(ArrangeCommandsTest, AreaCentreByADragOnTheCanvas) {
  d().currentObject = 1;
  clickAlignButton(qb::app::main_window::工具条_区域居中对齐);
  EXPECT_EQ(window->designCanvas().editor().editing().toolMode, 3);
  const QPoint from(300, 200), to(400, 300);
  QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
  QTest::mouseMove(canvas(), to);
  QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
  EXPECT_EQ(window->designCanvas().editor().editing().toolMode, 2);
  EXPECT_EQ(snapshots(), 2);
  EXPECT_NE(x1(1), 500);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_FLOAT_EQ(x1(1), 500);
}

TEST_F(ArrangeCommandsTest, LayerMenuMovesOneStepAndUndo) {
  d().currentObject = 1;
  entry("上移一层")->trigger();
  EXPECT_EQ(names(), (std::vector<std::string>{"r2", "r1", "r3"}));
  EXPECT_EQ(d().currentObject, 2);
  entry("移到最上层")->trigger();
  EXPECT_EQ(names(), (std::vector<std::string>{"r2", "r3", "r1"}));
  EXPECT_EQ(snapshots(), 3);
  app::commands().run(app::Command::runUndoCommand);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r2", "r3"}));
}

TEST_F(ArrangeCommandsTest, BracketKeysMoveTheLayerOrder) {
  d().currentObject = 1;
  key(Qt::Key_BracketRight);
  EXPECT_EQ(names(), (std::vector<std::string>{"r2", "r1", "r3"}));
  key(Qt::Key_BracketRight, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(names(), (std::vector<std::string>{"r2", "r3", "r1"}));
  key(Qt::Key_BracketLeft);
  EXPECT_EQ(names(), (std::vector<std::string>{"r2", "r1", "r3"}));
  key(Qt::Key_BracketLeft, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r2", "r3"}));
  EXPECT_EQ(d().currentObject, 1);
  EXPECT_EQ(snapshots(), 5) << "one step per key";
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(names(), (std::vector<std::string>{"r2", "r1", "r3"}));
}

TEST_F(ArrangeCommandsTest, CopyAndPasteKeysWithThePasteEntryFollowingTheClipboard) {
  qb::app::programDesigner().editor().clearClipboard(true);
  app::commands().availabilityChanged();
  EXPECT_FALSE(entry("粘贴(&V)")->isEnabled()) << "nothing to paste yet";
  d().currentObject = 2;
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(entry("粘贴(&V)")->isEnabled());
  EXPECT_TRUE(entry(qb::app::main_window::工具条_粘贴)->isEnabled());
  EXPECT_EQ(snapshots(), 1) << "a copy changes nothing";
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(d().objectList.size(), 4u);
  EXPECT_EQ(d().objectList[3].object.points, d().objectList[1].object.points);
  EXPECT_EQ(d().currentObject, 4);
  EXPECT_TRUE(d().selection.empty());
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(d().objectList.size(), 3u);
}

TEST_F(ArrangeCommandsTest, CutAndDuplicateKeys) {
  d().currentObject = 3;
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(d().currentObject, 0);
  EXPECT_EQ(snapshots(), 2);
  d().currentObject = 1;
  key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(d().objectList.size(), 3u);
  EXPECT_FLOAT_EQ(x1(3), 813);
  EXPECT_EQ(snapshots(), 3);
  app::commands().run(app::Command::runUndoCommand);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(names(), (std::vector<std::string>{"r1", "r2", "r3"}));
}

TEST_F(ArrangeCommandsTest, EditMenuEntriesOnASelection) {
  d().selection = {3, 1};
  entry("再制(&D)")->trigger();
  ASSERT_EQ(d().objectList.size(), 5u);
  EXPECT_EQ(d().selection, (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(d().currentObject, 0);
  entry("复制(&C)")->trigger();
  entry("粘贴(&V)")->trigger();
  EXPECT_EQ(d().objectList.size(), 7u);
  EXPECT_EQ(d().selection, (std::vector<std::int32_t>{6, 7}));
  EXPECT_EQ(d().currentObject, 0);
  entry("剪切(&X)")->trigger();
  EXPECT_EQ(d().objectList.size(), 5u);
  EXPECT_EQ(snapshots(), 4) << "duplicate, paste and cut; not the copy";
}

TEST_F(ArrangeCommandsTest, KeypadPlusPastesACopyOnlyWhenTheCopyWorked) {
  d().currentObject = 1;
  key(Qt::Key_Plus, Qt::KeypadModifier);
  ASSERT_EQ(d().objectList.size(), 4u);
  EXPECT_EQ(d().currentObject, 4);
  EXPECT_EQ(snapshots(), 2);
  // A locked object is not copied, so the earlier copy is not pasted again.
  d().objectList[3].locked = 1;
  key(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(d().objectList.size(), 4u);
  EXPECT_EQ(snapshots(), 2);
}

TEST_F(ArrangeCommandsTest, PaletteColoursTheSelection) {
  d().selection = {1, 2};
  ASSERT_TRUE(app::services().applyPaletteColour);
  QTest::mouseClick(window->control(qb::app::main_window::颜色画板2), Qt::LeftButton, {},
                    QPoint(15 * 4 + 6, 6));
  EXPECT_EQ(d().objectList[0].object.rectangle().fillColour, d().objectList[1].object.rectangle().fillColour);
  EXPECT_NE(d().objectList[0].object.rectangle().fillColour, 0x0000FF);
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(d().objectList[0].object.rectangle().fillColour, 0x0000FF);
}

}  // namespace
