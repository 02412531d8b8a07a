// The right button and the double click on the design canvas: which menu
// fits what lies under the mouse and which items show, which editor a
// double click opens, then the real canvas driven with QTest: the page
// menu, the shape menu of a plain and of a locked box, the paragraph menu
// with its check marks, no menu during a drawing gesture, the in-place
// editor on a paragraph's double click, a window's command for a text, and
// nothing on a resize handle; the menus from the keyboard, in the
// accessibility tree; no undo step is taken by any of them.
#include "app/canvas/canvas_button_events.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <cstdlib>
#include <functional>

#include "app/canvas/canvas_context_menus.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/double_click_editors.h"
#include "app/frame/command_registry.h"
#include "app/frame/main_window_names.h"
#include "editor/tools/tool_defaults.h"
#include "platform/text.h"
#include "support/command_stand_ins.h"
#include "support/open_label_fixture.h"

namespace app = qb::app;
namespace document = qb::document;
using app::DoubleClickEditor;
using document::ObjectType;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

document::LayerEntry object(ObjectType type) {
  document::LayerEntry e;
  e.object.setKind(type);
  e.object.points = {document::DocPoint{1000, 1000}, document::DocPoint{3000, 3000}};
  return e;
}

// The shown state the plan gives an item; nullopt when it leaves it alone.
std::optional<bool> shown(const app::MenuPlan& plan, const char* caption) {
  for (const auto& [c, v] : plan.items)
    if (QString(c) == u(caption)) return v;
  return std::nullopt;
}

struct MenuRow {
  const char* name;
  document::LayerEntry entry;
  bool onObject, clipboard, multi;
  const char* menu;
  std::vector<std::pair<const char*, std::optional<bool>>> items;
};

TEST(CanvasContextMenus, TheMenuFitsWhatLiesUnderTheMouse) {
  document::LayerEntry lockedParagraph = object(ObjectType::Paragraph);
  lockedParagraph.locked = 1;
  document::LayerEntry lockedBox = object(ObjectType::Rectangle);
  lockedBox.locked = 1;
  document::LayerEntry hidden = object(ObjectType::Rectangle);
  hidden.hidden = 1;
  document::LayerEntry combined = object(ObjectType::Barcode);
  combined.object.barcode().contentMode = 4;
  document::LayerEntry combinedCode = object(ObjectType::Code2D);
  combinedCode.object.code2d().contentMode = 4;
  const MenuRow rows[] = {
      {"page, empty clipboard",
       object(ObjectType::Rectangle),
       false,
       false,
       false,
       "右键页面",
       {{"粘贴(&V)", false}}},
      {"page with clipboard",
       object(ObjectType::Rectangle),
       false,
       true,
       false,
       "右键页面",
       {{"粘贴(&V)", true}}},
      {"hidden object", hidden, true, true, false, "可见", {}},
      {"paragraph",
       object(ObjectType::Paragraph),
       true,
       false,
       false,
       "文字2",
       {{"锁定", true},
        {"解除锁定", false},
        {"剪切(&X)", true},
        {"删除...", true},
        {"复制(&C)", true},
        {"区域居中对齐", true},
        {"粘贴(&V)", false}}},
      {"locked paragraph",
       lockedParagraph,
       true,
       true,
       false,
       "文字2",
       {{"锁定", false},
        {"解除锁定", true},
        {"剪切(&X)", false},
        {"删除...", false},
        {"复制(&C)", false},
        {"区域居中对齐", false},
        {"粘贴(&V)", true}}},
      {"box",
       object(ObjectType::Rectangle),
       true,
       false,
       false,
       "右键图形",
       {{"锁定", true}, {"解除锁定", false}, {"导出选中条码图片", false}, {"剪切(&X)", std::nullopt}}},
      {"locked box keeps cut, copy, delete",
       lockedBox,
       true,
       false,
       false,
       "右键图形",
       {{"锁定", false},
        {"解除锁定", true},
        {"区域居中对齐", false},
        {"剪切(&X)", std::nullopt},
        {"删除...", std::nullopt}}},
      {"barcode",
       object(ObjectType::Barcode),
       true,
       false,
       false,
       "右键图形",
       {{"导出选中条码图片", true}, {"批量导出条码图片", true}}},
      {"barcode of combined data",
       combined,
       true,
       false,
       false,
       "右键图形",
       {{"导出选中条码图片", false}, {"批量导出条码图片", false}}},
      {"2D code of combined data",
       combinedCode,
       true,
       false,
       false,
       "右键图形",
       {{"导出选中条码图片", false}}},
      {"2D code", object(ObjectType::Code2D), true, false, false, "右键图形", {{"批量导出条码图片", true}}},
      {"multi-selection",
       object(ObjectType::Rectangle),
       false,
       true,
       true,
       "右键图形",
       {{"设置图层别名", false},
        {"锁定", true},
        {"解除锁定", false},
        {"粘贴(&V)", true},
        {"导出选中条码图片", false}}},
  };
  for (const MenuRow& row : rows) {
    document::LabelDocument doc;
    doc.objectList = {row.entry, object(ObjectType::Line)};
    if (row.multi)
      doc.selection = {1, 2};
    else
      doc.currentObject = 1;
    const app::MenuPlan plan = app::planContextMenu(doc, {}, {row.onObject, row.clipboard});
    ASSERT_TRUE(plan.menu) << row.name;
    EXPECT_EQ(u(plan.menu), u(row.menu)) << row.name;
    for (const auto& [caption, visible] : row.items)
      EXPECT_EQ(shown(plan, caption), visible) << row.name << caption;
  }
}

