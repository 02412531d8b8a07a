// The data-source wizard on the real main window, opened by the 数据库
// page's buttons: a new source through a (scripted) kind window, its
// binding page and 完成; 上一步, 取消, Esc and the close box withdrawing the
// new source; a kind window that gives no field; the edit mode; and no
// second start while a kind window is open.
#include "app/data_sources/data_source_wizard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/data_sources/data_source_combos.h"
#include "app/data_sources/data_source_windows.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/shell/object_list_combo.h"
#include "data/ui/wizard_flags.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/canvas_window.h"
#include "support/fixture_objects.h"
#include "support/source_window_script.h"

namespace app = qb::app;
namespace document = qb::document;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The title by which the tests wait for the wizard to open.
const QString kWizard = u("数据源创建向导");

// text1 (a serial), bar1 (fixed), pic1 (a linked picture), qr1 (print-time input).
document::LabelDocument wizardLabel() {
  document::LabelDocument d = qb::apptest::whiteLabel();
  // The order fixes the object numbers used in the tests: text 1, barcode 2, picture 3, QR code 4.
  // A source made by the wizard is appended and so becomes object 5.
  d.objectList = {qb::editortest::textFixture(), qb::editortest::barcodeFixture(),
                  qb::editortest::pictureFixture(), qb::editortest::code2DFixture()};
  return d;
}

