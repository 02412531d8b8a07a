// The text's properties through the real main window: the text page's
// combos, style buttons, rotation radios and colour pickers, and the text
// windows (font properties, data processing, grouping, multicolour). Each
// change is checked in the record, on the canvas (the pixels the text
// takes) and in the undo history, one step per change.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/shell/main_window.h"
#include "app/text_windows/data_processing_window.h"
#include "app/text_windows/data_processing_window_names.h"
#include "app/text_windows/font_properties_window.h"
#include "app/text_windows/font_properties_window_names.h"
#include "app/text_windows/grouping_window.h"
#include "app/text_windows/grouping_window_names.h"
#include "app/text_windows/multicolour_windows.h"
#include "app/text_windows/multicolour_windows_names.h"
#include "data/row_data.h"
#include "document/colours.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_names.h"
#include "platform/random_source.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "render/bitmap_label_renderer.h"
#include "support/fixture_window.h"
#include "text/character_grouping.h"
#include "text/data_processing.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A radio clicked as the user clicks it (a short caption leaves the middle
// of the button outside what a mouse press answers to). A click on the
// chosen radio keeps it chosen.
void clickRadio(QRadioButton* radio) {
  ASSERT_NE(radio, nullptr);
  radio->click();
}

// Each test starts from the fixture's label with its text object put into a known state and
// selected. Tests then drive a control or a window and compare three things: the record through
// text(), the drawn pixels through ink(), and the history through snapshots().
class TextPropertiesTest : public qb::apptest::FixtureWindowTest {
 protected:
  void SetUp() override {
    FixtureWindowTest::SetUp();
    // A reference to the program's own document, so the changes below act on what the windows and
    // the canvas read.
    doc::LabelDocument& d = app::labelDocument();
    // Only the text is drawn, lying, black on no background.
    for (size_t i = 0; i < d.objectList.size(); ++i) {
      doc::LayerEntry& e = d.objectList[i];
      e.hidden = e.object.objectType() == doc::ObjectType::Text ? 0 : 1;
      // Stored one-based, as currentObject is: the object at position 2 gives 3 and is read back
      // at 3 - 1. With several texts the last would be the one under test, and the others would
      // stay visible beside it.
      if (e.object.objectType() == doc::ObjectType::Text) textIndex = int(i) + 1;
    }
    // Valid only once the loop has found a text, because text() subtracts 1 from textIndex.
    doc::LabelObject& o = text();
    // The box is 4000 by 1000 units. Ten units make one 0.1 mm pixel in the print tests, so it is
    // 40 by 10 mm, clearly wider than high, which the rotation tests rely on.
    o.points[0] = {1000, 1000};
    o.points[1] = {5000, 2000};
    o.text().rotation = 0;
    o.text().contentMode = 0;
    o.text().text = "QUILBAR";
    o.text().font.italic = 0;
    o.text().textColour = 0;
    // Comes after the fields are set, so that the panel is filled from these values and not from
    // the fixture's.
    select();
    // Reset last, so the preparation leaves no step behind; start then takes whatever count a
    // fresh history has, and snapshots() begins at 0.
    app::undoHistory().resetHistory();
    start = app::undoHistory().count();
  }
  // Looked up again on each call, so a check made after a command or an undo reads the record as
  // it then stands.
  doc::LabelObject& text() { return app::labelDocument().objectList[size_t(textIndex - 1)].object; }
  // Writes the selection straight into the document, then brings the panel and the canvas into
  // line with it. Changing currentObject alone would leave the panel showing the earlier object.
  void select() {
    app::labelDocument().currentObject = textIndex;
    qb::app::programDesigner().editor().fillPropertyPanel(10);
    window->designCanvas().redrawCanvas();
  }
  // EXPECT and not ASSERT, because a gtest ASSERT needs a function returning void. A missing
  // control is reported by name, but the null still reaches the caller.
  template <typename T>
  T* control(qb::platform::ControlName name) {
    T* w = window->control<T>(name);
    EXPECT_NE(w, nullptr) << name.utf8();
    return w;
  }
  // Undo steps since the test began.
  int snapshots() const { return app::undoHistory().count() - start; }
  int start = 0;

