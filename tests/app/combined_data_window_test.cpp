// The combined-data window on the real main window: a list composed of
// kinds, reordered, named and deleted, stored with one undo step, and the
// print of its labels decoded from the PDF.
#include "editor/combined/combined_data_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "render/canvas/display_values.h"
#include "support/app_fixture.h"
#include "support/data_labels.h"
#include "support/decode.h"
#include "support/fixture_window.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace app = qb::app;
namespace doc = qb::document;
namespace ptest = qb::print::test;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// One-based object numbers in the fixture label, as currentObject counts them. The vector index is
// one less, so the text object 10 sits at objectList[9].
constexpr int kBarcode = 8, kText = 10, kCode2D = 13;

// Each test selects an object, opens the window over it and works the window's own controls. What
// OK stored is then read from the shared label document and the undo history, so select() has to
// come before open().
class CombinedWindowTest : public qb::apptest::FixtureWindowTest {
 protected:
  // Makes object n current, refills the property panel for its type and starts a fresh history.
  // Tests that swap the document must do so before this call. Steps stored earlier in a test no
  // longer count after it.
  void select(int n) {
    doc::LabelDocument& d = app::labelDocument();
    d.currentObject = n;
    qb::app::programDesigner().editor().fillPropertyPanel(
        qb::document::typeCode(d.objectList[size_t(n - 1)].object.objectType()));
    app::undoHistory().resetHistory();
  }
  doc::LabelObject& object(int n) { return app::labelDocument().objectList[size_t(n - 1)].object; }
  // A window over the current object, shown without blocking the test.
  std::unique_ptr<qb::editor::CombinedDataWindow> open() {
    // The main window is the Qt parent, but the returned pointer owns the window. Held in a test's
    // local variable, it is destroyed before the fixture's main window, and Qt then takes it off
    // the parent's child list.
    auto w =
        std::make_unique<qb::editor::CombinedDataWindow>(qb::app::programDesigner().editor(), window.get());
    w->show();
    return w;
  }
  template <typename T>
  T* in(QWidget& w, qb::platform::ControlName name) {
    // A missing control is reported by name with EXPECT_NE, because the ASSERT macros return
    // without a value and do not compile in a function that returns a pointer.
    T* found = qb::platform::findControl<T>(w, name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(QWidget& w, qb::platform::ControlName name) {
    QTest::mouseClick(in<QAbstractButton>(w, name), Qt::LeftButton);
  }
  // Clears the field first, so the keys replace its text instead of adding to it. An empty text
  // leaves the field blank, which is how the missing start number is tried.
  void type(QWidget& w, qb::platform::ControlName name, const char* text) {
    auto* edit = in<QLineEdit>(w, name);
    edit->clear();
    QTest::keyClicks(edit, u(text));
  }
  void addFixed(QWidget& w, const char* text) {
    click(w, qb::editor::combined_data_window::单选框1_文本);
    type(w, qb::editor::combined_data_window::组合_固定文本编辑框, text);
    click(w, qb::editor::combined_data_window::添加);
  }
  // Sets only the start number. The step stays at the window's default, which the first test reads
  // back as 1.
  void addSerial(QWidget& w, const char* start) {
    click(w, qb::editor::combined_data_window::单选框2_流水号);
    type(w, qb::editor::combined_data_window::组合_起始号编辑框, start);
    click(w, qb::editor::combined_data_window::添加);
  }
  // The texts of the first column from top to bottom. A row can hold more than the element's
  // content, so the tests compare only its start, where an alias appears, or its end, where the
  // fixed text stands.
  QStringList rows(QWidget& w) {
    QStringList texts;
    auto* tree = in<QTreeWidget>(w, qb::editor::combined_data_window::组合树型框);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
    return texts;
  }
  // A row past the end gives a null item, which leaves the tree with no current row.
  void selectRow(QWidget& w, int row) {
    auto* tree = in<QTreeWidget>(w, qb::editor::combined_data_window::组合树型框);
    tree->setCurrentItem(tree->topLevelItem(row));
  }
  // The count includes the state select() starts from: 1 means nothing was stored, 2 means one
  // step.
  int snapshots() const { return app::undoHistory().count(); }
};

TEST_F(CombinedWindowTest, AFixedSerialFixedListOnATextObjectIsOneUndoStep) {
  select(kText);
  auto w = open();
  addFixed(*w, "A");
  addSerial(*w, "001");
  addFixed(*w, "B");
  EXPECT_EQ(rows(*w).size(), 3);
  // Mode 2 is the serial content the fixture's text object starts with.
  EXPECT_EQ(object(kText).text().contentMode, 2) << "nothing is stored before OK";
  click(*w, qb::editor::combined_data_window::确认);
  EXPECT_FALSE(w->isVisible());
  const doc::TextSettings& t = object(kText).text();
  // The number for combined content depends on the object type: 6 for text, 4 for barcodes and 2D
  // codes.
  EXPECT_EQ(t.contentMode, 6);
  ASSERT_EQ(t.combinedElements.size(), 3u);
  EXPECT_EQ(t.combinedElements[1].serial.startText, "001");
  EXPECT_EQ(t.combinedElements[1].serial.step, 1);
  // The starting state plus one step, although three elements were added.
  EXPECT_EQ(snapshots(), 2);
  qb::render::DisplayValueContext context;
  // The first label joins the elements in list order: "A", then the serial's start "001" with its
  // zeros kept, then "B". Display values are indexed from zero, hence kText - 1.
  EXPECT_EQ(qb::render::computeDisplayValues(app::labelDocument(), context).values[kText - 1], "A001B");
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(object(kText).text().contentMode, 2);
}

// The radio's return to fixed content and the window's list are two undo
// steps: undo goes back through fixed content to the serial it was.
TEST_F(CombinedWindowTest, SwitchingToCombinedIsUndoneStepByStep) {
  select(kText);
  QTest::mouseClick(
      qb::platform::findControl<QAbstractButton>(*window, qb::editor::panel::高级文字_组合数据单选框),
      Qt::LeftButton);
  // The radio alone does not make the object combined. It falls back to fixed content, mode 0, and
  // mode 6 is stored only by the window's OK.
  EXPECT_EQ(object(kText).text().contentMode, 0);
  EXPECT_EQ(snapshots(), 2);
  auto w = open();
  addFixed(*w, "A");
  click(*w, qb::editor::combined_data_window::确认);
  EXPECT_EQ(object(kText).text().contentMode, 6);
  EXPECT_EQ(snapshots(), 3);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(object(kText).text().contentMode, 0);
  EXPECT_TRUE(object(kText).text().combinedElements.empty());
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(object(kText).text().contentMode, 2);
  // Two redos replay both steps, from mode 2 through 0 to 6, and the element list must come back
  // with the last one.
  app::commands().run(app::Command::runRedoCommand);
  app::commands().run(app::Command::runRedoCommand);
  EXPECT_EQ(object(kText).text().contentMode, 6);
  ASSERT_EQ(object(kText).text().combinedElements.size(), 1u);
  EXPECT_EQ(object(kText).text().combinedElements[0].fixedText, "A");
}

TEST_F(CombinedWindowTest, ListCommandsAndKeys) {
  // Declared before the scope that refers to it, so it is destroyed after the scope has ended.
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  select(kBarcode);
  auto w = open();
  addFixed(*w, "A");
  addFixed(*w, "B");
  addFixed(*w, "C");
  auto* tree = in<QTreeWidget>(*w, qb::editor::combined_data_window::组合树型框);
  selectRow(*w, 0);
  QTest::keyClick(tree, Qt::Key_Down);
  // A, B, C has become B, A, C, and the current row follows the moved element to index 1.
  EXPECT_TRUE(rows(*w)[1].endsWith("A")) << "Down moves the element, not the selection";
  EXPECT_EQ(tree->indexOfTopLevelItem(tree->currentItem()), 1);
  // The alias: cancelled or blank keeps it, a name is taken as typed.
  dialogs.cancelInput();
  dialogs.answerInput("   ");
  dialogs.answerInput(u("前缀 1"));
  // The toolbar's action at index 3 asks for the alias. Each trigger takes one scripted answer in
  // order: the cancel, the blanks, then the name, so only the third changes the row.
  for (int i = 0; i < 3; ++i)
    qb::platform::findControl<QWidget>(*w, qb::editor::combined_data_window::组合数据工具条)
        ->actions()[3]
        ->trigger();
  EXPECT_TRUE(rows(*w)[1].startsWith(u("前缀 1")));
  EXPECT_EQ(dialogs.inputs().size(), 3u);
  EXPECT_TRUE(dialogs.inputs()[0].title.endsWith(u("(请输入别名)")));
  // Deleting the middle element shows the one that followed it.
  QTest::keyClick(tree, Qt::Key_Delete);
  // Deleting A from B, A, C leaves B, C. Row 1 is now C, and the edit field must show its text.
  EXPECT_EQ(rows(*w).size(), 2);
  EXPECT_EQ(in<QLineEdit>(*w, qb::editor::combined_data_window::组合_固定文本编辑框)->text(), "C");
  // Edit needs a selected row; an edit drops the alias.
  tree->setCurrentItem(nullptr);
  click(*w, qb::editor::combined_data_window::编辑);
  EXPECT_EQ(dialogs.messageTexts().back(), u("未选择修改项！"));
  // OK with an empty list asks; No keeps the window.
  selectRow(*w, 0);
  // Two key presses empty the list of B and C without selecting again, as the deletion moves the
  // current row to a remaining element.
  QTest::keyClick(tree, Qt::Key_Delete);
  QTest::keyClick(tree, Qt::Key_Delete);
  EXPECT_TRUE(rows(*w).isEmpty());
  dialogs.answerMessage(qb::platform::MessageAnswer::No);
  click(*w, qb::editor::combined_data_window::确认);
  EXPECT_TRUE(w->isVisible());
  dialogs.answerMessage(qb::platform::MessageAnswer::Yes);
  click(*w, qb::editor::combined_data_window::确认);
  EXPECT_FALSE(w->isVisible());
  // Yes on the empty list stores fixed content, mode 0, and the panel's radio must follow.
  EXPECT_EQ(object(kBarcode).barcode().contentMode, 0);
  EXPECT_TRUE(
      qb::platform::findControl<QRadioButton>(*window, qb::editor::panel::条码_固定单选框)->isChecked());
}

TEST_F(CombinedWindowTest, ObjectElementsAndRefusals) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  select(kCode2D);
  auto w = open();
  auto* objects = in<QComboBox>(*w, qb::editor::combined_data_window::组合_图层组合框);
  // The placeholder, then the text and the barcode, topmost first; never the code itself.
  ASSERT_EQ(objects->count(), 3);
  // The item data carries the object number, not the row in the combo.
  EXPECT_EQ(objects->itemData(1).toInt(), kText);
  EXPECT_EQ(objects->itemData(2).toInt(), kBarcode);
  click(*w, qb::editor::combined_data_window::单选框0_图形对象);
  // The placeholder is still chosen here, so nothing is added.
  click(*w, qb::editor::combined_data_window::添加);
  EXPECT_EQ(dialogs.messageTexts().back(), u("请选择有效的图形对象！"));
  objects->setCurrentIndex(1);
  click(*w, qb::editor::combined_data_window::添加);
  addSerial(*w, "");
  EXPECT_EQ(dialogs.messageTexts().back(), u("请输入起始号！"));
  click(*w, qb::editor::combined_data_window::确认);
  EXPECT_EQ(object(kCode2D).code2d().contentMode, 4);
  // One element only: neither the add with the placeholder nor the serial without a start number
  // left anything in the list.
  ASSERT_EQ(object(kCode2D).code2d().combinedElements.size(), 1u);
  EXPECT_EQ(object(kCode2D).code2d().combinedElements[0].objectIndex, kText);

  // The text is referred to now: its window offers no object element.
  select(kText);
  auto again = open();
  EXPECT_FALSE(in<QComboBox>(*again, qb::editor::combined_data_window::组合_图层组合框)->isEnabled());
  // isHidden() tells whether the label itself was hidden, whatever the state of its parents.
  EXPECT_FALSE(in<QLabel>(*again, qb::editor::combined_data_window::提示标签1)->isHidden());
  EXPECT_TRUE(in<QRadioButton>(*again, qb::editor::combined_data_window::单选框1_文本)->isChecked());
  click(*again, qb::editor::combined_data_window::取消);
  // select() reset the history after the 2D code's OK, so the count is back at its starting value
  // of 1.
  EXPECT_EQ(snapshots(), 1) << "cancel stores nothing";
}

TEST_F(CombinedWindowTest, ThePanelButtonOpensTheWindowModally) {
  select(kBarcode);
  QTest::mouseClick(
      qb::platform::findControl<QAbstractButton>(*window, qb::editor::panel::条码_组合数据单选框),
      Qt::LeftButton);
  // Taken after the radio click, which may store a step of its own; only the window's visit is
  // measured.
  const int before = snapshots();
  bool opened = false;
  // Queued before the button is clicked, because that click does not return until the modal window
  // closes. The timer fires inside the window's own event loop, and its click on cancel ends that
  // loop.
  QTimer::singleShot(0, [&opened] {
    QWidget* modal = QApplication::activeModalWidget();
    // A failed ASSERT leaves only this lambda, so the flag stays false and the check after the
    // click fails too.
    ASSERT_NE(modal, nullptr);
    opened = true;
    EXPECT_EQ(modal->objectName(), u("组合数据设置"));
    qb::apptest::screenshot(*modal, "combined_data_window");
    QTest::mouseClick(
        qb::platform::findControl<QAbstractButton>(*modal, qb::editor::combined_data_window::取消),
        Qt::LeftButton);
  });
  QTest::mouseClick(qb::platform::findControl<QAbstractButton>(*window, qb::editor::panel::组合设置按钮_条码),
                    Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_EQ(snapshots(), before) << "cancel stores nothing";
}

// In 繁体中文 the window reads in traditional Chinese as the rest of the
// designer does: its captions (a second conversion changes none of them),
// and its source picker's first entry.
TEST_F(CombinedWindowTest, InTraditionalChineseTheWindowsCaptionsAndFirstSourceAreTraditional) {
  // The language is switched before the window is built, so the captions are checked as a new
  // window shows them.
  window->menuAction(u("繁体中文"))->trigger();
  QApplication::processEvents();
  select(kBarcode);
  auto w = open();
  namespace names = qb::editor::combined_data_window;
  const struct {
    qb::platform::ControlName name;
    const char* shown;
  } captions[] = {{names::单选框0_图形对象, "圖形對象"},
                  {names::单选框1_文本, "固定文本"},
                  {names::单选框3_数据库, "資料庫"},
                  {names::单选框6_校验码, "校驗位"}};
  for (const auto& c : captions) EXPECT_EQ(in<QAbstractButton>(*w, c.name)->text(), u(c.shown)) << c.name;
  std::vector<std::pair<QString, QString>> shown;  // control name, text
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    shown.emplace_back(b->objectName(), b->text());
  for (QLabel* l : w->findChildren<QLabel*>()) shown.emplace_back(l->objectName(), l->text());
  for (const auto& [name, text] : shown) {
    // Text already in traditional form converts to itself, so a caption left in simplified Chinese
    // would change here and fail. This also covers controls the short table does not name.
    EXPECT_EQ(app::translateText(text), text) << name.toStdString();
  }
  EXPECT_EQ(in<QComboBox>(*w, names::组合_数据源组合框)->itemText(0), u("＠不連接"));
  w.reset();
  // translateText() takes no language, so the choice is kept outside the window. Switching back
  // keeps it from reaching tests that run later in the same process.
  window->menuAction(u("简体中文"))->trigger();
  QApplication::processEvents();
}

TEST_F(CombinedWindowTest, ThreePrintedBarcodesReadA001BToA003B) {
  doc::LabelDocument label = ptest::sampleSheetLabel(3);
  label.labelSettings.printPageNumbers = 0;
  // The barcode is now the only object, so it is selected as number 1 below.
  label.objectList = {ptest::code128Object()};
  app::labelDocument() = label;
  select(1);
  auto w = open();
  addFixed(*w, "A");
  addSerial(*w, "001");
  addFixed(*w, "B");
  click(*w, qb::editor::combined_data_window::确认);
  ASSERT_EQ(object(1).barcode().contentMode, 4);

  QTemporaryDir dir;
  // The print gets a copy, which keeps the designer's document apart from the run.
  doc::LabelDocument printed = app::labelDocument();
  qb::print::PrintRun run;
  const ptest::PrintedPdf pdf = ptest::printLabelToPdf(run, printed, dir);
  ASSERT_TRUE(pdf.result.printed) << pdf.result.refusal;
  const QImage page = ptest::rasterPage(pdf.pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const qb::print::PageLayout& layout = run.layout();
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE("label " + std::to_string(n + 1));
    // For n from 0 to 2, n / 3 stays 0 while n % 3 runs 0, 1, 2.
    const qb::print::SlotPosition p = qb::print::slotPosition(layout, n / 3, n % 3);
    // The crop is wider than the code on each side, because a Code 128 reader needs the blank
    // quiet zone beside the bars.
    const QImage code = ptest::cropMm100(page, p.x + ptest::kCodeX1 - 250, p.y + ptest::kCodeY1 - 200,
                                         p.x + ptest::kCodeX2 + 250, p.y + ptest::kCodeY2 + 600);
    const qb::test::Decoded c = qb::test::decodeImage(code, {.format = "Code128", .characterSet = {}});
    ASSERT_TRUE(c.ok) << c.error;
    // The serial advances by one per label while the fixed parts stay: A001B, A002B, A003B.
    EXPECT_EQ(c.text, "A00" + std::to_string(n + 1) + "B");
  }
}

}  // namespace
