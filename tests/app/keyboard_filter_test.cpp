// The designer's keyboard filter: the decision table (key x modifiers x
// focus x blocking window -> action, with the held-key memory), Esc's
// cancelling, and the real main window driven with key events: the arrows
// nudge once per press, text boxes and the font lists keep their keys, a
// blocking window holds everything but Esc back, a cancelled resize
// swallows its Esc, the brackets reorder, Space toggles the pointer.
#include "app/canvas/keyboard_filter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "app/batch/batch_window.h"
#include "app/canvas/design_canvas.h"
#include "app/data_sources/data_source_window_access.h"
#include "app/data_sources/data_source_window_dbf.h"
#include "app/data_sources/data_source_window_edb.h"
#include "app/data_sources/data_source_window_excel.h"
#include "app/data_sources/data_source_window_text.h"
#include "app/editing/editor_commands.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/help/about_help.h"
#include "app/help/help_window.h"
#include "app/print_windows/header_window.h"
#include "app/print_windows/images_window.h"
#include "app/print_windows/page_number_window.h"
#include "app/settings/login.h"
#include "app/settings/settings_window.h"
#include "app/text_windows/data_processing_window.h"
#include "app/text_windows/font_properties_window.h"
#include "app/text_windows/grouping_window.h"
#include "app/text_windows/multicolour_windows.h"
#include "barcode_ui/windows/add_on_window.h"
#include "barcode_ui/windows/affix_window.h"
#include "barcode_ui/windows/barcode_input_window.h"
#include "barcode_ui/windows/bearer_bar_window.h"
#include "barcode_ui/windows/linear_control_symbol_window.h"
#include "barcode_ui/windows/maxicode_window.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/combined/combined_data_window.h"
#include "editor/combined/interface_variables_window.h"
#include "editor/panel/panel_names.h"
#include "editor/tools/tool_defaults.h"
#include "export/batch_export_window.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "print/images/document_images.h"
#include "support/open_label_fixture.h"

namespace app = qb::app;
using app::FocusKind;
using app::KeyAction;