class DataSourceWizardTest : public qb::apptest::CanvasWindowTest {
 protected:
  void SetUp() override {
    CanvasWindowTest::SetUp();
    openLabel(wizardLabel(), "wizard.qbx");
    script = std::make_unique<qb::apptest::SourceWindowScript>();
    // The scripted kind window hands over this same definition whichever kind is opened: two
    // fields and 12 records. Tests that need another outcome replace it before they press 下一步.
    script->answer = qb::apptest::textFileSource("/data/items.csv", {"code", gbk("名称")}, 12);
    // The user works on the 数据库 page.
    window->control<QTabWidget>(qb::app::main_window::总选择夹)->setCurrentIndex(1);
  }
  void TearDown() override {
    // The script is released while the window still exists, the reverse of SetUp().
    script.reset();
    CanvasWindowTest::TearDown();
  }
  QTreeWidget* tree() { return window->control<QTreeWidget>(qb::app::main_window::数据源树型框); }
  QComboBox* objectCombo() { return app::objectListCombo(*window); }
  static QListWidget* list(QWidget& w, qb::platform::ControlName name) {
    return qb::platform::findControl<QListWidget>(w, name);
  }
  // The cast to a reference throws when the window is not the wizard, so a wrong window fails the
  // test instead of being used.
  static app::DataSourceWizard& wizard(QWidget& w) { return dynamic_cast<app::DataSourceWizard&>(w); }
  // The object list's choices, in its order.
  static std::vector<int> choices(QWidget& w) {
    // One number per object row. A positive number is the chosen field counted from 1; -2 stands
    // for fixed content or a linked picture, and -1 for the serial and the print-time input, which
    // have no field either.
    std::vector<int> items;
    QListWidget* objects = list(w, qb::app::data_source_wizard::图形列表框);
    for (int i = 0; i < objects->count(); ++i) items.push_back(objects->item(i)->data(Qt::UserRole).toInt());
    return items;
  }
  // The object list's texts: the names of the label's objects as it lists them.
  static QStringList listed(QWidget& w) {
    QStringList texts;
    QListWidget* objects = list(w, qb::app::data_source_wizard::图形列表框);
    for (int i = 0; i < objects->count(); ++i) texts << objects->item(i)->text();
    return texts;
  }
  QStringList labelObjectNames() {
    QStringList names;
    // Stops at the label's own four objects. Comparing this with listed() therefore also shows
    // that the new source, the fifth object, is not offered as something to bind.
    for (int i = 0; i < 4; ++i) names << qb::platform::toQString(doc().objectList[std::size_t(i)].name);
    return names;
  }
  static void selectObject(QWidget& w, int row) {
    list(w, qb::app::data_source_wizard::图形列表框)->setCurrentRow(row);
  }
  // The tick applies to the object selected at that moment, so selectObject() has to come first.
  // Setting the state in code stands in for the user's click on the check box.
  static void tickField(QWidget& w, int row, bool on = true) {
    list(w, qb::app::data_source_wizard::字段列表框)
        ->item(row)
        ->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  // Rows count from 0 here while choices() counts fields from 1: a tick in row 1 appears there as
  // 2.
  static std::vector<int> tickedFields(QWidget& w) {
    std::vector<int> ticked;
    QListWidget* fields = list(w, qb::app::data_source_wizard::字段列表框);
    for (int i = 0; i < fields->count(); ++i)
      if (fields->item(i)->checkState() == Qt::Checked) ticked.push_back(i);
    return ticked;
  }
  void newSource(std::function<void(QWidget&)> drive) {
    // The handler is registered before the click because the wizard is modal: the click returns
    // only when the wizard has closed. Whatever needs the open wizard belongs in the handler, and
    // code after newSource() sees the finished result.
    qb::apptest::whenModalOpens(kWizard, std::move(drive));
    qb::apptest::clickButton(*window, qb::app::main_window::新建数据源按钮);
  }
  // A source made through the wizard with bar1 bound to its second field.
  void addSourceBindingBarcode() {
    newSource([this](QWidget& w) {
      // The first 下一步 opens the kind window and, given fields, turns to the binding page. There
      // the same button is 完成, so the second press ends the wizard.
      qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
      selectObject(w, 1);
      tickField(w, 1);
      qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    });
    ASSERT_EQ(objects(), 5);
  }
  std::unique_ptr<qb::apptest::SourceWindowScript> script;
};

TEST_F(DataSourceWizardTest, NewSourceIsConfiguredAndBoundOnFinish) {
  newSource([this](QWidget& w) {
    // The page tag is empty on the kind page and "1" on the binding page.
    EXPECT_EQ(wizard(w).pageTag(), "");
    EXPECT_FALSE(qb::platform::findControl<QPushButton>(w, qb::app::data_source_wizard::上一步)->isEnabled());
    EXPECT_TRUE(
        qb::platform::findControl<QRadioButton>(w, qb::app::data_source_wizard::文本文件单选框)->isChecked());
    qb::apptest::screenshot(w, "wizard-kind-page");
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    // The text-file window was opened over a new source object.
    EXPECT_EQ(script->kindsOpened, std::vector<int>{1});
    // The source is already in the document while the wizard is open, which is why leaving early
    // has to take it out again.
    ASSERT_EQ(objects(), 5);
    EXPECT_EQ(doc().currentObject, 5);
    EXPECT_EQ(objectCombo()->itemText(0), u("＠数据源1"));
    EXPECT_EQ(wizard(w).pageTag(), "1");
    EXPECT_EQ(qb::platform::findControl<QPushButton>(w, qb::app::data_source_wizard::下一步)->text(),
              u("完成(&F)"));
    EXPECT_TRUE(qb::platform::findControl<QPushButton>(w, qb::app::data_source_wizard::上一步)->isEnabled());
    EXPECT_EQ(list(w, qb::app::data_source_wizard::字段列表框)->count(), 2);
    EXPECT_EQ(listed(w), labelObjectNames());
    // The serial text and the print-time QR code begin at -1, the fixed barcode and the linked
    // picture at -2.
    EXPECT_EQ(choices(w), (std::vector<int>{-1, -2, -2, -1}));
    EXPECT_TRUE(tickedFields(w).empty());
    // No row has been selected by the test yet, so the preview shows the first object, text1.
    EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_wizard::内容预览编辑框)->text(),
              u("价格"));
    // bar1 to 名称, qr1 to code; text1 ticked and unticked becomes fixed content.
    selectObject(w, 1);
    EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_wizard::内容预览编辑框)->text(),
              u("690123456789"));
    tickField(w, 1);
    selectObject(w, 3);
    tickField(w, 0);
    // Ticking the second field takes the tick from the first. Ticking the first again leaves qr1
    // on field 1.
    tickField(w, 1);
    EXPECT_EQ(tickedFields(w), std::vector<int>{1});  // one field at a time
    tickField(w, 0);
    selectObject(w, 0);
    tickField(w, 0);
    // Unticking does not bring back the former choice: text1 goes from -1 to 1 and then to -2, so
    // its serial becomes fixed content.
    tickField(w, 0, false);
    // text1 unticked gives -2, bar1 on its second field gives 2, pic1 was not touched and keeps
    // -2, and qr1 on its first field gives 1.
    EXPECT_EQ(choices(w), (std::vector<int>{-2, 2, -2, 1}));
    qb::apptest::screenshot(w, "wizard-binding-page");
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
  });
  ASSERT_EQ(objects(), 5);
  const document::LayerEntry& source = doc().objectList[4];
  EXPECT_EQ(source.name, gbk("＠数据源1"));
  EXPECT_EQ(source.object.dataSource(), script->answer);
  // The first source is placed at (0, -600), outside the label.
  EXPECT_FLOAT_EQ(source.object.points[0].x, 0);
  EXPECT_FLOAT_EQ(source.object.points[0].y, -600);
  EXPECT_EQ(doc().currentObject, 5);
  EXPECT_EQ(object(2).barcode().contentMode, 1);
  EXPECT_EQ(object(2).barcode().source.sourceName, gbk("＠数据源1"));
  EXPECT_EQ(object(2).barcode().source.fieldName, gbk("名称"));
  EXPECT_EQ(object(2).barcode().source.fieldNumber, 2);
  EXPECT_EQ(object(4).code2d().contentMode, 1);
  EXPECT_EQ(object(4).code2d().source.fieldName, "code");
  EXPECT_EQ(object(1).text().contentMode, 0);
  // The picture was given no field, so its linked source stays as it was.
  EXPECT_EQ(object(3).picture().sourceKind, 2);
  // One snapshot from opening the label and one for the whole run of the wizard, so a single undo
  // takes back the source together with its bindings.
  EXPECT_EQ(snapshots(), 2);
  EXPECT_FALSE(qb::data::sourceWizardFlags().active);
  // The tree and every picker know the new source.
  ASSERT_EQ(tree()->topLevelItemCount(), 1);
  QTreeWidgetItem* node = tree()->topLevelItem(0)->child(0);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text(0), u("＠数据源1"));
  EXPECT_EQ(node->child(0)->text(0), u("类型: 文本文件(*.txt)"));
  EXPECT_EQ(node->child(1)->text(0), u("记录数: 12"));
  EXPECT_EQ(node->child(2)->text(0), u("字段数: 2"));
  // The new source is also left selected in the tree, ready for 编辑 or 删除.
  EXPECT_EQ(tree()->currentItem(), node);
  qb::editor::PanelControls& c = qb::app::programDesigner().editor().controls();
  for (qb::platform::ControlName picker :
       {qb::editor::panel::条码数据源组合框, qb::editor::panel::二维_条码数据源组合框,
        qb::editor::panel::段落_数据源组合框, qb::editor::panel::图片_数据源组合框,
        qb::editor::panel::高级文字_数据源组合框}) {
    SCOPED_TRACE(picker);
    // Two entries: ＠不连接 and the new source, whose stored value is its object number, 5.
    ASSERT_EQ(c.count(picker), 2);
    EXPECT_EQ(c.itemText(picker, 1), u("＠数据源1"));
    EXPECT_EQ(c.itemValue(picker, 1), 5);
  }
  qb::apptest::screenshot(*window, "wizard-panel-after-finish");
}