TEST(CanvasContextMenus, NoMenuWhileAResizeOrADrawingRuns) {
  document::LabelDocument doc;
  doc.objectList = {object(ObjectType::Rectangle)};
  doc.currentObject = 1;
  for (int which = 0; which < 2; ++which) {
    qb::render::EditingState e;
    (which == 0 ? e.resizeActive : e.drawingActive) = 1;
    EXPECT_EQ(app::planContextMenu(doc, e, {true, true}).menu, nullptr) << which;
  }
}

struct EditorRow {
  const char* name;
  document::LayerEntry entry;
  int handle;
  int memberPressed;
  DoubleClickEditor editor;
  const char* window;
};

TEST(DoubleClickEditors, TheObjectsKindAndWhereTheClickLandsChooseTheEditor) {
  const auto with = [](ObjectType type, auto change) {
    document::LayerEntry e = object(type);
    change(e);
    return e;
  };
  const auto nothing = [](document::LayerEntry&) {};
  const int inside = qb::render::kInsideObject, centre = qb::render::kCentreHandle;
  const EditorRow rows[] = {
      {"paragraph", object(ObjectType::Paragraph), inside, 0, DoubleClickEditor::InPlaceText, nullptr},
      {"paragraph from a data source",
       with(ObjectType::Paragraph, [](document::LayerEntry& e) { e.object.paragraph().contentMode = 1; }),
       inside, 0, DoubleClickEditor::None, nullptr},
      {"paragraph on a resize handle", object(ObjectType::Paragraph), qb::render::kTopLeftHandle, 0,
       DoubleClickEditor::None, nullptr},
      {"paragraph missed", object(ObjectType::Paragraph), 0, 0, DoubleClickEditor::None, nullptr},
      {"member of a selection", object(ObjectType::Paragraph), 0, 1, DoubleClickEditor::InPlaceText, nullptr},
      {"text", object(ObjectType::Text), centre, 0, DoubleClickEditor::Window, "字体属性设置"},
      {"locked text", with(ObjectType::Text, [](document::LayerEntry& e) { e.locked = 1; }), centre, 0,
       DoubleClickEditor::Window, "字体属性设置"},
      {"password-locked text",
       with(ObjectType::Text,
            [](document::LayerEntry& e) {
              e.locked = 1;
              e.lockPassword = "x";
            }),
       centre, 0, DoubleClickEditor::None, nullptr},
      {"hidden barcode", with(ObjectType::Barcode, [](document::LayerEntry& e) { e.hidden = 1; }), inside, 0,
       DoubleClickEditor::Window, "条码字符辅助输入"},
      {"locked box", with(ObjectType::Rectangle, [](document::LayerEntry& e) { e.locked = 1; }), inside, 0,
       DoubleClickEditor::None, nullptr},
      {"box", object(ObjectType::Rectangle), inside, 0, DoubleClickEditor::None, nullptr},
      {"line body", object(ObjectType::Line), qb::render::kLineBody, 0, DoubleClickEditor::None, nullptr},
      {"MaxiCode",
       with(ObjectType::Code2D,
            [](document::LayerEntry& e) { e.object.code2d().symbology = qb::barcode::Symbology::MaxiCode; }),
       inside, 0, DoubleClickEditor::Window, "MaxiCode属性设置"},
      {"GS1 QR",
       with(ObjectType::Code2D,
            [](document::LayerEntry& e) { e.object.code2d().symbology = qb::barcode::Symbology::Gs1QrCode; }),
       inside, 0, DoubleClickEditor::Window, "GS1应用标识符设置"},
      {"GS1 Data Matrix",
       with(ObjectType::Code2D,
            [](document::LayerEntry& e) {
              e.object.code2d().symbology = qb::barcode::Symbology::Gs1DataMatrix;
            }),
       inside, 0, DoubleClickEditor::Window, "GS1应用标识符设置"},
      {"QR",
       with(ObjectType::Code2D,
            [](document::LayerEntry& e) { e.object.code2d().symbology = qb::barcode::Symbology::QrCode; }),
       inside, 0, DoubleClickEditor::Window, "二维码辅助输入"},
      {"PDF 417",
       with(ObjectType::Code2D,
            [](document::LayerEntry& e) { e.object.code2d().symbology = qb::barcode::Symbology::Pdf417; }),
       inside, 0, DoubleClickEditor::Window, "二维码辅助输入"},
      {"MySQL source",
       with(ObjectType::DataSource, [](document::LayerEntry& e) { e.object.dataSource().kind = 4; }), inside,
       0, DoubleClickEditor::Window, "数据源窗口_MySQL 数据库"},
      {"custom source",
       with(ObjectType::DataSource, [](document::LayerEntry& e) { e.object.dataSource().kind = 11; }), inside,
       0, DoubleClickEditor::Window, "自定义数据源窗口"},
      {"unknown source kind", with(ObjectType::DataSource, nothing), inside, 0, DoubleClickEditor::Window,
       "数据源窗口_文本文件(*.txt;*.csv)"},
  };
  for (const EditorRow& row : rows) {
    document::LabelDocument doc;
    doc.objectList = {row.entry};
    doc.currentObject = 1;
    const app::DoubleClickChoice c = app::chooseDoubleClickEditor(doc, row.handle, row.memberPressed);
    EXPECT_EQ(c.editor, row.editor) << row.name;
    EXPECT_EQ(c.window ? c.window->text() : QString(), row.window ? u(row.window) : QString()) << row.name;
  }
  document::LabelDocument none;
  none.objectList = {object(ObjectType::Paragraph)};
  none.currentObject = 2;  // outside the list
  EXPECT_EQ(app::chooseDoubleClickEditor(none, inside, 0).editor, DoubleClickEditor::None);
}