namespace {

// Tests the key handling at two levels. The KeyboardDecisions tests call the decision functions
// directly with plain values, and the caller owns the held-key memory, an int passed from call to
// call. The window tests send Qt key events to widgets of a real main window with a label open,
// then read the effect from the object coordinates, the editing flags and the number of undo
// snapshots. Object numbers there are 1-based, with 0 for no selection, and the first box starts
// at 1000, 1000 with a plain nudge adding 100. This helper makes QStrings from UTF-8 literals.
QString u(const char* s) { return QString::fromUtf8(s); }

// One input of decideKey and the action it must give; name only labels a failure.
struct DecisionRow {
  const char* name;
  int key;
  bool shift, ctrl;
  FocusKind focus;
  bool blocked;
  KeyAction action;
};

constexpr bool kShift = true, kCtrl = true, kBlocked = true;

// The columns are key, shift, ctrl, focus, blocked and action. Pairs of rows fix which condition
// wins: a text box keeps arrows, brackets and Esc, a font list keeps its arrows but not the
// brackets, and a blocking window stops both groups but not Esc. For brackets only Shift and Ctrl
// together mean the far end; either one alone still moves one step.
const DecisionRow kDecisions[] = {
    {"[ alone one step down", app::kVkOpenBracket, false, false, FocusKind::Other, false,
     KeyAction::SendBackward},
    {"Ctrl+[ one step down", app::kVkOpenBracket, false, kCtrl, FocusKind::None, false,
     KeyAction::SendBackward},
    {"Shift+[ one step down", app::kVkOpenBracket, kShift, false, FocusKind::None, false,
     KeyAction::SendBackward},
    {"Shift+Ctrl+[ to the bottom", app::kVkOpenBracket, kShift, kCtrl, FocusKind::None, false,
     KeyAction::SendToBack},
    {"] one step up", app::kVkCloseBracket, false, kCtrl, FocusKind::Other, false, KeyAction::BringForward},
    {"Shift+Ctrl+] to the top", app::kVkCloseBracket, kShift, kCtrl, FocusKind::Other, false,
     KeyAction::BringToFront},
    {"Left nudges", app::kVkLeft, false, false, FocusKind::None, false, KeyAction::Nudge},
    {"Ctrl+Down nudges", app::kVkDown, false, kCtrl, FocusKind::Other, false, KeyAction::Nudge},
    {"Shift+Up nudges far", app::kVkUp, kShift, false, FocusKind::None, false, KeyAction::NudgeFar},
    {"an arrow in a font list", app::kVkRight, false, false, FocusKind::FontCombo, false, KeyAction::PassOn},
    {"a bracket in a font list", app::kVkOpenBracket, false, false, FocusKind::FontCombo, false,
     KeyAction::SendBackward},
    {"an arrow in a text box", app::kVkRight, false, false, FocusKind::TextBox, false, KeyAction::PassOn},
    {"a bracket in a text box", app::kVkCloseBracket, kShift, kCtrl, FocusKind::TextBox, false,
     KeyAction::PassOn},
    {"an arrow under a blocking window", app::kVkLeft, false, false, FocusKind::None, kBlocked,
     KeyAction::PassOn},
    {"a bracket under a blocking window", app::kVkOpenBracket, false, false, FocusKind::Other, kBlocked,
     KeyAction::PassOn},
    {"Esc under a blocking window", app::kVkEscape, false, false, FocusKind::Other, kBlocked,
     KeyAction::Escape},
    {"Esc in a text box", app::kVkEscape, false, false, FocusKind::TextBox, false, KeyAction::PassOn},
    {"a letter", 'A', false, kCtrl, FocusKind::None, false, KeyAction::PassOn},
    {"Shift itself", app::kVkShift, kShift, false, FocusKind::None, false, KeyAction::PassOn},
};

TEST(KeyboardDecisions, KeyModifiersFocusAndBlockingWindowGiveTheAction) {
  for (const DecisionRow& row : kDecisions) {
    // A fresh memory for each row. The first four rows all press the same bracket, so with a
    // shared one the second would count as a held key and give PassOn.
    int last = 0;
    // The second field, false, marks a press and not a release.
    app::KeyInput in{row.key, false, row.shift, row.ctrl, row.focus, row.blocked};
    EXPECT_EQ(app::decideKey(in, last), row.action) << row.name;
  }
}

// One input of canvasTakesKey; taken says whether the press must be kept from the focused control.
struct TakenRow {
  const char* name;
  int key;
  bool release;
  FocusKind focus;
  bool blocked, selected;
  bool taken;
};

// As above, names for true: kRelease marks a key going up, and kSelected that there is an object
// to act on.
constexpr bool kRelease = true, kSelected = true, kTaken = true;

// Which presses stop at the filter, so that the focused control does not
// take them as well.
const TakenRow kTakenRows[] = {
    {"an arrow on a list, something selected", app::kVkDown, false, FocusKind::Other, false, kSelected,
     kTaken},
    {"an arrow on the canvas", app::kVkLeft, false, FocusKind::None, false, kSelected, kTaken},
    {"a bracket on a font list", app::kVkOpenBracket, false, FocusKind::FontCombo, false, kSelected, kTaken},
    {"a bracket on a button", app::kVkCloseBracket, false, FocusKind::Other, false, kSelected, kTaken},
    {"an arrow on a list, nothing selected", app::kVkDown, false, FocusKind::Other, false, false, false},
    {"an arrow on a font list", app::kVkUp, false, FocusKind::FontCombo, false, kSelected, false},
    {"an arrow in a text box", app::kVkRight, false, FocusKind::TextBox, false, kSelected, false},
    {"a bracket in a text box", app::kVkOpenBracket, false, FocusKind::TextBox, false, kSelected, false},
    {"an arrow under a blocking window", app::kVkRight, false, FocusKind::Other, kBlocked, kSelected, false},
    {"the release of an arrow", app::kVkRight, kRelease, FocusKind::Other, false, kSelected, false},
    {"Space", app::kVkSpace, false, FocusKind::Other, false, kSelected, false},
    {"Esc", app::kVkEscape, false, FocusKind::Other, false, kSelected, false},
    {"a letter", 'A', false, FocusKind::Other, false, kSelected, false},
};

TEST(KeyboardDecisions, AKeyThatActsOnTheSelectionStopsAtTheFilter) {
  for (const TakenRow& row : kTakenRows) {
    // Shift and Ctrl are off in every row. The function gets no held-key memory, so whether a
    // press is kept back does not depend on it being a repeat.
    const app::KeyInput in{row.key, row.release, false, false, row.focus, row.blocked};
    EXPECT_EQ(app::canvasTakesKey(in, row.selected), row.taken) << row.name;
  }
}

TEST(KeyboardDecisions, AHeldKeyActsOnceUntilAnotherKeyIsReleased) {
  // Both lambdas share this memory, so each line below depends on the calls before it and their
  // order matters.
  int last = 0;
  // The fields left out take their defaults, under which an arrow press is free to nudge.
  const auto press = [&](int key) { return app::decideKey({key, false}, last); };
  const auto release = [&](int key) { return app::decideKey({key, true}, last); };
  EXPECT_EQ(press(app::kVkLeft), KeyAction::Nudge);
  EXPECT_EQ(press(app::kVkLeft), KeyAction::PassOn);  // auto-repeat
  EXPECT_EQ(press(app::kVkLeft), KeyAction::PassOn);
  // Up pressed and released while Left is held: Left's next repeat acts once more.
  EXPECT_EQ(press(app::kVkUp), KeyAction::Nudge);
  // A release gives no action itself, but it changes the memory: Left, still held, no longer
  // counts as already handled.
  EXPECT_EQ(release(app::kVkUp), KeyAction::PassOn);
  EXPECT_EQ(press(app::kVkLeft), KeyAction::Nudge);
  EXPECT_EQ(press(app::kVkLeft), KeyAction::PassOn);
  // Modifiers and Esc leave the memory alone.
  EXPECT_EQ(release(app::kVkShift), KeyAction::PassOn);
  // Esc gives Escape on its release too, and the next line shows that Left is still remembered
  // after it.
  EXPECT_EQ(release(app::kVkEscape), KeyAction::Escape);
  EXPECT_EQ(press(app::kVkLeft), KeyAction::PassOn);
  // A blocked press is remembered too: it does not act when the window goes.
  EXPECT_EQ(release(app::kVkLeft), KeyAction::PassOn);
  // The last field sets the blocking window. The press does nothing, yet Right is stored, so the
  // unblocked press that follows passes for a repeat.
  EXPECT_EQ(app::decideKey({app::kVkRight, false, false, false, FocusKind::None, kBlocked}, last),
            KeyAction::PassOn);
  EXPECT_EQ(press(app::kVkRight), KeyAction::PassOn);
}

// Qt names a key by the character it types, so Shift with a bracket arrives as a brace. Both must
// map to one code, because the decision table expects the bracket's code plus a separate shift
// flag. The second argument tells the keypad's plus from the main one.
TEST(KeyboardDecisions, BracesAndTheKeypadPlusHaveTheirCodes) {
  EXPECT_EQ(app::virtualKeyOf(Qt::Key_BraceLeft, false), app::kVkOpenBracket);
  EXPECT_EQ(app::virtualKeyOf(Qt::Key_BracketLeft, false), app::kVkOpenBracket);
  EXPECT_EQ(app::virtualKeyOf(Qt::Key_BraceRight, false), app::kVkCloseBracket);
  EXPECT_EQ(app::virtualKeyOf(Qt::Key_Plus, true), app::kVkAdd);
  EXPECT_NE(app::virtualKeyOf(Qt::Key_Plus, false), app::kVkAdd);
  EXPECT_EQ(app::virtualKeyOf(Qt::Key_Escape, false), app::kVkEscape);
}

// Starting flags and expected result of one Esc. The drawing column fills three flags at once:
// drawing, curve and polygon.
struct EscapeRow {
  const char* name;
  int resize, drawing, move;
  bool cancelled, swallowed;
};

TEST(KeyboardDecisions, EscCancelsAResizeSwallowedOrADrawingAndAMove) {
  const EscapeRow rows[] = {
      {"resize", 1, 1, 1, true, true},    {"drawing", 0, 1, 0, true, false},
      {"move", 0, 0, 1, true, false},     {"drawing and move", 0, 1, 1, true, false},
      {"nothing", 0, 0, 0, false, false},
  };
  for (const EscapeRow& row : rows) {
    // Working copies, since escapeKey changes the flags it is handed and the row is needed
    // afterwards for comparison.
    int resize = row.resize, drawing = row.drawing, curve = row.drawing, polygon = row.drawing,
        move = row.move;
    int skip = 0;
    const app::EscapeResult r = app::escapeKey({resize, drawing, curve, polygon, move, skip});
    EXPECT_EQ(r.cancelled, row.cancelled) << row.name;
    EXPECT_EQ(r.swallowed, row.swallowed) << row.name;
    // The skip flag is raised by any cancel, swallowed or not, and stays 0 when nothing was
    // running.
    EXPECT_EQ(skip, row.cancelled ? 1 : 0) << row.name;
    EXPECT_EQ(resize, 0) << row.name;
    // A cancelled resize leaves the other gestures' flags to their releases.
    EXPECT_EQ(drawing + curve + polygon, row.resize ? 3 * row.drawing : 0) << row.name;
    // The resize row starts with everything on: only resize drops to 0, so the three drawing flags
    // still add up to 3 and move stays 1. In the other rows all of them end at 0.
    EXPECT_EQ(move, row.resize ? row.move : 0) << row.name;
  }
}

// A control that records the keys it is given.
class KeyRecorder : public QWidget {
 public:
  using QWidget::QWidget;
  std::vector<int> keys;