TEST_F(DataSourceWizardTest, SecondAndThirdSourcesLineUpBesideTheLabel) {
  for (int i = 0; i < 3; ++i) {
    // Both steps are taken without ticking a field, since a source may be finished with nothing
    // bound to it.
    newSource([](QWidget& w) {
      qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
      qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    });
  }
  ASSERT_EQ(objects(), 7);
  for (int k = 0; k < 3; ++k) {
    // Each further source stands 600 to the right of the one before: x is 0, 600 and 1200, with y
    // at -600 throughout.
    EXPECT_FLOAT_EQ(object(5 + k).points[0].x, 600.0f * float(k)) << k;
    EXPECT_FLOAT_EQ(object(5 + k).points[0].y, -600) << k;
  }
  EXPECT_EQ(object(7).objectType(), document::ObjectType::DataSource);
  EXPECT_EQ(doc().objectList[6].name, gbk("＠数据源3"));
  EXPECT_EQ(tree()->topLevelItem(0)->childCount(), 3);
}

// Every way out of the wizard before 完成 leaves the document as it was.
TEST_F(DataSourceWizardTest, LeavingBeforeFinishWithdrawsTheNewSource) {
  // Each function starts on the binding page with the new source already in the document.
  const struct {
    const char* way;
    std::function<void(QWidget&)> leave;
  } ways[] = {
      {"cancel", [](QWidget& w) { qb::apptest::clickButton(w, qb::app::data_source_wizard::取消); }},
      {"previous, then cancel",
       [](QWidget& w) {
         qb::apptest::clickButton(w, qb::app::data_source_wizard::上一步);
         // 上一步 has already withdrawn the source, before the wizard is cancelled.
         EXPECT_EQ(app::labelDocument().objectList.size(), 4u);
         qb::apptest::clickButton(w, qb::app::data_source_wizard::取消);
       }},
      {"escape", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"close box", [](QWidget& w) { w.close(); }},
  };
  // All ways run on the same window, so one that left something behind would also upset those
  // after it.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    const document::LabelDocument before = doc();
    const QString comboLine = objectCombo()->currentText();
    const int comboLines = objectCombo()->count();
    newSource([&](QWidget& w) {
      qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
      // Makes sure there is a source to withdraw; without it the comparisons below would hold for
      // a wizard that had done nothing.
      ASSERT_EQ(objects(), 5);
      way.leave(w);
    });
    EXPECT_EQ(doc(), before);
    EXPECT_EQ(objectCombo()->count(), comboLines);
    EXPECT_EQ(objectCombo()->currentText(), comboLine);
    // Still only the snapshot from opening: a withdrawn source leaves no step to undo.
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(qb::data::sourceWizardFlags().active);
  }
}