class CanvasButtonsTest : public qb::apptest::OpenLabelTest {
 protected:
  void TearDown() override {
    for (QMenu* m : window->findChildren<QMenu*>()) m->hide();
    OpenLabelTest::TearDown();
  }
  QMenu* popup(const char* caption) { return app::popupMenu(*window, caption); }
  QAction* item(const char* menu, const char* caption) { return app::menuItem(*popup(menu), caption); }
  void rightClick(QPoint p) {
    QTest::mouseMove(canvas(), p);
    QTest::mouseClick(canvas(), Qt::RightButton, {}, p);
    QApplication::processEvents();
  }
  // The window with the open menu drawn where it pops up.
  void saveWithMenu(QMenu* menu, const char* name) {
    QImage picture = window->grab().toImage();
    QPainter painter(&picture);
    painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    qb::apptest::saveScreenshot(picture, name);
  }
  // A double click as the desktop delivers it: press, release, double click, release.
  void doubleClick(QPoint p) {
    QTest::mouseMove(canvas(), p);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(canvas(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
  }
  qb::render::EditingState& editing() { return window->designCanvas().editor().editing(); }
};

TEST_F(CanvasButtonsTest, RightClicksPopUpTheMenuOfWhatLiesUnderTheMouse) {
  const int before = snapshots();
  rightClick(at(9000, 500));  // the empty page
  ASSERT_TRUE(popup("右键页面")->isVisible());
  EXPECT_FALSE(item("右键页面", "粘贴(&V)")->isVisible());
  popup("右键页面")->hide();
  rightClick(at(2000, 2000));  // the first box: selected, its menu
  EXPECT_EQ(doc().currentObject, 1);
  ASSERT_TRUE(popup("右键图形")->isVisible());
  saveWithMenu(popup("右键图形"), "context_menu");
  EXPECT_TRUE(item("右键图形", "锁定")->isVisible());
  EXPECT_FALSE(item("右键图形", "解除锁定")->isVisible());
  EXPECT_FALSE(item("右键图形", "导出选中条码图片")->isVisible());
  popup("右键图形")->hide();
  rightClick(at(6000, 2000));  // the locked box
  EXPECT_EQ(doc().currentObject, 2);
  EXPECT_FALSE(item("右键图形", "锁定")->isVisible());
  EXPECT_TRUE(item("右键图形", "解除锁定")->isVisible());
  EXPECT_TRUE(item("右键图形", "剪切(&X)")->isVisible());
  popup("右键图形")->hide();
  rightClick(at(3000, 4000));  // the paragraph
  EXPECT_EQ(doc().currentObject, 3);
  ASSERT_TRUE(popup("文字2")->isVisible());
  int alignments = 0;
  for (const char* a : {"左对齐", "中间对齐", "右对齐"}) alignments += item("文字2", a)->isChecked();
  EXPECT_EQ(alignments, 1);
  EXPECT_EQ(snapshots(), before);  // choosing by the right button changes nothing to undo
}

// From the keyboard, as a user without a mouse asks for it: the Menu key
// (which the window system sends as a keyboard menu request and as the key)
// and Shift+F10 pop up the current object's menu at its middle, or the
// page's menu at the canvas's middle when nothing is current; while it is
// open the menu is the canvas's last child in the accessibility tree.
TEST_F(CanvasButtonsTest, TheMenuKeyAndShiftF10PopUpTheMenuOfTheCurrentObject) {
  const auto menuKey = [this] {
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), canvas()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(canvas(), &request);
    QTest::keyClick(canvas(), Qt::Key_Menu);
  };
  const auto shiftF10 = [this] { QTest::keyClick(canvas(), Qt::Key_F10, Qt::ShiftModifier); };
  const struct {
    const char* name;
    int current;  // 0: none
    std::function<void()> press;
    const char* menu;
    QPoint middle;  // in document units
  } rows[] = {
      {"Menu key, nothing current", 0, menuKey, "右键页面", {}},
      {"Shift+F10, nothing current", 0, shiftF10, "右键页面", {}},
      {"Menu key on the box", 1, menuKey, "右键图形", {2500, 2000}},
      {"Shift+F10 on the locked box", 2, shiftF10, "右键图形", {6500, 2000}},
      {"Shift+F10 on the paragraph", 3, shiftF10, "文字2", {3000, 4000}},
  };
  const int before = snapshots();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.current == 0)
      QTest::mouseClick(canvas(), Qt::LeftButton, {}, at(9500, 5800));  // the empty page
    else
      QTest::mouseClick(canvas(), Qt::LeftButton, {}, at(row.middle.x(), row.middle.y()));
    QApplication::processEvents();
    ASSERT_EQ(doc().currentObject, row.current);
    canvas()->setFocus();
    row.press();
    QApplication::processEvents();
    QMenu* menu = popup(row.menu);
    ASSERT_TRUE(menu->isVisible());
    const QPoint expected = row.current == 0 ? canvas()->rect().center() : at(row.middle.x(), row.middle.y());
    // A menu too tall for the screen below the point stands above it.
    const QRect shown(canvas()->mapFromGlobal(menu->pos()), menu->size());
    EXPECT_LE(std::abs(shown.left() - expected.x()), 2);
    EXPECT_TRUE(shown.top() <= expected.y() + 2 && shown.bottom() + 2 >= expected.y())
        << shown.top() << ".." << shown.bottom() << " " << expected.y();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(canvas());
    ASSERT_NE(face, nullptr);
    ASSERT_GT(face->childCount(), 0);
    QAccessibleInterface* last = face->child(face->childCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->object(), menu);
    EXPECT_EQ(last->role(), QAccessible::PopupMenu);
    menu->hide();
    QApplication::processEvents();
    EXPECT_NE(face->child(face->childCount() - 1), last) << "a closed menu leaves the tree";
  }
  EXPECT_EQ(snapshots(), before);
}

