// The 数据库 page of the main window over a label with two sources: the tree
// and the pickers after opening, reopening and deleting; selecting a source
// from the tree; editing from a detail node in the kind window; the
// refusals; 数据源设置按钮2 and 刷新所有连接.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/data_sources/data_source_combos.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/shell/object_list_combo.h"
#include "data/ui/wizard_flags.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "support/canvas_window.h"
#include "support/fixture_objects.h"
#include "support/source_window_script.h"

namespace app = qb::app;
namespace document = qb::document;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Object numbers count from 1 in the order of objectList, so object 3 is objectList[2]. They hold
// only while panelLabel() keeps its order of text, barcode, text file, MySQL.
constexpr int kTextSource = 3, kMySqlSource = 4;

// text1, bar1 (bound to the text file's "name"), the text file ＠数据源1 and
// the MySQL source ＠数据源2 with an alias.
document::LabelDocument panelLabel() {
  document::LabelDocument d = qb::apptest::whiteLabel();
  document::LayerEntry bar = qb::editortest::barcodeFixture();
  bar.object.barcode().contentMode = 1;
  bar.object.barcode().source.sourceName = gbk("＠数据源1");
  bar.object.barcode().source.fieldName = "name";
  // Field numbers count from 1 as well: "name" is the second of the source's fields {"code",
  // "name"}.
  bar.object.barcode().source.fieldNumber = 2;
  document::LayerEntry text;
  text.name = gbk("＠数据源1");
  text.object.setKind(document::ObjectType::DataSource);
  text.object.dataSource() = qb::apptest::textFileSource("/data/items.csv", {"code", "name"}, 5);
  document::LayerEntry mysql = qb::editortest::dataSourceFixture();
  mysql.name = gbk("＠数据源2");
  // The tree shows the alias in brackets after the name, as ＠数据源2(库存), while the pickers list the
  // plain name.
  mysql.object.alias = gbk("库存");
  mysql.object.dataSource().fieldNames = {"x"};
  mysql.object.dataSource().mySql.fieldNumbers = {3};
  d.objectList = {qb::editortest::textFixture(), bar, text, mysql};
  return d;
}

class DataSourcePanelTest : public qb::apptest::CanvasWindowTest {
 protected:
  // The label is opened first, so that the tree already holds both sources when a test begins. Tab
  // 1 is the 数据库 page, which must be in front for the mouse clicks to reach the tree.
  void SetUp() override {
    CanvasWindowTest::SetUp();
    openLabel(panelLabel(), "sources.qbx");
    script = std::make_unique<qb::apptest::SourceWindowScript>();
    window->control<QTabWidget>(qb::app::main_window::总选择夹)->setCurrentIndex(1);
  }
  // The script goes before the window it was made for, the reverse of the order in SetUp().
  void TearDown() override {
    script.reset();
    CanvasWindowTest::TearDown();
  }
  QTreeWidget* tree() { return window->control<QTreeWidget>(qb::app::main_window::数据源树型框); }
  // Counts from 0 among the children of the one root, so node 0 is object 3 and node 1 is object
  // 4. Tests call it afresh instead of keeping the pointer, because a refill may replace the
  // items.
  QTreeWidgetItem* sourceNode(int i) { return tree()->topLevelItem(0)->child(i); }
  // The tree as lines of text, each indented by its depth.
  QStringList treeLines() {
    QStringList lines;
    // A std::function held by name lets the lambda call itself. Two spaces per level give the root
    // none, a source two and a detail line four.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
      lines << QString(depth * 2, ' ') + item->text(0);
      for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) walk(tree()->topLevelItem(i), 0);
    return lines;
  }
  // A user's click on a node of the tree, unfolding its parents first.
  void clickNode(QTreeWidgetItem* item) {
    // An item under a folded parent has no visible rectangle, so every ancestor is opened before
    // the rectangle is asked for.
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    const QRect r = tree()->visualItemRect(item);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Unlike clickNode() this unfolds nothing, so the node must already be visible. The tests click
  // the node first, which also makes its source the current object.
  void doubleClickNode(QTreeWidgetItem* item) {
    const QRect r = tree()->visualItemRect(item);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, r.center());
  }
  QStringList pickerItems(qb::platform::ControlName picker) {
    qb::editor::PanelControls& c = qb::app::programDesigner().editor().controls();
    QStringList items;
    for (int i = 0; i < c.count(picker); ++i) items << c.itemText(picker, i);
    return items;
  }
  std::unique_ptr<qb::apptest::SourceWindowScript> script;
};

const QStringList kTwoSources = {
    u("全部数据源"),    u("  ＠数据源1"),       u("    类型: 文本文件(*.txt)"), u("    记录数: 5"),
    u("    字段数: 2"), u("  ＠数据源2(库存)"), u("    类型: MySQL 数据库"),    u("    记录数: 0"),
    u("    字段数: 1")};