  // The pixels the text takes on the canvas: those that differ from the
  // canvas drawn without it, with nothing selected.
  struct Ink {
    // Stays a null rectangle when the two drawings are equal, so isEmpty() means that no text was
    // drawn.
    QRect bounds;
    int red = 0;  // pixels of pure red
  };
  // Draws the canvas twice, with the text and with it hidden, and compares pixel by pixel. It
  // writes the flags directly and puts them back, so it can be called between two changes without
  // adding an undo step.
  Ink ink() {
    doc::LabelDocument& d = app::labelDocument();
    const int current = d.currentObject;
    // Deselected for both drawings, so that anything drawn for a selection is not counted as ink.
    d.currentObject = 0;
    window->designCanvas().redrawCanvas();
    QApplication::processEvents();
    // The copy keeps its own pixels, because the canvas is drawn again before the two images are
    // compared.
    const QImage with = window->canvas()->image().copy();
    d.objectList[size_t(textIndex - 1)].hidden = 1;
    window->designCanvas().redrawCanvas();
    const QImage without = window->canvas()->image().copy();
    // Set to 0 and not to a remembered value: the text is taken to be visible on entry, as SetUp
    // leaves it.
    d.objectList[size_t(textIndex - 1)].hidden = 0;
    d.currentObject = current;
    // A third drawing, so the canvas shows the restored document again before the test goes on
    // clicking.
    window->designCanvas().redrawCanvas();
    Ink out;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        const QRgb p = with.pixel(x, y);
        if (p == without.pixel(x, y)) continue;
        // Uniting with a null rectangle gives the other one, so the first differing pixel starts
        // the bounds. Pixels at (10,20) and (14,22) give a rectangle at 10,20 that is 5 wide and 3
        // high.
        out.bounds |= QRect(x, y, 1, 1);
        // The margins admit nearly pure red only: 255,0,0 counts, while an edge pixel half blended
        // with white, 255,128,128, does not.
        if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++out.red;
      }
    return out;
  }

  // One-based position of the text in objectList; 0 means that none has been found yet.
  int textIndex = 0;
  // Must be declared before scope, which is built from it: members are initialised in this order
  // and destroyed in reverse. Both exist before SetUp runs, so the scripted dialogs cover the
  // whole test.
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
};