// Whether a screen reader that walks the accessibility tree down from the
// main window meets `menu`, and the captions it reads of its entries.
bool walkFinds(QAccessibleInterface* node, QMenu* menu, QStringList& entries, int depth = 0) {
  if (!node || depth > 40) return false;
  if (node->object() == menu) {
    for (int i = 0; i < node->childCount(); ++i)
      if (QAccessibleInterface* entry = node->child(i); entry && !entry->state().invisible)
        entries << entry->text(QAccessible::Name);
    return true;
  }
  for (int i = 0; i < node->childCount(); ++i)
    if (walkFinds(node->child(i), menu, entries, depth + 1)) return true;
  return false;
}

// Every menu the canvas pops up with the right button, on the page, an
// object, a paragraph and inside the open in-place editor, is in the tree
// while it is open, with its entries' captions, and leaves it when it closes.
TEST_F(CanvasButtonsTest, EveryRightButtonMenuIsInTheAccessibilityTreeWhileOpen) {
  const auto inEditor = [this] {
    doubleClick(at(3000, 4000));
    QWidget* area = window->control<QTextEdit>(qb::app::main_window::文字编辑框)->viewport();
    const QPoint inside = area->rect().center();
    QTest::mousePress(area, Qt::RightButton, {}, inside);
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside, area->mapToGlobal(inside));
    QApplication::sendEvent(area, &request);
    QTest::mouseRelease(area, Qt::RightButton, {}, inside);
  };
  const struct {
    const char* where;
    std::function<void()> click;
    const char* menu;
    const char* firstEntry;
  } rows[] = {
      {"the empty page", [this] { rightClick(at(9000, 500)); }, "右键页面", "打印设置(U)"},
      {"a box", [this] { rightClick(at(2000, 2000)); }, "右键图形", "设置图层别名"},
      {"a paragraph", [this] { rightClick(at(3000, 4000)); }, "文字2", nullptr},
      {"the in-place editor", inEditor, "文字1", nullptr},
  };
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.where);
    row.click();
    QApplication::processEvents();
    QMenu* menu = popup(row.menu);
    ASSERT_TRUE(menu->isVisible());
    QStringList entries;
    EXPECT_TRUE(walkFinds(root, menu, entries));
    EXPECT_FALSE(entries.isEmpty());
    if (row.firstEntry) {
      EXPECT_TRUE(entries.contains(u(row.firstEntry))) << entries.join(u("|")).toStdString();
    }
    menu->hide();
    QApplication::processEvents();
    QStringList none;
    EXPECT_FALSE(walkFinds(root, menu, none)) << "a closed menu leaves the tree";
  }
}