TEST_F(DataSourceWizardTest, GoingBackAndForwardMakesAFreshSource) {
  newSource([this](QWidget& w) {
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    qb::apptest::clickButton(w, qb::app::data_source_wizard::上一步);
    EXPECT_EQ(wizard(w).pageTag(), "");
    // Once the source is withdrawn the wizard must not count it as its own, or a later cancel
    // would try to remove it again.
    EXPECT_FALSE(wizard(w).holdsNewSource());
    EXPECT_EQ(objects(), 4);
    qb::platform::findControl<QRadioButton>(w, qb::app::data_source_wizard::Excel单选框)->click();
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    EXPECT_EQ(objects(), 5);
    EXPECT_EQ(doc().objectList[4].name, gbk("＠数据源1"));  // the withdrawn one no longer counts
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
  });
  // The kind window opened twice, for text (1) and for Excel (2), yet the label gained only one
  // source.
  EXPECT_EQ(script->kindsOpened, (std::vector<int>{1, 2}));
  EXPECT_EQ(objects(), 5);
}

TEST_F(DataSourceWizardTest, KindWindowWithoutFieldsStaysOnTheKindPage) {
  // Two different outcomes with the same result: the window is cancelled and gives no definition,
  // or it gives one whose field list is empty.
  const struct {
    const char* name;
    std::optional<document::DataSourceDef> answer;
  } cases[] = {
      {"cancelled", std::nullopt},
      {"no field chosen", qb::apptest::textFileSource("/data/items.csv", {}, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script->answer = c.answer;
    newSource([this](QWidget& w) {
      qb::platform::findControl<QRadioButton>(w, qb::app::data_source_wizard::DBF单选框)->click();
      qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
      // Tag, tab index and button caption are checked separately, because all three change when
      // the page turns.
      EXPECT_EQ(wizard(w).pageTag(), "");
      EXPECT_EQ(
          qb::platform::findControl<QTabWidget>(w, qb::app::data_source_wizard::选择夹1)->currentIndex(), 0);
      EXPECT_EQ(qb::platform::findControl<QPushButton>(w, qb::app::data_source_wizard::下一步)->text(),
                u("下一步(&N)"));
      EXPECT_EQ(objects(), 4);
      qb::apptest::clickButton(w, qb::app::data_source_wizard::取消);
    });
    // Only the last entry is compared, since the list keeps growing over both cases; kind 7 is
    // DBF.
    EXPECT_EQ(script->kindsOpened.back(), 7);
    EXPECT_EQ(objects(), 4);
  }
}

TEST_F(DataSourceWizardTest, NoSecondStartWhileTheKindWindowIsOpen) {
  std::vector<bool> enabled;
  script->whileOpen = [&] {
    // The scripted kind window puts up no modal widget of its own, so the active one is still the
    // wizard.
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    for (qb::platform::ControlName name :
         {qb::app::data_source_wizard::上一步, qb::app::data_source_wizard::下一步,
          qb::app::data_source_wizard::取消}) {
      auto* button = w->findChild<QPushButton*>(name.text());
      enabled.push_back(button->isEnabled());
      button->click();  // a disabled button takes no click
    }
    // Calls reject() directly, past the disabled buttons. It must have no effect while the kind
    // window is open: the second 下一步 below still finishes the wizard with five objects.
    dynamic_cast<app::DataSourceWizard*>(w)->reject();
  };
  newSource([](QWidget& w) {
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
  });
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false}));
  // The click on 下一步 from within the open kind window did not start a second one.
  EXPECT_EQ(script->kindsOpened.size(), 1u);
  EXPECT_EQ(objects(), 5);
}