 protected:
  // Does not call the base class, which would ignore the event and let it go on to the parent.
  // Only presses are recorded, so one keyClick adds one entry.
  void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

// Adds the focus set-up, the 1-based coordinate readers and the raw key sender that the window
// tests share.
class KeyboardFilterWindowTest : public qb::apptest::OpenLabelTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the lines below already use the window and its canvas.
    OpenLabelTest::SetUp();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    canvas()->setFocus();
    // Lets pending activation and focus events be handled before a test sends its first key.
    QApplication::processEvents();
  }
  // Takes a 1-based object number, or 0 for none. The multiple selection is emptied so that the
  // keys act on the current object alone.
  void select(int index) {
    doc().currentObject = index;
    doc().selection.clear();
  }
  // Needs an index of 1 or more; object 1 is objectList[0]. The coordinate is that of the object's
  // first point.
  float left(int index) { return doc().objectList[size_t(index - 1)].object.points[0].x; }
  float top(int index) { return doc().objectList[size_t(index - 1)].object.points[0].y; }
  qb::render::EditingState& editing() { return window->designCanvas().editor().editing(); }
  // Builds the event by hand because the QTest key helpers cannot set the auto-repeat flag.
  // sendEvent delivers at once, so the effect can be checked on the next line.
  void send(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
    QKeyEvent e(type, key, mods, QString(), repeat);
    QApplication::sendEvent(to, &e);
  }
};