TEST_F(CanvasButtonsTest, AMultiSelectionsMenuHidesTheAliasUntilItCloses) {
  doc().selection = {1, 3};
  rightClick(at(2000, 2000));  // on a member: the selection stays
  ASSERT_TRUE(popup("右键图形")->isVisible());
  EXPECT_FALSE(item("右键图形", "设置图层别名")->isVisible());
  EXPECT_EQ(doc().selection, (std::vector<std::int32_t>{1, 3}));
  popup("右键图形")->hide();
  EXPECT_TRUE(item("右键图形", "设置图层别名")->isVisible());
}

TEST_F(CanvasButtonsTest, NoMenuWhileADrawingGestureRuns) {
  editing().drawingActive = 1;
  rightClick(at(9000, 500));
  for (const char* m : {"右键页面", "右键图形", "文字2", "可见"}) EXPECT_FALSE(popup(m)->isVisible()) << m;
  editing().drawingActive = 0;
}

TEST_F(CanvasButtonsTest, DoubleClickOnAParagraphOpensTheInPlaceEditor) {
  const int before = snapshots();
  doubleClick(at(3000, 4000));
  auto* editor = window->control<QTextEdit>(qb::app::main_window::文字编辑框);
  EXPECT_EQ(doc().currentObject, 3);
  ASSERT_TRUE(editor->isVisible());
  qb::apptest::screenshot(*window, "paragraph_editor");
  EXPECT_EQ(editor->toPlainText(), u("段落"));
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->textCursor().position(), 2);  // the caret at the end
  // It lies over the paragraph's box.
  EXPECT_NEAR(editor->x(), at(1000, 3500).x(), 2);
  EXPECT_NEAR(editor->y(), at(1000, 3500).y(), 2);
  EXPECT_EQ(snapshots(), before);
  // A right click inside it, as the desktop delivers it (the press, then the
  // menu request), pops up its text menu alone.
  QWidget* area = editor->viewport();
  const QPoint inside = area->rect().center();
  QTest::mouseMove(area, inside);
  QTest::mousePress(area, Qt::RightButton, {}, inside);
  QContextMenuEvent request(QContextMenuEvent::Mouse, inside, area->mapToGlobal(inside));
  QApplication::sendEvent(area, &request);
  QTest::mouseRelease(area, Qt::RightButton, {}, inside);
  QApplication::processEvents();
  QStringList shown;
  for (QMenu* m : window->findChildren<QMenu*>())
    if (m->isVisible()) shown << m->objectName();
  EXPECT_EQ(shown, QStringList{u("文字1_弹出")});
}