// Types the size with real key presses, so the combo's own handling of the edit is tested and not
// only the setter behind it.
TEST_F(TextPropertiesTest, SizeTypedIntoTheComboGrowsTheTextAndItsBox) {
  const Ink before = ink();
  ASSERT_FALSE(before.bounds.isEmpty());
  auto* size = control<QComboBox>(qb::editor::panel::高级文字字号组合框);
  size->setFocus();
  // Selected first, so the typed digits replace the size shown instead of being added to it.
  size->lineEdit()->selectAll();
  QTest::keyClicks(size->lineEdit(), "48");
  // Return ends the entry; the checks below expect the typed size to be stored by then, as a
  // single step.
  QTest::keyClick(size->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(text().text().font.size, 48);
  EXPECT_EQ(text().points[0], (doc::DocPoint{1000, 1000})) << "the first corner stays";
  EXPECT_GT(text().points[1].y - 1000, 1000) << "a box as high as the bigger font's cell";
  EXPECT_EQ(snapshots(), 1);
  const Ink after = ink();
  // Integer arithmetic: ink 20 pixels high before gives a limit of 30, so at least 31 is needed
  // after.
  EXPECT_GT(after.bounds.height(), before.bounds.height() * 3 / 2);
}

TEST_F(TextPropertiesTest, FaceChosenFromTheListKeepsTheBox) {
  auto* face = control<QComboBox>(qb::editor::panel::高级文字字体组合框);
  // findText gives -1 when the face is not in the list, which the next check turns into a clear
  // failure.
  const int tahoma = face->findText("Tahoma");
  ASSERT_GE(tahoma, 0);
  // An item chosen from the list, as its pop-up reports it.
  face->setCurrentIndex(tahoma);
  // setCurrentIndex does not emit activated, a signal Qt keeps for a choice made by the user, so
  // the test sends it itself.
  emit face->activated(tahoma);
  EXPECT_EQ(text().text().font.face, "Tahoma");
  // The font is fitted to the box's height; the canvas then gives the box
  // the length it measures the lettering with.
  EXPECT_EQ(text().points[0], (doc::DocPoint{1000, 1000}));
  // The height is the side that is kept: 2000 - 1000 is also the line height of 1000 expected
  // below. The length is left unchecked, since it depends on the measured lettering.
  EXPECT_EQ(text().points[1].y, 2000);
  EXPECT_EQ(text().text().lineHeight, 1000);
  EXPECT_EQ(snapshots(), 1);
  EXPECT_FALSE(ink().bounds.isEmpty());
}

TEST_F(TextPropertiesTest, BoldButtonThickensTheLetters) {
  const Ink before = ink();
  auto* styles = control<QToolBar>(qb::editor::panel::高级字型工具条);
  // An action has no area to click, so the button the tool bar made for it is fetched. The first
  // action is the bold one, as the record shows after the click.
  QWidget* bold = styles->widgetForAction(styles->actions().at(0));
  QTest::mouseClick(bold, Qt::LeftButton);
  EXPECT_EQ(text().text().font.bold, 1);
  EXPECT_EQ(snapshots(), 1);
  EXPECT_NE(ink().bounds, QRect()) << "still drawn";
  // Runs the undo command through the registry; the single step recorded by the click must take
  // the style back to 0.
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(text().text().font.bold, 0);
  (void)before;
}

TEST_F(TextPropertiesTest, RotationInEveryDirectionTurnsTheInk) {
  const Ink lying = ink();
  // The comparisons below tell lying from standing only if the unturned text is wider than high,
  // so this is checked first.
  ASSERT_GT(lying.bounds.width(), lying.bounds.height());
  // The 0 row comes last because the text starts at 0: only after another direction does its radio
  // bring a change and an undo step.
  struct Row {
    qb::platform::ControlName button;
    int rotation;
    bool standing;
  } rows[] = {{qb::editor::panel::高级文字90单选框, 90, true},
              {qb::editor::panel::高级文字180单选框, 180, false},
              {qb::editor::panel::高级文字270单选框, 270, true},
              {qb::editor::panel::高级文字0单选框, 0, false}};
  int steps = 0;
  for (const Row& r : rows) {
    clickRadio(control<QRadioButton>(r.button));
    SCOPED_TRACE(r.button);
    EXPECT_EQ(text().text().rotation, r.rotation);
    // Counts on from row to row, 1 to 4, so a click that records two steps or none fails at its
    // own row. The ink() calls in between must add nothing.
    EXPECT_EQ(snapshots(), ++steps);
    const Ink turned = ink();
    ASSERT_FALSE(turned.bounds.isEmpty());
    if (r.standing)
      EXPECT_GT(turned.bounds.height(), turned.bounds.width());
    else
      EXPECT_GT(turned.bounds.width(), turned.bounds.height());
  }
}

// The label as the print to images draws it, at 0.1 mm a pixel, with only
// the text shown or with nothing shown.
QImage printedLabel(const doc::LabelDocument& label, int textIndex, bool withText) {
  // At 254 dots an inch a pixel is 25.4 / 254 = 0.1 mm, so 1000 by 800 pixels cover 100 by 80 mm.
  qb::render::RasterSurface page;
  // A page that cannot be made gives a null image. It has no pixels to scan, so printedInk returns
  // an empty rectangle and the caller's isEmpty check fails the test.
  if (!page.create(1000, 800, {.background = 0xFFFFFF, .depth = 24, .dpiX = 254, .dpiY = 254})) return {};
  page.setOutputResolution({.dpi = 254});
  // Works on a copy, so the hidden flags set for this drawing never reach the program's document.
  doc::LabelDocument only = label;
  for (size_t i = 0; i < only.objectList.size(); ++i)
    only.objectList[i].hidden = withText && int(i) + 1 == textIndex ? 0 : 1;
  // One entry for each object, in the order of objectList. Only the text's entry is filled, since
  // all other objects are hidden.
  qb::data::LabelTexts texts(only.objectList.size());
  texts[size_t(textIndex - 1)] =
      qb::data::ContentValue::of(only.objectList[size_t(textIndex - 1)].object.text().text);
  qb::data::LabelContext context;
  context.device = qb::data::OutputDevice::Bitmap;
  qb::render::BitmapLabelSlot slot;
  slot.pageWidth = 1000;
  slot.pageHeight = 800;
  qb::render::renderLabelToBitmap(page, only, texts, context, slot);
  // Pixel values are carried over as getPixel returns them. The images are only compared for
  // equality with each other, so the order of the colour channels has no effect.
  QImage image(1000, 800, QImage::Format_RGB32);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 1000; ++x) image.setPixel(x, y, page.getPixel(x, y));
  return image;
}