TEST_F(DataSourcePanelTest, TreeAndPickersFollowTheOpenedLabel) {
  EXPECT_EQ(treeLines(), kTwoSources);
  for (qb::platform::ControlName picker :
       {qb::editor::panel::条码数据源组合框, qb::editor::panel::二维_条码数据源组合框,
        qb::editor::panel::段落_数据源组合框, qb::editor::panel::图片_数据源组合框,
        qb::editor::panel::高级文字_数据源组合框})
    EXPECT_EQ(pickerItems(picker), (QStringList{u("＠不连接"), u("＠数据源1"), u("＠数据源2")})) << picker;
  qb::apptest::screenshot(*window, "data-source-panel");
  // Saved and opened again: the same tree.
  app::commands().run(app::Command::saveLabelCommand);
  // The answer to the file dialog is laid ready before the command runs, because the command asks
  // for the file while it runs.
  dialogs.answerFile(qb::platform::toQString(path));
  app::commands().run(app::Command::openLabelCommand);
  QApplication::processEvents();
  EXPECT_EQ(treeLines(), kTwoSources);
  // A new label has no source.
  doc() = document::LabelDocument{};
  // The document was replaced directly, without a command, so the tree and the pickers have to be
  // refilled by hand.
  app::refillDataSourceCombos(*window, false);
  EXPECT_EQ(treeLines(), QStringList{u("全部数据源")});
  EXPECT_EQ(pickerItems(qb::editor::panel::条码数据源组合框), QStringList{u("＠不连接")});
}

TEST_F(DataSourcePanelTest, ClickingANodeSelectsItsSource) {
  // Child 2 is the field-count line: a click on a detail line selects the source above it, here
  // object 4.
  clickNode(sourceNode(1)->child(2));
  EXPECT_EQ(doc().currentObject, kMySqlSource);
  EXPECT_TRUE(doc().selection.empty());
  EXPECT_EQ(app::objectListCombo(*window)->currentText(), u("＠数据源2(库存)"));
  // The search starts at the page now in front, which proves that the panel turned to the
  // data-source page and not merely that the radio button exists somewhere.
  EXPECT_NE(qb::platform::findControl<QRadioButton>(
                *window->control<QTabWidget>(qb::app::main_window::选择夹2)->currentWidget(),
                qb::editor::panel::数据源4_MySQL单选框),
            nullptr);
  EXPECT_TRUE(window->control<QRadioButton>(qb::editor::panel::数据源4_MySQL单选框)->isChecked());
}