TEST_F(KeyboardFilterWindowTest, ArrowsNudgeOncePerPressAndHeldKeysDoNotRepeat) {
  select(1);
  const int before = snapshots();
  QTest::keyPress(canvas(), Qt::Key_Right);
  EXPECT_FLOAT_EQ(left(1), 1100);
  // The auto-repeats of the held key and their releases change nothing.
  for (int i = 0; i < 3; ++i) {
    // A held key can arrive as pairs of release and press, both flagged as repeats. If such a
    // release cleared the held-key memory, each pair would nudge again and three rounds would end
    // at 1400 instead of 1100.
    send(canvas(), QEvent::KeyRelease, Qt::Key_Right, {}, true);
    send(canvas(), QEvent::KeyPress, Qt::Key_Right, {}, true);
  }
  EXPECT_FLOAT_EQ(left(1), 1100);
  QTest::keyRelease(canvas(), Qt::Key_Right);
  // With Shift the step is 500, from 1000 to 1500.
  QTest::keyClick(canvas(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_FLOAT_EQ(top(1), 1500);
  // One undo step for the nudge to the right and one for the far nudge down; the repeats add none.
  EXPECT_EQ(snapshots(), before + 2);
}

TEST_F(KeyboardFilterWindowTest, TextBoxesAndFontListsKeepTheirArrows) {
  select(1);
  const int before = snapshots();
  auto* box = window->control<QLineEdit>(qb::app::main_window::状左边框);
  ASSERT_TRUE(box);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Left);
  // The name is what matters here: this combo box carries one of the panel's names, while the
  // unnamed one further down loses its arrow to the canvas.
  auto* list = qb::platform::named(new QComboBox(window.get()), qb::editor::panel::条码类型组合框);
  list->addItems({u("a"), u("b")});
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentIndex(), 1);  // the list took its arrow
  EXPECT_FLOAT_EQ(left(1), 1000);
  EXPECT_FLOAT_EQ(top(1), 1000);
  EXPECT_EQ(snapshots(), before);
  // An open menu's arrows choose its items only.
  QMenu menu;
  menu.addAction(u("a"));
  menu.addAction(u("b"));
  // The key goes to the menu itself, and the selected object must not move with it.
  QTest::keyClick(&menu, Qt::Key_Down);
  EXPECT_FLOAT_EQ(top(1), 1000);
  // Any other list: the arrow nudges and stops there, one press one change.
  auto* other = new QComboBox(window.get());
  other->addItems({u("a"), u("b"), u("c")});
  QTest::keyClick(other, Qt::Key_Down);
  // The index stays at the first item, so the press that nudged the object did not reach the list
  // as well.
  EXPECT_EQ(other->currentIndex(), 0);
  EXPECT_FLOAT_EQ(top(1), 1100);
  // With nothing selected the arrow is the list's.
  select(0);
  // The same list and key as before, but with no object to act on the press goes through and moves
  // the index from 0 to 1.
  QTest::keyClick(other, Qt::Key_Down);
  EXPECT_EQ(other->currentIndex(), 1);
}