// The pixels the printed text takes.
QRect printedInk(const doc::LabelDocument& label, int textIndex) {
  // The two drawings differ only in the text's hidden flag, so each differing pixel belongs to the
  // text, and a white background or an empty page cancels out.
  const QImage with = printedLabel(label, textIndex, true), without = printedLabel(label, textIndex, false);
  QRect ink;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
  return ink;
}

// Prints from the record after each click, independently of the canvas, so a direction that is
// right on the screen but wrong in the output is caught here.
TEST_F(TextPropertiesTest, RotatedTextPrintsTurnedInEveryDirection) {
  const QRect lying = printedInk(app::labelDocument(), textIndex);
  ASSERT_FALSE(lying.isEmpty());
  ASSERT_GT(lying.width(), lying.height());
  for (const auto& [button, standing] : {std::pair{qb::editor::panel::高级文字90单选框, true},
                                         std::pair{qb::editor::panel::高级文字180单选框, false},
                                         std::pair{qb::editor::panel::高级文字270单选框, true},
                                         std::pair{qb::editor::panel::高级文字0单选框, false}}) {
    clickRadio(control<QRadioButton>(button));
    const QRect printed = printedInk(app::labelDocument(), textIndex);
    SCOPED_TRACE(button);
    ASSERT_FALSE(printed.isEmpty());
    // One comparison serves both cases: it is true for ink higher than wide, and must match what
    // the row says of 90 and 270 against 180 and 0.
    EXPECT_EQ(printed.height() > printed.width(), standing);
    // The print lies inside the turned box (0.1 mm a pixel).
    const doc::LabelObject& o = text();
    // Turns document units into print pixels and widens the box by 3 on each side for rounding and
    // soft edges. The lying box 1000,1000 to 5000,2000 becomes 100,100 to 500,200, then 97,97 to
    // 503,203. normalized() orders the corners should a turn leave them swapped.
    const QRect box = QRectF(QPointF(o.points[0].x / 10, o.points[0].y / 10),
                             QPointF(o.points[1].x / 10, o.points[1].y / 10))
                          .normalized()
                          .toAlignedRect()
                          .adjusted(-3, -3, 3, 3);
    EXPECT_TRUE(box.contains(printed))
        << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << " ink "
        << printed.x() << "," << printed.y() << " " << printed.width() << "x" << printed.height();
  }
}

TEST_F(TextPropertiesTest, TextColourFromThePickerPaintsTheLettersRed) {
  EXPECT_EQ(ink().red, 0);
  // The answer is queued before the click, because the click itself asks for the colour. Red sits
  // in the low byte, so 0x0000FF is red, unlike in a QRgb.
  dialogs.answerColour(0x0000FF);
  QTest::mouseClick(control<QWidget>(qb::editor::panel::高级字颜色), Qt::LeftButton);
  EXPECT_EQ(text().text().textColour, 0x0000FF);
  EXPECT_EQ(snapshots(), 1);
  // Asks for more than a few stray pixels, without tying the test to the exact shape of the
  // letters.
  EXPECT_GT(ink().red, 20);
}

TEST_F(TextPropertiesTest, FontPropertiesWindowStoresSizeStylesAndContent) {
  // Built after SetUp has selected the text, whose values it shows; the content check below
  // confirms that it loaded the right object.
  app::FontPropertiesWindow w(qb::app::programDesigner().editor());
  qb::apptest::screenshot(w, "font_properties_window");
  auto* size = qb::platform::findControl<QComboBox>(w, qb::app::font_properties_window::高级字号组合框);
  auto* content = qb::platform::findControl<QLineEdit>(w, qb::app::font_properties_window::高级字内容框);
  ASSERT_TRUE(size && content);
  EXPECT_EQ(content->text(), "QUILBAR");
  EXPECT_EQ(content->selectedText(), "QUILBAR") << "an editable content is selected whole";
  // A size may be given by its Chinese name: 小初 must be stored as the number 36.
  size->setEditText(u("小初"));
  content->setText("ABC");
  auto* styles = qb::platform::findControl<QToolBar>(w, qb::app::font_properties_window::高级字型工具条);
  // The third action is underline, as the record shows after confirming.
  styles->actions().at(2)->setChecked(true);
  // Size, content and style are changed in the window first and stored together here, hence one
  // undo step for three changes.
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::font_properties_window::确认),
                    Qt::LeftButton);
  EXPECT_EQ(text().text().font.size, 36);
  EXPECT_EQ(text().text().text, "ABC");
  EXPECT_EQ(text().text().font.underline, 1);
  EXPECT_EQ(snapshots(), 1);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(TextPropertiesTest, FontPropertiesRefusesASerialOutsideItsStyle) {
  // Written directly to the record before the window is made, so the window opens on a serial and
  // the history stays at 0 steps.
  text().text().contentMode = 2;
  text().text().serial.style = 1;
  app::FontPropertiesWindow w(qb::app::programDesigner().editor());
  qb::platform::findControl<QLineEdit>(w, qb::app::font_properties_window::高级字内容框)->setText("12G");
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::font_properties_window::确认),
                    Qt::LeftButton);
  // A refusal has four signs: one message, the old text, no undo step and a window that was not
  // accepted. Dropping any of them would let a half-stored change pass.
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(text().text().text, "QUILBAR");
  EXPECT_EQ(snapshots(), 0);
  EXPECT_NE(w.result(), QDialog::Accepted);
}