TEST_F(DataSourcePanelTest, RootAloneDoesNothing) {
  // A source is selected first, so that the click on the root has a selection to take away. The
  // copy of the document is taken after both clicks and covers only what the buttons do.
  clickNode(sourceNode(0));
  clickNode(tree()->topLevelItem(0));
  const document::LabelDocument before = doc();
  // The root names no source: 编辑 and 删除 are grey, and a click on them does nothing.
  for (qb::platform::ControlName name :
       {qb::app::main_window::编辑数据源按钮, qb::app::main_window::删除数据源按钮}) {
    auto* button = window->findChild<QPushButton*>(name.text());
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_EQ(doc(), before);
  EXPECT_TRUE(script->kindsOpened.empty());
  // The one snapshot is there from opening the label; neither the clicks nor the grey buttons
  // added another.
  EXPECT_EQ(snapshots(), 1);
}

TEST_F(DataSourcePanelTest, DetailNodeOpensTheKindWindowAndShowsTheNewCounts) {
  clickNode(sourceNode(0));
  // The second source is folded and the first is unfolded by the next click, so that the refill
  // after the edit has two different states to preserve.
  sourceNode(1)->setExpanded(false);
  clickNode(sourceNode(0)->child(0));
  ASSERT_EQ(doc().currentObject, kTextSource);
  document::DataSourceDef changed =
      qb::apptest::textFileSource("/data/items.csv", {"code", "name", "price"}, 40);
  script->answer = changed;
  // Runs while the scripted kind window is open, the only time the edit mode is set; it must be 0
  // again once the window has closed.
  script->whileOpen = [] { EXPECT_EQ(qb::data::sourceWizardFlags().editMode, 1); };
  doubleClickNode(sourceNode(0)->child(0));
  EXPECT_EQ(script->kindsOpened, std::vector<int>{1});
  EXPECT_EQ(object(kTextSource).dataSource(), changed);
  EXPECT_EQ(qb::data::sourceWizardFlags().editMode, 0);
  // Only the record count (5 to 40) and the field count (2 to 3) may differ, and the lines of the
  // other source must not move.
  QStringList expected = kTwoSources;
  expected[3] = u("    记录数: 40");
  expected[4] = u("    字段数: 3");
  EXPECT_EQ(treeLines(), expected);
  // The folding and the selection stay as they were.
  EXPECT_TRUE(sourceNode(0)->isExpanded());
  EXPECT_FALSE(sourceNode(1)->isExpanded());
  EXPECT_EQ(tree()->currentItem(), sourceNode(0)->child(0));
  EXPECT_EQ(doc().currentObject, kTextSource);
  // The MySQL source's kind node opens the MySQL window.
  clickNode(sourceNode(1));
  sourceNode(1)->setExpanded(true);
  clickNode(sourceNode(1)->child(0));
  // Without an answer the scripted window counts as cancelled; here it matters only that the right
  // kind opens. The list of opened kinds keeps growing, hence 1 and then 4.
  script->answer.reset();
  qb::apptest::clickButton(*window, qb::app::main_window::编辑数据源按钮);
  EXPECT_EQ(script->kindsOpened, (std::vector<int>{1, 4}));
}

TEST_F(DataSourcePanelTest, SourceLockedWithAPasswordIsNotEdited) {
  // The source is selected while still unlocked, so what is refused afterwards is the edit and not
  // the selection.
  clickNode(sourceNode(0)->child(1));
  doc().objectList[kTextSource - 1].locked = 1;
  doc().objectList[kTextSource - 1].lockPassword = "pw";
  doubleClickNode(sourceNode(0)->child(1));
  EXPECT_TRUE(script->kindsOpened.empty());
  // Locked without a password, the window opens.
  doc().objectList[kTextSource - 1].lockPassword.clear();
  clickNode(sourceNode(0)->child(1));
  doubleClickNode(sourceNode(0)->child(1));
  // Exactly one entry: the attempt under the password added none.
  EXPECT_EQ(script->kindsOpened, std::vector<int>{1});
}

TEST_F(DataSourcePanelTest, DeletingASourceUnbindsItsObjects) {
  clickNode(sourceNode(0)->child(2));
  qb::apptest::clickButton(*window, qb::app::main_window::删除数据源按钮);
  // The barcode is still object 2 after the deletion because it stands before the source that was
  // removed.
  ASSERT_EQ(objects(), 3);
  EXPECT_EQ(object(2).barcode().contentMode, 0);
  EXPECT_EQ(object(2).barcode().source.sourceName, "");
  // Unbinding resets the content mode and the source name but leaves the field number as it was.
  EXPECT_EQ(object(2).barcode().source.fieldNumber, 2);
  EXPECT_EQ(snapshots(), 2);
  // The remaining source keeps the name ＠数据源2 although it is now the only one.
  EXPECT_EQ(treeLines(), (QStringList{u("全部数据源"), u("  ＠数据源2(库存)"), u("    类型: MySQL 数据库"),
                                      u("    记录数: 0"), u("    字段数: 1")}));
  EXPECT_EQ(pickerItems(qb::editor::panel::高级文字_数据源组合框),
            (QStringList{u("＠不连接"), u("＠数据源2")}));
  // Undo brings the source and its binding back.
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(objects(), 4);
  EXPECT_EQ(object(2).barcode().contentMode, 1);
}

TEST_F(DataSourcePanelTest, SettingsButtonOpensTheCheckedKindForASourceOnly) {
  // A barcode selected: nothing opens.
  doc().currentObject = 2;
  qb::app::programDesigner().editor().fillPropertyPanel(8);
  auto* settings = window->control<QPushButton>(qb::editor::panel::数据源设置按钮2);
  ASSERT_NE(settings, nullptr);
  settings->click();
  EXPECT_TRUE(script->kindsOpened.empty());
  // The text-file source with the MySQL radio checked by the user.
  clickNode(sourceNode(0));
  // The current object is a text-file source, yet the button goes by the checked radio button, so
  // kind 4 opens and not kind 1.
  window->control<QRadioButton>(qb::editor::panel::数据源4_MySQL单选框)->click();
  window->control<QTabWidget>(qb::app::main_window::总选择夹)->setCurrentIndex(0);
  QTest::mouseClick(settings, Qt::LeftButton);
  EXPECT_EQ(script->kindsOpened, std::vector<int>{4});
  // A double click on a radio's caption checks it and opens its window.
  auto* dbf = window->control<QRadioButton>(qb::editor::panel::数据源7_dbf单选框);
  // A point 12 pixels from the left edge at half height, taken as lying on the caption.
  const QPoint caption(12, dbf->height() / 2);
  QTest::mouseClick(dbf, Qt::LeftButton, {}, caption);
  EXPECT_EQ(script->kindsOpened.size(), 1u);  // a single click only checks it
  QTest::mouseDClick(dbf, Qt::LeftButton, {}, caption);
  EXPECT_EQ(script->kindsOpened, (std::vector<int>{4, 7}));
  qb::apptest::screenshot(*window, "data-source-property-page");
}

TEST_F(DataSourcePanelTest, RefreshAllConnectionsRepairsAndSaysSo) {
  // The source offers only "code" and "name", so this binding points at no field. The refresh
  // repairs it by unbinding the barcode, whose content mode falls from 1 to 0.
  doc().objectList[1].object.barcode().source.fieldName = "gone";
  window->menuAction(u("刷新所有连接"))->trigger();
  EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>{u("刷新完毕！")});
  EXPECT_EQ(dialogs.messages().back().icon, qb::platform::MessageIcon::Information);
  EXPECT_EQ(object(2).barcode().contentMode, 0);
}

}  // namespace