// The program's own windows, each built as its command builds it: it takes
// its name from the window table, and while it exists (shown or hidden) the
// canvas keys are held back exactly when its row says so; Esc always acts.
TEST_F(KeyboardFilterWindowTest, TheProgramsWindowsHoldKeysBackAsTheirRowSays) {
  // An object has to be selected, or a missing nudge would prove nothing about the window.
  select(1);
  qb::editor::CanvasEditor& editor = qb::app::programDesigner().editor();
  namespace name = qb::platform::window;
  qb::document::LabelDocument& label = app::labelDocument();
  qb::render::DesignContext& design = qb::app::programDesigner().design();
  // Declared outside the table so that it outlives the images window made from it.
  qb::print::DocumentImages images(qb::app::programDesigner().printRun(), design);
  // Each row holds a function and not a window, so that a window comes into being only in its own
  // turn. Were they all built at once, one that blocks would hide the behaviour of the others.
  const struct {
    const qb::platform::WindowName& name;
    std::function<QWidget*()> make;
  } windows[] = {
      {name::kSettingsWindow, [] { return new app::SettingsWindow(); }},
      {name::kAboutWindow, [] { return new app::AboutWindow(); }},
      {name::kHelpWindow, [] { return new app::HelpWindow(); }},
      {name::kLoginWindow, [] { return new app::PasswordWindow(); }},
      {name::kBatchWindow, [] { return new app::BatchWindow(); }},
      {name::kFontPropertiesWindow, [&] { return new app::FontPropertiesWindow(editor); }},
      {name::kGroupingWindow, [&] { return new app::GroupingWindow(editor); }},
      {name::kDataProcessingWindow, [&] { return new app::DataProcessingWindow(editor); }},
      {name::kMultiColourTextWindow,
       [&] { return new app::MultiColourWindow(editor, app::MultiColourKind::Text); }},
      {name::kMultiColourCodeWindow,
       [&] { return new app::MultiColourWindow(editor, app::MultiColourKind::Code); }},
      {name::kCombinedDataWindow, [&] { return new qb::editor::CombinedDataWindow(editor); }},
      {name::kInterfaceVariablesWindow, [&] { return new qb::editor::InterfaceVariablesWindow(editor); }},
      {name::kBarcodeInputWindow, [&] { return new qb::barcode_ui::BarcodeInputWindow(editor); }},
      {name::kAddOnWindow, [&] { return new qb::barcode_ui::AddOnWindow(editor); }},
      {name::kAffixWindow, [&] { return new qb::barcode_ui::AffixWindow(editor); }},
      {name::kLinearControlSymbolWindow,
       [&] { return new qb::barcode_ui::LinearControlSymbolWindow(editor); }},
      {name::kBearerBarWindow, [&] { return new qb::barcode_ui::BearerBarWindow(editor); }},
      {name::kMaxiCodeWindow, [&] { return new qb::barcode_ui::MaxiCodeWindow(editor); }},
      {name::kTextSourceWindow, [] { return new app::TextFileSourceWindow(app::labelDocument()); }},
      {name::kExcelSourceWindow, [] { return new app::ExcelSourceWindow(app::labelDocument()); }},
      {name::kAccessSourceWindow, [] { return new app::AccessSourceWindow(app::labelDocument()); }},
      {name::kEdbSourceWindow, [] { return new app::EdbSourceWindow(app::labelDocument()); }},
      {name::kDbfSourceWindow, [] { return new app::DbfSourceWindow(app::labelDocument()); }},
      {name::kBatchExportWindow,
       [&] { return new qb::exporting::BatchExportWindow(qb::app::programDesigner().printRun(), design); }},
      {name::kImagesWindow, [&] { return new app::ImagesWindow(images); }},
      {name::kPageNumberWindow,
       [&] { return new app::PageNumberWindow(label.labelSettings.pageNumbers, label); }},
      {name::kHeaderWindow, [&] { return new app::HeaderWindow(label.labelSettings.header, label); }},
  };
  // The count and the position advance together: if three windows let the key through, the box
  // ends at 1300 and (1300 - 1000) / 100 gives the 3 snapshots expected after the loop.
  const int before = snapshots();
  float expectedLeft = left(1);
  for (const auto& w : windows) {
    // Owned for one round only; its destruction at the end of the round lifts its block before the
    // next window is made.
    std::unique_ptr<QWidget> opened(w.make());
    EXPECT_EQ(opened->objectName(), w.name.text()) << w.name.utf8();
    opened->hide();  // a hidden window blocks as well
    QTest::keyClick(canvas(), Qt::Key_Right);
    // The window table decides the expectation: a blocking row leaves the box where it was, any
    // other moves it by one step of 100.
    if (!w.name.blocksKeys()) expectedLeft += 100;
    EXPECT_FLOAT_EQ(left(1), expectedLeft) << w.name.utf8();
    expectedLeft = left(1);  // one wrong window fails once
    // A pretended move gives Esc something to cancel, so its effect shows under blocking windows
    // too.
    editing().moveActive = 1;
    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_EQ(editing().moveActive, 0) << w.name.utf8();
    EXPECT_EQ(editing().skipNextSnapshot, 1) << w.name.utf8();
    // Cleared by hand, so that a 1 in the next round can come only from that round's Esc.
    editing().skipNextSnapshot = 0;
  }
  // Only the nudges under windows that let keys through took undo steps.
  EXPECT_EQ(snapshots() - before, int((expectedLeft - 1000) / 100));
  // Once the windows are gone the keys act again.
  QTest::keyClick(canvas(), Qt::Key_Right);
  // The last window was destroyed with its round, so this press must nudge whatever that window's
  // row says.
  EXPECT_FLOAT_EQ(left(1), expectedLeft + 100);
}