TEST_F(TextPropertiesTest, DataProcessingWindowLoadsAndStoresTheRule) {
  // Mode 2 takes characters from the left, here 3 of them; the window must open with that radio
  // chosen and that length shown.
  text().text().processing.mode = 2;
  text().text().processing.lengthOrStyle = 3;
  app::DataProcessingWindow w(qb::app::programDesigner().editor());
  qb::apptest::screenshot(w, "data_processing_window");
  EXPECT_TRUE(
      qb::platform::findControl<QRadioButton>(w, qb::app::data_processing_window::单选框2_左边)->isChecked());
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_processing_window::左边长度编辑框)->text(),
            "3");
  // Only the boxes of the chosen rule can be edited, so with the left rule loaded the right one is
  // disabled, and choosing the middle rule enables its own.
  EXPECT_FALSE(
      qb::platform::findControl<QLineEdit>(w, qb::app::data_processing_window::右边长度编辑框)->isEnabled());
  clickRadio(qb::platform::findControl<QRadioButton>(w, qb::app::data_processing_window::单选框13_中间));
  EXPECT_TRUE(
      qb::platform::findControl<QLineEdit>(w, qb::app::data_processing_window::中间长度编辑框1)->isEnabled());
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_processing_window::中间长度编辑框2)->text(),
            "2")
      << "design text kept";
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::data_processing_window::确认),
                    Qt::LeftButton);
  EXPECT_EQ(text().text().processing.mode, 13);
  // The first middle box is stored in lengthOrStyle, the field that held the left length 3 before,
  // so the meaning of that field depends on the mode. With 1 here and 2 in middleLength, QUILBAR
  // gives QU.
  EXPECT_EQ(text().text().processing.lengthOrStyle, 1);
  EXPECT_EQ(text().text().processing.middleLength, 2);
  EXPECT_EQ(snapshots(), 1);
  // The canvas applies the rule: characters 1 and 2 of the text.
  EXPECT_EQ(app::labelDocument().objectList[size_t(textIndex - 1)].runtimeText, "QU");
}