TEST_F(CanvasButtonsTest, AToolbarZoomLaysTheOpenInPlaceEditorOverItsParagraphAndKeepsItsFocus) {
  doubleClick(at(3000, 4000));
  auto* editor = window->control<QTextEdit>(qb::app::main_window::文字编辑框);
  ASSERT_TRUE(editor->isVisible());
  window->menuAction(qb::app::main_window::工具条_放大.text())->trigger();
  EXPECT_FLOAT_EQ(doc().zoomFactor, 1.25f);
  ASSERT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_NEAR(editor->x(), at(1000, 3500).x(), 2);
  EXPECT_NEAR(editor->y(), at(1000, 3500).y(), 2);
  // Without the editor the canvas takes the focus.
  editor->hide();
  window->menuAction(qb::app::main_window::工具条_缩小.text())->trigger();
  EXPECT_TRUE(canvas()->hasFocus());
}

TEST_F(CanvasButtonsTest, DoubleClickOnATextRunsItsWindowsCommandAndOnAHandleNothing) {
  std::vector<int> opened;
  qb::apptest::CommandStandIns standIn(app::Command::openFontPropertiesWindow,
                                       [&](int) { opened.push_back(1); });
  doc().objectList[0].object.setKind(ObjectType::Text);
  doubleClick(at(2500, 2000));
  EXPECT_EQ(opened.size(), 1u);
  // The top-left handle of the selected object opens nothing.
  doubleClick(at(1000, 1000) - QPoint(3, 3));
  EXPECT_EQ(opened.size(), 1u);
}

class CanvasFiguresTest : public CanvasButtonsTest {
 protected:
  void leftClick(QPoint p) {
    QTest::mouseMove(canvas(), p);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
  }
};

TEST_F(CanvasFiguresTest, ARightReleaseFinishesAPolygonOfThreeVerticesOrMore) {
  chooseTool(13);  // the polygon
  const size_t before = doc().objectList.size();
  const int steps = snapshots();
  leftClick(at(6000, 3500));
  leftClick(at(9000, 3500));
  rightClick(at(9000, 3500));  // two vertices: the polygon stays open, no menu
  EXPECT_EQ(doc().objectList.size(), before);
  EXPECT_EQ(editing().polygonInProgress, 1);
  for (const char* m : {"右键页面", "右键图形"}) EXPECT_FALSE(popup(m)->isVisible()) << m;
  leftClick(at(9000, 5500));
  rightClick(at(9000, 5500));
  ASSERT_EQ(doc().objectList.size(), before + 1);
  EXPECT_EQ(last().objectType(), ObjectType::Polygon);
  EXPECT_EQ(last().polygon().vertices.size(), 3u);
  EXPECT_NEAR(last().polygon().vertices[1].x, 9000, 30);  // in document units
  EXPECT_NEAR(last().polygon().vertices[1].y, 3500, 30);
  EXPECT_EQ(editing().polygonInProgress, 0);
  EXPECT_EQ(editing().drawingActive, 0);
  EXPECT_EQ(snapshots(), steps + 1);
}