TEST_F(KeyboardFilterWindowTest, ThePictureLibraryWithAFolderChosenHoldsKeysBack) {
  select(1);
  auto* panel = window->control<QTabWidget>(qb::app::main_window::总选择夹);
  auto* folders = window->control<QComboBox>(qb::app::main_window::图片库目录组合框);
  folders->addItem(u("clip-art"));
  folders->setCurrentIndex(0);
  // Page 3 in front with a folder chosen is the state that blocks.
  panel->setCurrentIndex(3);
  QTest::keyClick(canvas(), Qt::Key_Right);
  EXPECT_FLOAT_EQ(left(1), 1000);
  // The folder stays chosen, so leaving the page is enough to free the keys. The release in the
  // earlier keyClick has also ended that blocked press, so this one does not count as a repeat.
  panel->setCurrentIndex(0);
  QTest::keyClick(canvas(), Qt::Key_Right);
  EXPECT_FLOAT_EQ(left(1), 1100);
}

TEST_F(KeyboardFilterWindowTest, EscSwallowedOnlyWhenItCancelsAResize) {
  // A child of the main window that takes any key reaching it, which shows whether an Esc went
  // past the filter.
  KeyRecorder recorder(window.get());
  recorder.setFocusPolicy(Qt::StrongFocus);
  auto& d = qb::editor::toolDefaults();
  // A reference to the shared tool defaults, so the size read below is what Esc left behind.
  d.polygon.vertices = {{10, 10}, {20, 20}};
  editing().resizeActive = 1;
  QTest::keyClick(&recorder, Qt::Key_Escape);
  EXPECT_EQ(editing().resizeActive, 0);
  EXPECT_EQ(editing().skipNextSnapshot, 1);
  // An emptied list here keeps one entry: two points go in and the size afterwards is 1, not 0.
  EXPECT_EQ(d.polygon.vertices.size(), 1u);  // the open point lists are emptied
  EXPECT_TRUE(recorder.keys.empty());
  editing().skipNextSnapshot = 0;
  // With no resize running, the same key cancels the drawing and still reaches the control.
  editing().drawingActive = editing().polygonInProgress = 1;
  QTest::keyClick(&recorder, Qt::Key_Escape);
  EXPECT_EQ(editing().drawingActive, 0);
  EXPECT_EQ(editing().polygonInProgress, 0);
  EXPECT_EQ(editing().skipNextSnapshot, 1);
  EXPECT_EQ(recorder.keys, std::vector<int>{Qt::Key_Escape});
  // Esc with nothing running leaves area-centre mode.
  editing().toolMode = qb::render::kAreaCentreMode;
  QTest::keyClick(canvas(), Qt::Key_Escape);
  EXPECT_EQ(editing().toolMode, qb::render::kPointerMode);
}