TEST_F(DataSourceWizardTest, EditingAnExistingSourceStartsOnTheBindingPage) {
  addSourceBindingBarcode();
  // A copy taken before the edit, to show later that editing does not place the source anew.
  const document::DocPoint place = object(5).points[0];
  // The edit button works on the source selected in the tree, so the node is selected explicitly.
  tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
  qb::apptest::whenModalOpens(kWizard, [this](QWidget& w) {
    EXPECT_EQ(qb::data::sourceWizardFlags().editMode, 1);
    EXPECT_EQ(wizard(w).pageTag(), "1");
    EXPECT_FALSE(qb::platform::findControl<QPushButton>(w, qb::app::data_source_wizard::上一步)->isEnabled());
    // bar1 shows its existing binding as field 2; the other objects show the same values as for a
    // new source.
    EXPECT_EQ(choices(w), (std::vector<int>{-1, 2, -2, -1}));
    // The first object is selected and shown: text1 has no field of this source.
    EXPECT_TRUE(tickedFields(w).empty());
    selectObject(w, 1);
    EXPECT_EQ(tickedFields(w), std::vector<int>{1});
    // Removing the tick and finishing unbinds the barcode, which ends with content mode 0 and an
    // empty source name.
    tickField(w, 1, false);
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
  });
  qb::apptest::clickButton(*window, qb::app::main_window::编辑数据源按钮);
  EXPECT_TRUE(script->kindsOpened.size() == 1u);  // no kind window this time
  EXPECT_EQ(object(2).barcode().contentMode, 0);
  EXPECT_EQ(object(2).barcode().source.sourceName, "");
  EXPECT_EQ(object(5).points[0], place);
  EXPECT_EQ(objects(), 5);
  EXPECT_EQ(qb::data::sourceWizardFlags().editMode, 0);
}

TEST_F(DataSourceWizardTest, EditingASourceWithoutFieldsChoosesItsKindAgain) {
  document::LayerEntry source = qb::editortest::dataSourceFixture();  // a MySQL source
  // Without fields there is nothing to bind, so the wizard starts on the kind page although it is
  // editing.
  source.object.dataSource().fieldNames.clear();
  doc().objectList.push_back(source);
  // The source was appended to the document directly, so the tree has no node for it until this
  // refill.
  app::refillDataSourceCombos(*window, true);
  tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
  qb::apptest::whenModalOpens(kWizard, [this](QWidget& w) {
    EXPECT_EQ(wizard(w).pageTag(), "");
    // The kind is preselected from the source being edited, not the text file a new source starts
    // with.
    EXPECT_TRUE(
        qb::platform::findControl<QRadioButton>(w, qb::app::data_source_wizard::MySQL单选框)->isChecked());
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    EXPECT_EQ(wizard(w).pageTag(), "1");
    EXPECT_EQ(objects(), 5);  // nothing new in edit mode
    qb::apptest::clickButton(w, qb::app::data_source_wizard::取消);
  });
  qb::apptest::clickButton(*window, qb::app::main_window::编辑数据源按钮);
  EXPECT_EQ(script->kindsOpened, std::vector<int>{4});
  // Cancel undoes nothing of what the kind window stored.
  EXPECT_EQ(object(5).dataSource(), script->answer);
}

TEST_F(DataSourceWizardTest, CanvasKeysDoNothingWhileTheWizardIsOpen) {
  const document::LabelDocument before = doc();
  newSource([this](QWidget& w) {
    QListWidget* objectsList = list(w, qb::app::data_source_wizard::图形列表框);
    // The keys go to a list inside the wizard, which must not pass them on to the canvas commands
    // of the main window.
    objectsList->setFocus();
    // The keys that would delete or move the current object on the canvas.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Down}) QTest::keyClick(objectsList, key);
    qb::apptest::clickButton(w, qb::app::data_source_wizard::下一步);
    ASSERT_EQ(objects(), 5);
    // Copied once the source exists: it is now the current object, the one a stray Delete or arrow
    // key would strike.
    const document::LabelObject source = object(5);
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Down}) QTest::keyClick(objectsList, key);
    EXPECT_EQ(objects(), 5);
    EXPECT_EQ(object(5).points, source.points);
    qb::apptest::clickButton(w, qb::app::data_source_wizard::取消);
  });
  // Also covers the keys pressed on the kind page, before there was a source, since a deleted or
  // moved object would show up here.
  EXPECT_EQ(doc(), before);
}

}  // namespace