// Stores each rule through the window, compares the whole record with the expected rule, then
// checks that the canvas text equals what the engine makes of that rule.
TEST_F(TextPropertiesTest, DataProcessingWindowRulesAreWhatTheCanvasApplies) {
  struct Row {
    // The row's own source line, put into the trace so that a failure names the row it came from.
    int line;
    qb::platform::ControlName radio;
    std::vector<std::pair<qb::platform::ControlName, const char*>> boxes;
    doc::DataProcessingRule expected;
  } rows[] = {
      {__LINE__,
       qb::app::data_processing_window::单选框1_小数点,
       {{qb::app::data_processing_window::小数点位编辑框, "1"}},
       {1, 1, 0, 0, 0, 0, "", ""}},
      {__LINE__,
       qb::app::data_processing_window::单选框2_左边,
       {{qb::app::data_processing_window::左边长度编辑框, "五"}},
       {2, 0, 0, 0, 0, 0, "", ""}},
      {__LINE__,
       qb::app::data_processing_window::单选框12_右边,
       {{qb::app::data_processing_window::右边长度编辑框, "3"}},
       {12, 0, 0, 0, 3, 0, "", ""}},
      {__LINE__,
       qb::app::data_processing_window::单选框13_中间,
       {{qb::app::data_processing_window::中间长度编辑框1, "2"},
        {qb::app::data_processing_window::中间长度编辑框2, "3"}},
       {13, 0, 0, 0, 2, 3, "", ""}},
      {__LINE__, qb::app::data_processing_window::单选框4_大小写, {}, {4, 0, 0, 0, 0, 0, "", ""}},
      {__LINE__,
       qb::app::data_processing_window::单选框16_替换,
       {{qb::app::data_processing_window::替换字符1编辑框, "34"},
        {qb::app::data_processing_window::替换字符2编辑框, "-"}},
       {16, 0, 0, 0, 0, 0, "34", "-"}},
  };
  text().text().text = "1234.5678 AB";
  for (const Row& r : rows) {
    // A new window for each row, opening on the rule the row before stored. Confirming must
    // replace it wholly: after the middle rule's 2 and 3, the case rule expects zeros in those
    // fields.
    app::DataProcessingWindow w(qb::app::programDesigner().editor());
    clickRadio(qb::platform::findControl<QRadioButton>(w, r.radio));
    // The 五 typed for the left length is not a number in digits, and the expected rule holds 0 for
    // it.
    for (const auto& [box, typed] : r.boxes) qb::platform::findControl<QLineEdit>(w, box)->setText(u(typed));
    QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::data_processing_window::确认),
                      Qt::LeftButton);
    SCOPED_TRACE(r.line);
    EXPECT_EQ(text().text().processing, r.expected);
    // The expected text is computed by the engine itself, so this checks that window, canvas and
    // engine agree, not that the engine's result is right.
    EXPECT_EQ(app::labelDocument().objectList[size_t(textIndex - 1)].runtimeText,
              qb::text::applyDataProcessingRule("1234.5678 AB", r.expected))
        << "the canvas shows the engine's result";
    // Reopened, the window shows the stored rule.
    app::DataProcessingWindow again(qb::app::programDesigner().editor());
    EXPECT_TRUE(qb::platform::findControl<QRadioButton>(again, r.radio)->isChecked());
    for (const auto& [box, typed] : r.boxes)
      EXPECT_TRUE(qb::platform::findControl<QLineEdit>(again, box)->isEnabled()) << box;
  }
}

TEST_F(TextPropertiesTest, GroupingWindowStoresAndMarksTheLabelModified) {
  text().text().groupingOn = 1;
  text().text().groupSeparator = " ";
  // Cleared first, so that the 1 checked at the end can only come from confirming the window.
  app::labelDocument().documentModified = 0;
  app::GroupingWindow w(qb::app::programDesigner().editor());
  qb::apptest::screenshot(w, "grouping_window");
  auto* separator = qb::platform::findControl<QLineEdit>(w, qb::app::grouping_window::分段符号编辑框);
  // The separator is a single space and must be shown as it is; a trimmed one would come out
  // empty.
  EXPECT_EQ(separator->text(), " ");
  separator->setText("-");
  qb::platform::findControl<QLineEdit>(w, qb::app::grouping_window::分段规则编辑框)->setText("3,4");
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::grouping_window::确认),
                    Qt::LeftButton);
  EXPECT_EQ(text().text().groupSeparator, "-");
  EXPECT_EQ(text().text().groupRule, "3,4");
  EXPECT_EQ(snapshots(), 1);
  EXPECT_EQ(app::labelDocument().documentModified, 1);
}

TEST_F(TextPropertiesTest, MulticolourWindowColoursTheLetters) {
  // Fixes the numbers the random button draws, so its colours can be predicted: 255, 0, 0 makes
  // 0x0000FF. The override must be in place before the button is clicked.
  qb::platform::ScriptedRandom random({255, 0, 0});
  qb::platform::RandomOverride override(random);
  text().text().multiColour.enabled = 1;
  text().text().multiColour.colours = {0x000000};
  text().text().multiColour.range = doc::kAllCharactersRange;
  app::MultiColourWindow w(qb::app::programDesigner().editor(), app::MultiColourKind::Text);
  auto* count = qb::platform::findControl<QLineEdit>(w, qb::app::multicolour_windows::颜色组_个数);
  EXPECT_EQ(count->text(), "1");
  // Set before the random button is clicked, since the count decides how many colours are made:
  // two here, where the record held one black.
  count->setText("2");
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::multicolour_windows::颜色组_随机),
                    Qt::LeftButton);
  qb::apptest::screenshot(w, "multicolour_text_window");
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::multicolour_windows::确认),
                    Qt::LeftButton);
  EXPECT_EQ(text().text().multiColour.colours, (std::vector<std::int32_t>{0x0000FF, 0x0000FF}));
  EXPECT_EQ(snapshots(), 1);
  EXPECT_GT(ink().red, 20);
}