TEST_F(KeyboardFilterWindowTest, BracketsChangeTheDrawingOrderWithOneUndoStep) {
  // 矩形1 starts at the bottom of the four objects; each key moves it and
  // leaves it current, and a refused move takes no undo step.
  const auto layerOfFirstBox = [this] {
    for (size_t i = 0; i < doc().objectList.size(); ++i)
      if (doc().objectList[i].object.points[0].x == 1000 && doc().objectList[i].object.points[0].y == 1000)
        return int(i + 1);
    return 0;
  };
  // The rows build on one another: the box goes through layers 1, 2, 1, 1, 4 and 1, so their order
  // cannot be changed freely.
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int layer;  // where 矩形1 is after the key
  } keys[] = {
      {Qt::Key_BracketRight, {}, 2},                                     // one up
      {Qt::Key_BracketLeft, Qt::ControlModifier, 1},                     // one down
      {Qt::Key_BraceLeft, Qt::ShiftModifier, 1},                         // one down: at the bottom already
      {Qt::Key_BraceRight, Qt::ShiftModifier | Qt::ControlModifier, 4},  // to the top
      {Qt::Key_BraceLeft, Qt::ShiftModifier | Qt::ControlModifier, 1},   // to the bottom
  };
  select(1);
  const int before = snapshots();
  for (const auto& k : keys) {
    QTest::keyClick(canvas(), Qt::Key(k.key), k.modifiers);
    EXPECT_EQ(layerOfFirstBox(), k.layer) << k.key << " " << int(k.modifiers);
    EXPECT_EQ(doc().currentObject, k.layer);
  }
  // Five keys but four steps, as the third finds the box already at the bottom.
  EXPECT_EQ(snapshots(), before + 4);
}