TEST_F(CanvasFiguresTest, ADoubleClickFinishesAPolygonAndACurve) {
  chooseTool(13);
  const size_t before = doc().objectList.size();
  const int steps = snapshots();
  leftClick(at(6000, 3500));
  leftClick(at(9000, 3500));
  leftClick(at(9000, 5500));
  doubleClick(at(7000, 5500));  // the first click's vertex at the same place stays
  ASSERT_EQ(doc().objectList.size(), before + 1);
  EXPECT_EQ(last().polygon().vertices.size(), 4u);
  EXPECT_EQ(snapshots(), steps + 1);
  EXPECT_EQ(qb::editor::toolDefaults().polygon.vertices.size(), 1u);  // emptied
  chooseTool(12);                                                     // the curve
  leftClick(at(6000, 3600));
  leftClick(at(8000, 4500));
  doubleClick(at(9000, 5800));
  ASSERT_EQ(doc().objectList.size(), before + 2);
  EXPECT_EQ(last().objectType(), ObjectType::Curve);
  EXPECT_EQ(editing().curveInProgress, 0);
  EXPECT_EQ(snapshots(), steps + 2);
}

TEST_F(CanvasFiguresTest, ARightReleaseFinishesACurveWithItsPointAndEscCancelsAPolygon) {
  chooseTool(12);
  const size_t before = doc().objectList.size();
  const int steps = snapshots();
  leftClick(at(6000, 3600));
  rightClick(at(9000, 5800));
  ASSERT_EQ(doc().objectList.size(), before + 1);
  EXPECT_EQ(last().objectType(), ObjectType::Curve);
  EXPECT_EQ(snapshots(), steps + 1);
  chooseTool(13);
  leftClick(at(6000, 3500));
  leftClick(at(9000, 3500));
  leftClick(at(9000, 5500));
  QTest::keyClick(canvas(), Qt::Key_Escape);
  rightClick(at(9000, 5500));
  EXPECT_EQ(doc().objectList.size(), before + 1);
  EXPECT_EQ(snapshots(), steps + 1);
}

TEST_F(CanvasFiguresTest, ARightPressDuringAMoveDropsACopyAndTheReleaseChangesNothing) {
  const QPoint first = at(2200, 2000);
  moveTo(first);
  press(first);
  release(first);
  ASSERT_EQ(doc().currentObject, 1);
  const int steps = snapshots();
  const size_t objects = doc().objectList.size();
  // Not on the selecting click's pixel: the mouse passes over the box first.
  const QPoint grip = at(1700, 1400), to = grip + QPoint(0, 100);
  moveTo(grip);
  press(grip);
  moveTo(grip + QPoint(0, 50), {}, Qt::LeftButton);
  moveTo(to, {}, Qt::LeftButton);
  ASSERT_EQ(editing().moveActive, 1);
  QTest::mousePress(canvas(), Qt::RightButton, {}, to);
  QTest::mouseRelease(canvas(), Qt::RightButton, {}, to);
  EXPECT_EQ(editing().moveActive, 0);
  EXPECT_EQ(editing().buttonDown, 0);
  EXPECT_EQ(editing().duplicateDrop, 1);
  // The copy is the duplicate operation's (the clipboard's), made where the
  // outline was dropped, in one undo step; the dragged object stays where it
  // was, and the left release changes nothing.
  ASSERT_EQ(doc().objectList.size(), objects + 1);
  const qb::document::LabelObject& dragged = doc().objectList[0].object;
  const qb::document::LabelObject& copy = doc().objectList.back().object;
  EXPECT_EQ(copy.objectType(), dragged.objectType());
  // The outline lies on whole screen pixels, so the copy lands on that grid:
  // within one pixel of the source across the axis it was not dragged along.
  const double pixel = 2540.0 / 96.0 / doc().zoomFactor;
  EXPECT_NEAR(copy.points[0].x, dragged.points[0].x, pixel);
  EXPECT_GT(copy.points[0].y, dragged.points[0].y);
  EXPECT_FLOAT_EQ(copy.points[1].y - copy.points[0].y, dragged.points[1].y - dragged.points[0].y);
  const qb::document::LabelDocument afterDrop = doc();
  const int stepsAfterDrop = snapshots();
  release(to);
  EXPECT_FLOAT_EQ(doc().objectList[0].object.points[0].y, 1000);
  EXPECT_EQ(doc().objectList, afterDrop.objectList);
  EXPECT_EQ(snapshots(), stepsAfterDrop);
  EXPECT_EQ(stepsAfterDrop, steps + 1);
  EXPECT_EQ(editing().duplicateDrop, 0);  // the left release used it up
  for (const char* m : {"右键页面", "右键图形"}) EXPECT_FALSE(popup(m)->isVisible()) << m;
}

}  // namespace