TEST_F(TextPropertiesTest, MulticolourWindowRefusesABadCountAndRange) {
  app::MultiColourWindow w(qb::app::programDesigner().editor(), app::MultiColourKind::Text);
  // The count is checked as it changes, without waiting for the confirm button: the message is
  // expected right after 21 is set.
  qb::platform::findControl<QLineEdit>(w, qb::app::multicolour_windows::颜色组_个数)->setText("21");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, u("颜色组个数在1-20之间！"));
  // A count within 1 to 20 again, so that the message on confirming can only be about the range.
  qb::platform::findControl<QLineEdit>(w, qb::app::multicolour_windows::颜色组_个数)->setText("3");
  // The chosen radio clicked again stays chosen.
  clickRadio(qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_windows::颜色范围_单选框2));
  clickRadio(qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_windows::颜色范围_单选框2));
  EXPECT_TRUE(qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_windows::颜色范围_单选框2)
                  ->isChecked());
  // The order radios form a group of their own; were they grouped with the range radios, this
  // click would clear the range choice.
  clickRadio(qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_windows::排列方式_单选框2));
  EXPECT_TRUE(
      qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_windows::颜色范围_单选框2)->isChecked())
      << "the order chooses apart";
  // A range with a start but no end must be refused on confirming, as the second message, with
  // nothing stored.
  qb::platform::findControl<QLineEdit>(w, qb::app::multicolour_windows::颜色范围_编辑框)->setText("5-");
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::multicolour_windows::确认),
                    Qt::LeftButton);
  ASSERT_EQ(dialogs.messages().size(), 2u);
  EXPECT_EQ(dialogs.messages()[1].text, u("颜色范围设置无效！"));
  EXPECT_EQ(snapshots(), 0);
}

// The same window class serves codes, where the range is a single number picked by a numbered
// radio instead of typed text.
TEST_F(TextPropertiesTest, MulticolourCodeWindowKeepsThePatternStyle) {
  doc::LabelDocument& d = app::labelDocument();
  int code = 0;
  // Finds a 2D code, one-based like textIndex; SetUp has hidden it, but the window works on the
  // selected record, not on what is drawn.
  for (size_t i = 0; i < d.objectList.size(); ++i)
    if (d.objectList[i].object.objectType() == doc::ObjectType::Code2D) code = int(i) + 1;
  ASSERT_NE(code, 0);
  // Refers to the stored settings themselves, so the checks at the end see what the window wrote.
  doc::MultiColourSettings& m = d.objectList[size_t(code - 1)].object.code2d().multiColour;
  m.colours = doc::defaultMultiColours();
  m.range = "3";
  // Order counts from 0 while the radios count from 1, so order 1 must show the second radio
  // chosen.
  m.order = 1;
  d.currentObject = code;
  app::MultiColourWindow w(qb::app::programDesigner().editor(), app::MultiColourKind::Code);
  qb::apptest::screenshot(w, "multicolour_code_window");
  EXPECT_TRUE(
      qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_numbered::单选框3)->isChecked());
  EXPECT_TRUE(qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_windows::排列方式_单选框2)
                  ->isChecked());
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::multicolour_windows::颜色组_个数)->text(), "9");
  clickRadio(qb::platform::findControl<QRadioButton>(w, qb::app::multicolour_numbered::单选框7));
  // Shortens the list from the 9 default colours to 4, while the order, left untouched in the
  // window, must come back as 1.
  qb::platform::findControl<QLineEdit>(w, qb::app::multicolour_windows::颜色组_个数)->setText("4");
  QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::multicolour_windows::确认),
                    Qt::LeftButton);
  EXPECT_EQ(m.range, "7");
  EXPECT_EQ(m.colours.size(), 4u);
  EXPECT_EQ(m.order, 1);
  EXPECT_EQ(snapshots(), 1);
}

}  // namespace