TEST_F(KeyboardFilterWindowTest, SpaceTogglesBetweenThePointerAndTheLastTool) {
  auto* strip = window->control<QToolBar>(qb::app::main_window::画图工具条组件);
  // Buttons are taken by position in the strip: 0 is the pointer and 3 the line tool, so a button
  // added before them shifts these numbers.
  const QList<QAction*> buttons = strip->actions();
  QTest::keyClick(canvas(), Qt::Key_Space);  // nothing remembered: the pointer stays
  EXPECT_TRUE(buttons.at(0)->isChecked());
  buttons.at(3)->trigger();  // the line tool
  // Stops the test here if the line tool was not chosen, since the Space checks below depend on
  // it.
  ASSERT_EQ(editing().chosenTool, 1);
  canvas()->setFocus();
  QTest::keyClick(canvas(), Qt::Key_Space);
  EXPECT_TRUE(buttons.at(0)->isChecked());
  EXPECT_EQ(editing().toolMode, qb::render::kPointerMode);
  EXPECT_EQ(editing().chosenTool, 0);
  // The second Space brings back the tool the first one left: chosenTool goes from 1 to 0 and back
  // to 1, and the button and mode follow.
  QTest::keyClick(canvas(), Qt::Key_Space);
  EXPECT_TRUE(buttons.at(3)->isChecked());
  EXPECT_EQ(editing().toolMode, qb::render::kDrawingMode);
  EXPECT_EQ(editing().chosenTool, 1);
}

}  // namespace

namespace {

TEST_F(KeyboardFilterWindowTest, EditShortcutsReachAFocusedTextBoxAndTheMenuStillSelectsObjects) {
  auto* box = window->control<QLineEdit>(qb::app::main_window::状左边框);
  box->setText(u("12.00 mm"));
  box->setFocus();
  // Puts the cursor at the start with nothing selected, so the full selection checked below must
  // come from Ctrl+A.
  box->setCursorPosition(0);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(box->selectedText(), u("12.00 mm"));
  // Neither the selection nor the current object may change, or the shortcut has acted on the
  // label as well.
  EXPECT_TRUE(doc().selection.empty());
  EXPECT_EQ(doc().currentObject, 0);
  // Relies on the text still being selected; from the bare cursor position Delete would remove
  // just the first character and the box would not be empty.
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_TRUE(box->text().isEmpty());
  EXPECT_EQ(doc().objectList.size(), 4u);  // Delete went to the box, not to the label
  // Chosen from the menu, 全选 selects the label's objects.
  window->menuAction(u("全选(&A)"))->trigger();
  EXPECT_EQ(doc().selection.size(), 3u);  // the locked box is left out
}

}  // namespace
