// The content groups of the property panel on the real main window: each
// content radio clicked and each box typed into for texts, barcodes, 2D
// codes, paragraphs and pictures, checked on the record, on the canvas and
// on the undo history.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/shell/main_window.h"
#include "data/sources/source_lists.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/content_names.h"
#include "editor/panel/panel_names.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/app_fixture.h"
#include "support/fixture_window.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

// Places in the fixture label's object list, counted from 1 as currentObject is: kText = 10 is
// objectList[9].
constexpr int kParagraph = 6, kPicture = 7, kBarcode = 8, kText = 10, kCode2D = 13;

// Each test picks an object with select(), works the panel through real clicks and keys, then
// reads the record, the canvas image and the number of undo snapshots. The helpers find controls
// by declared name, and the history starts again at every select().
class ContentPanelsTest : public qb::apptest::FixtureWindowTest {
 protected:
  // Makes object n current and returns its live record, so later checks see what the panel wrote.
  // The reference points into objectList, so anything that adds to the list has to run before this
  // call.
  doc::LabelObject& select(int n) {
    doc::LabelDocument& d = app::labelDocument();
    // Only the object shown on the page is drawn, so that its change shows.
    for (size_t i = 0; i < d.objectList.size(); ++i) d.objectList[i].hidden = int(i) == n - 1 ? 0 : 1;
    d.currentObject = n;
    // The panel is filled for the object's own type, which needs currentObject to be set already.
    qb::app::programDesigner().editor().fillPropertyPanel(qb::document::typeCode(object(n).objectType()));
    window->designCanvas().redrawCanvas();
    // Reset last, so that the counts in the tests start from the object as selected. One snapshot
    // remains after the reset, the state that undo finally returns to.
    app::undoHistory().resetHistory();
    return object(n);
  }
  // n runs from 1 to the size of the list; the index is not range-checked.
  doc::LabelObject& object(int n) { return app::labelDocument().objectList[size_t(n - 1)].object; }
  template <typename T>
  T* control(qb::platform::ControlName name) {
    // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function
    // returning void.
    T* w = window->control<T>(name);
    EXPECT_NE(w, nullptr) << name.utf8();
    return w;
  }
  void click(qb::platform::ControlName name) {
    QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
  }
  // Replaces the text key by key, so the box reports every intermediate value: "-3" arrives as an
  // empty box, then "-", then "-3". The undo counts in the tests depend on these single edits.
  void typeInto(qb::platform::ControlName name, const QString& text) {
    auto* edit = control<QLineEdit>(name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  void choose(qb::platform::ControlName name, int item) {
    auto* combo = control<QComboBox>(name);
    combo->setCurrentIndex(item);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted here by hand.
    emit combo->activated(item);
  }
  // The sources as the data-source panel lists them.
  void listSources(qb::platform::ControlName name) {
    auto* combo = control<QComboBox>(name);
    // Cleared first so that a second listing does not repeat the entries. The item texts are GBK
    // and fromStdString expects UTF-8, hence the conversion below.
    combo->clear();
    for (const qb::data::PickerItem& item : qb::data::sourcePickerItems(app::labelDocument()))
      combo->addItem(QString::fromStdString(qb::platform::gbkToUtf8(item.text)), item.value);
  }
  int snapshots() const { return app::undoHistory().count(); }
  QImage canvasImage() {
    // Lets pending repaints run before the image is taken.
    QApplication::processEvents();
    return window->canvas()->image();
  }
  // Appended at the end, so the places of the fixture's other objects stay as they are. push_back
  // may move the list's storage, so call this before select() hands out a reference.
  void addCsvSource() {
    doc::LayerEntry csv;
    csv.name = "csv1";
    csv.object.setKind(doc::ObjectType::DataSource);
    csv.object.dataSource().kind = 1;
    csv.object.dataSource().fieldNames = {"code", "name"};
    csv.hidden = 1;
    app::labelDocument().objectList.push_back(csv);
  }
};

TEST_F(ContentPanelsTest, TextRadiosAndBoxesWithTheClockInPlace) {
  // The clock is declared before the override that uses it and therefore outlives it. With the
  // time fixed, the date and time texts below can be compared literally.
  qb::platform::FixedClock clock(QDateTime(QDate(2026, 5, 20), QTime(14, 30)));
  qb::platform::ClockOverride useClock(clock);
  doc::TextSettings& t = select(kText).text();
  // Taken before the first click; the last check of the test compares the undone canvas with it.
  const QImage serialLook = canvasImage();
  click(qb::editor::panel::高级_日期文本单选框3);
  EXPECT_EQ(t.contentMode, 3);
  EXPECT_EQ(control<QTextEdit>(qb::editor::panel::高级字内容框)->toPlainText(), "2026-05-20");
  EXPECT_NE(canvasImage(), serialLook) << "the canvas shows the date";
  typeInto(qb::editor::panel::高级文字_日期增减, "-3");
  EXPECT_EQ(t.date.dayOffset, -3);
  // Three days before 2026-05-20.
  EXPECT_EQ(control<QTextEdit>(qb::editor::panel::高级字内容框)->toPlainText(), "2026-05-17");
  const QImage dateLook = canvasImage();
  click(qb::editor::panel::高级_时间文本单选框4);
  EXPECT_EQ(t.contentMode, 4);
  EXPECT_EQ(t.time.style, 1);
  EXPECT_EQ(control<QTextEdit>(qb::editor::panel::高级字内容框)->toPlainText(), "14:30");
  EXPECT_NE(canvasImage(), dateLook);
  click(qb::editor::panel::高级_流水号文本单选框2);
  EXPECT_EQ(t.contentMode, 2);
  typeInto(qb::editor::panel::高级文字_增减量框, "5");
  EXPECT_EQ(t.serial.step, 5);
  click(qb::editor::panel::高级_打印输入单选框6);
  // The stored mode is not always the digit in the radio's name: the radio ending in 6 stores 5,
  // and the one ending in 1 stores 0.
  EXPECT_EQ(t.contentMode, 5);
  typeInto(qb::editor::panel::高级文字_限制长度文字框, "8");
  EXPECT_EQ(t.inputPrompt.maxLength, 8);
  click(qb::editor::panel::高级_固定单选框1);
  EXPECT_EQ(t.contentMode, 0);
  EXPECT_FALSE(control<QWidget>(qb::editor::panel::高级文字_设置选择夹)->isVisible());
  // One step per change: date, "-", "-3", time, serial, step, input, length, fixed.
  const int steps = snapshots();
  // The nine changes listed above and the snapshot left by the reset.
  EXPECT_EQ(steps, 10);
  // Starts at 1 because ten snapshots lie nine undo steps apart.
  for (int i = 1; i < steps; ++i) app::commands().run(app::Command::runUndoCommand);
  // Read again through object(), so the check does not rely on t still being valid after the
  // undos.
  EXPECT_EQ(object(kText).text().contentMode, 2);
  EXPECT_EQ(canvasImage(), serialLook) << "undo brings the serial back";
}

TEST_F(ContentPanelsTest, BarcodeAndCodeRadiosAndSerialBoxes) {
  // Comes before the loop because select() returns references into the list this call extends.
  addCsvSource();
  struct Page {
    int object;
    const char* prefix;                       // of the radios
    const qb::editor::ContentNames* content;  // the radios
    qb::platform::ControlName step;           // serial step box
    qb::platform::ControlName sources;        // data-source combo
    qb::platform::ControlName fields;
  } const pages[] = {{kBarcode, "条码", &qb::editor::kBarcodeContent, qb::editor::panel::条码_增减量框,
                      qb::editor::panel::条码数据源组合框, qb::editor::panel::条码字段组合框},
                     {kCode2D, "二维码", &qb::editor::kCode2DContent, qb::editor::panel::二维_条码_增减量框,
                      qb::editor::panel::二维_条码数据源组合框, qb::editor::panel::二维_条码字段组合框}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.prefix);
    doc::LabelObject& o = select(p.object);
    // Bound to the live field of whichever type the object has, so the checks below follow every
    // click without reading the record again.
    std::int32_t& mode =
        o.objectType() == doc::ObjectType::Barcode ? o.barcode().contentMode : o.code2d().contentMode;
    doc::SerialSettings& serial =
        o.objectType() == doc::ObjectType::Barcode ? o.barcode().serial : o.code2d().serial;
    click(p.content->serial);
    EXPECT_EQ(mode, 2);
    typeInto(p.step, "4");
    EXPECT_EQ(serial.step, 4);
    click(p.content->input);
    EXPECT_EQ(mode, 3);
    click(p.content->source);
    EXPECT_EQ(mode, 3) << "until a field is chosen";
    listSources(p.sources);
    choose(p.sources, 1);
    choose(p.fields, 0);
    EXPECT_EQ(mode, 1);
    click(p.content->combined);
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(control<QWidget>(o.objectType() == doc::ObjectType::Barcode
                                     ? qb::editor::panel::组合设置按钮_条码
                                     : qb::editor::panel::组合设置按钮_二维码)
                    ->isEnabled());
    // Combined and fixed both store 0, so this click leaves the mode alone and adds no snapshot.
    click(p.content->fixed);
    EXPECT_EQ(mode, 0);
    // serial, the step box cleared and typed, input, field, combined; fixed
    // changes nothing more.
    EXPECT_EQ(snapshots(), 7);
    // The first undo takes back combined and returns to the field (mode 1), the second takes back
    // the field.
    app::commands().run(app::Command::runUndoCommand);
    app::commands().run(app::Command::runUndoCommand);
    EXPECT_EQ(object(p.object).objectType() == doc::ObjectType::Barcode
                  ? object(p.object).barcode().contentMode
                  : object(p.object).code2d().contentMode,
              3)
        << "the field's undo step returns to input at print";
  }
}

TEST_F(ContentPanelsTest, ParagraphAndPictureRadios) {
  addCsvSource();
  doc::ParagraphSettings& p = select(kParagraph).paragraph();
  click(qb::editor::panel::段落_固定单选框);
  EXPECT_EQ(p.contentMode, 0);
  click(qb::editor::panel::段落_数据库单选框);
  listSources(qb::editor::panel::段落_数据源组合框);
  choose(qb::editor::panel::段落_数据源组合框, 2);
  choose(qb::editor::panel::段落_字段组合框, 1);
  EXPECT_EQ(p.contentMode, 1);
  EXPECT_EQ(p.source.fieldName, "name");
  click(qb::editor::panel::段落_打印输入单选框);
  EXPECT_EQ(p.contentMode, 2);
  // The snapshot left by the reset, then one each for fixed, the chosen field and input at print.
  EXPECT_EQ(snapshots(), 4);

  // Selecting the picture resets the history, so the paragraph's steps do not count below.
  doc::PictureSettings& picture = select(kPicture).picture();
  click(qb::editor::panel::图片数据库单选框);
  EXPECT_EQ(snapshots(), 1) << "no field yet";
  listSources(qb::editor::panel::图片_数据源组合框);
  choose(qb::editor::panel::图片_数据源组合框, 2);
  choose(qb::editor::panel::图片_字段组合框, 0);
  // Pictures number their kinds differently from contentMode: a data field is 3 here, an embedded
  // picture 2.
  EXPECT_EQ(picture.sourceKind, 3);
  EXPECT_EQ(picture.fieldName, "code");
  click(qb::editor::panel::图片嵌入单选框);
  EXPECT_EQ(picture.sourceKind, 2);
  EXPECT_FALSE(control<QWidget>(qb::editor::panel::图片_数据源组合框)->isEnabled());
  // The reset's snapshot, one for the chosen field and one for the return to embedded.
  EXPECT_EQ(snapshots(), 3);
}

// Each content page as a user sees it after a click on one of its radios:
// the radio shows checked on a page the window shows. QB_SCREENSHOTS saves each page for a person to look at.
TEST_F(ContentPanelsTest, EachContentPageShowsTheChosenRadio) {
  window->resize(1600, 1000);
  // isVisible() is true only when all the parents of a control are shown too, so the window has to
  // be shown before the loop.
  window->show();
  qb::platform::FixedClock clock(QDateTime(QDate(2026, 5, 20), QTime(14, 30)));
  qb::platform::ClockOverride useClock(clock);
  const struct {
    int object;
    qb::platform::ControlName radio;
    const char* screenshot;
  } pages[] = {
      {kText, qb::editor::panel::高级_日期文本单选框3, "content_text_date"},
      {kText, qb::editor::panel::高级_流水号文本单选框2, "content_text_serial"},
      {kBarcode, qb::editor::panel::条码_流水号单选框, "content_barcode_serial"},
      {kCode2D, qb::editor::panel::二维码_打印输入单选框, "content_code2d_input"},
      {kParagraph, qb::editor::panel::段落_数据库单选框, "content_paragraph_source"},
  };
  for (const auto& p : pages) {
    select(p.object);
    click(p.radio);
    auto* radio = control<QAbstractButton>(p.radio);
    EXPECT_TRUE(radio->isChecked()) << p.radio;
    // A radio can be checked on a tab page that is not in front; only this check shows that the
    // panel turned to its page.
    EXPECT_TRUE(radio->isVisible()) << p.radio << " is on a page the window shows";
    qb::apptest::screenshot(*window, p.screenshot);
  }
}

}  // namespace
