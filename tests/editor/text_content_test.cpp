// The text page's content group: each radio and each box of the serial,
// date, time, data-source and input pages, checked on the object, on what
// the canvas shows and on the undo history.
#include <gtest/gtest.h>

#include "data/sources/source_lists.h"
#include "editor/content/content_route.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "render/canvas/display_values.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::CombinedElement;

// Keeps the object as each undo snapshot took it.
class SnapshotViews : public RecordingViews {
 public:
  explicit SnapshotViews(document::LabelDocument& doc) : doc_(&doc) {}
  std::vector<document::LabelObject> taken;
  // Counts the edit through the base class, then copies the object as it stands at that moment.
  // The copy is found through currentObject - 1, so a current object is needed whenever an edit is
  // reported.
  void documentEdited() override {
    RecordingViews::documentEdited();
    taken.push_back(doc_->objectList[size_t(doc_->currentObject - 1)].object);
  }
  // Assigns a fresh recorder over the same document: counts and copies start again, while the
  // address the editor is attached to stays valid.
  void reset() { *this = SnapshotViews(*doc_); }

 private:
  document::LabelDocument* doc_;
};

CombinedElement fixedElement(const char* text) {
  CombinedElement e;
  e.kind = int(document::CombinedElementKind::FixedText);
  e.fixedText = text;
  return e;
}

// Runs the panel with the snapshot recorder in place of the base fixture's views, on an object of
// type 10, so that edits can be compared with the object at the moment they were reported.
class TextContentTest : public PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    editor.attach(&panel, &snapshots, &snapshots, &textEditor);
    events.addRoute(editor::contentModeRoute(editor));
    // select gives a one-based position, or 0 when the fixture has no such object. It also fills
    // the page, and the reset then drops what that may have recorded.
    index = select(10);
    snapshots.reset();
  }
  // Looks the object up by the stored position, not by currentObject, so it still works in a test
  // that sets currentObject to 0.
  document::TextSettings& text() { return doc.objectList[size_t(index - 1)].object.text(); }
  // The source combo as the data-source panel fills it.
  void fillSources() {
    panel.clearItems(qb::editor::panel::高级文字_数据源组合框);
    for (const data::PickerItem& item : data::sourcePickerItems(doc))
      panel.addItem(qb::editor::panel::高级文字_数据源组合框, editor::fromGbk(item.text), item.value);
    panel.setCurrentIndex(qb::editor::panel::高级文字_数据源组合框, 0);
  }
  // Sets the box, then raises the event by hand. A test that installs panel.onTextChanged calls
  // setText directly instead, since there the write itself raises the event.
  void type(qb::platform::ControlName box, const QString& value) {
    panel.setText(box, value);
    events.textChanged(box);
  }
  void choose(qb::platform::ControlName combo, int item) {
    panel.setCurrentIndex(combo, item);
    events.itemSelected(combo);
  }
  // Computes the canvas values of the whole document and picks this object's. With 1 instead of
  // the default 2 a bound field shows its name, as "price" in the data-source test.
  std::string shown(int dataSourceDisplay = 2) {
    render::DisplayValueContext context;
    context.dataSourceDisplay = dataSourceDisplay;
    return render::computeDisplayValues(doc, context).values[size_t(index - 1)];
  }

  SnapshotViews snapshots{doc};
  int index = 0;
};

// One radio and the state expected after its click. page is compared when tabsShown is true; -1
// marks a row without a page.
struct RadioCase {
  qb::platform::ControlName radio;
  int mode;
  int snapshots;
  bool tabsShown;
  int page;
  bool listKept;
  bool contentBox;
  bool combinedButton;
};

// Each row starts from mode 2 with a combined list. The serial radio therefore keeps the mode but
// still takes one snapshot, because it drops the list; the data-source radio changes neither and
// takes none.
TEST_F(TextContentTest, EachRadioSetsItsModeAndTheSnapshotHoldsWhatTheUserSees) {
  const RadioCase cases[] = {
      {qb::editor::panel::高级_固定单选框1, 0, 1, false, -1, false, true, false},
      {qb::editor::panel::高级_流水号文本单选框2, 2, 1, true, 0, false, true, false},
      {qb::editor::panel::高级_日期文本单选框3, 3, 1, true, 1, false, false, false},
      {qb::editor::panel::高级_时间文本单选框4, 4, 1, true, 2, false, false, false},
      // Only a chosen field makes a data-source object; until then the list stays.
      {qb::editor::panel::高级_数据源文本单选框5, 2, 0, true, 3, true, false, false},
      {qb::editor::panel::高级_打印输入单选框6, 5, 1, true, 4, false, true, false},
      // Fixed until the combined-data window is confirmed with elements.
      {qb::editor::panel::高级文字_组合数据单选框, 0, 1, false, -1, false, false, true},
  };
  for (const RadioCase& c : cases) {
    SCOPED_TRACE(c.radio);
    // A serial object that still holds an old combined list.
    text().contentMode = 2;
    text().combinedElements = {fixedElement("A")};
    snapshots.reset();
    events.clicked(c.radio);
    EXPECT_EQ(text().contentMode, c.mode);
    EXPECT_EQ(text().combinedElements.empty(), !c.listKept);
    EXPECT_EQ(snapshots.snapshots, c.snapshots);
    // Each copy must equal the final settings: a write made after the snapshot would leave an undo
    // step that lacks part of the change.
    for (const document::LabelObject& taken : snapshots.taken) EXPECT_EQ(taken.text(), text());
    EXPECT_EQ(panel.visible(qb::editor::panel::高级文字_设置选择夹), c.tabsShown);
    if (c.tabsShown) {
      EXPECT_EQ(panel.currentIndex(qb::editor::panel::高级文字_设置选择夹), c.page);
    }
    EXPECT_EQ(panel.enabled(qb::editor::panel::高级字内容框), c.contentBox);
    EXPECT_EQ(panel.enabled(qb::editor::panel::组合设置按钮_高级文字), c.combinedButton);
  }
}

TEST_F(TextContentTest, ARadioThatChangesNothingTakesNoUndoStep) {
  for (qb::platform::ControlName radio :
       {qb::editor::panel::高级_流水号文本单选框2, qb::editor::panel::高级_固定单选框1,
        qb::editor::panel::高级_打印输入单选框6}) {
    SCOPED_TRACE(radio);
    // The first click brings the object into the radio's mode, whatever it was before; after the
    // reset the second click finds nothing to change.
    events.clicked(radio);
    snapshots.reset();
    events.clicked(radio);
    EXPECT_EQ(snapshots.snapshots, 0);
  }
  // Already combined: the combined radio keeps the mode and the list.
  text().contentMode = 6;
  text().combinedElements = {fixedElement("A")};
  events.clicked(qb::editor::panel::高级文字_组合数据单选框);
  EXPECT_EQ(text().contentMode, 6);
  EXPECT_EQ(text().combinedElements.size(), 1u);
  EXPECT_EQ(snapshots.snapshots, 0);
}

// The radio enforces lower bounds on a serial: threshold 1 becomes 2 and step 0 becomes 1. Mode,
// threshold and step count as one edit, so one undo takes them back together.
TEST_F(TextContentTest, SerialRadioRaisesThresholdAndStepInOneStep) {
  text().contentMode = 0;
  text().serial.step = 0;
  text().serial.threshold = 1;
  events.clicked(qb::editor::panel::高级_流水号文本单选框2);
  EXPECT_EQ(text().serial.threshold, 2);
  EXPECT_EQ(text().serial.step, 1);
  EXPECT_EQ(panel.text(qb::editor::panel::高级阈值框), "2");
  EXPECT_TRUE(panel.enabled(qb::editor::panel::高级阈值框)) << "the fixture's threshold is on";
  EXPECT_EQ(snapshots.snapshots, 1);
}

// The counts run on until the reset: step, direction and style make three snapshots and one
// redraw, and repeating a step or a style adds none.
TEST_F(TextContentTest, SerialPageBoxes) {
  text().text = "0009";
  text().serial = document::SerialSettings{};
  text().serial.step = 1;
  text().serial.threshold = 2;
  // A fraction is cut off, not rounded: 2.9 is stored as 2, so typing 2 next is no change.
  type(qb::editor::panel::高级文字_增减量框, "2.9");
  EXPECT_EQ(text().serial.step, 2);
  EXPECT_EQ(snapshots.redraws, 0) << "a step changes nothing on the canvas";
  type(qb::editor::panel::高级文字_增减量框, "2");
  EXPECT_EQ(snapshots.snapshots, 1) << "the same step again is no change";
  events.clicked(qb::editor::panel::高级文字_递减单选框);
  EXPECT_EQ(text().serial.decrement, 1);
  choose(qb::editor::panel::高级文字_流水样式组合框, 1);
  EXPECT_EQ(text().serial.style, 1);
  // Style 1 shows its sixteen characters in the alphabet box but locks it; the box opens for style
  // 7, the custom one.
  EXPECT_EQ(panel.text(qb::editor::panel::文字码表编辑框), "0123456789ABCDEF");
  EXPECT_FALSE(panel.enabled(qb::editor::panel::文字码表编辑框));
  EXPECT_EQ(snapshots.snapshots, 3);
  EXPECT_EQ(snapshots.redraws, 1);
  choose(qb::editor::panel::高级文字_流水样式组合框, 1);
  EXPECT_EQ(snapshots.snapshots, 3);

  // A custom alphabet: blanks only are refused, blanks between letters kept.
  type(qb::editor::panel::文字码表编辑框, "   ");
  EXPECT_EQ(panel.focused, qb::editor::panel::文字码表编辑框);
  EXPECT_EQ(text().serial.style, 1);
  type(qb::editor::panel::文字码表编辑框, "A B");
  EXPECT_EQ(text().serial.style, 7);
  EXPECT_EQ(text().serial.alphabet, "A B");
  // Choosing 自定义 again starts from the ten digits.
  choose(qb::editor::panel::高级文字_流水样式组合框, 7);
  EXPECT_EQ(text().serial.alphabet, "0123456789");
  EXPECT_EQ(panel.text(qb::editor::panel::文字码表编辑框), "0123456789");
  EXPECT_TRUE(panel.enabled(qb::editor::panel::文字码表编辑框));

  // The threshold check stores flag and number together.
  panel.setText(qb::editor::panel::高级阈值框, "5");
  // Writing the threshold box raised no event, so the 5 reaches the object with the check's click,
  // and the single snapshot covers flag and number.
  snapshots.reset();
  panel.setChecked(qb::editor::panel::高级文字_阈值选择框, true);
  events.clicked(qb::editor::panel::高级文字_阈值选择框);
  EXPECT_EQ(text().serial.thresholdOn, 1);
  EXPECT_EQ(text().serial.threshold, 5);
  EXPECT_TRUE(panel.enabled(qb::editor::panel::高级阈值框));
  EXPECT_EQ(snapshots.snapshots, 1);

  // Update after print is no edit of the design.
  panel.setChecked(qb::editor::panel::打印后更新选择框_高级文字, true);
  events.clicked(qb::editor::panel::打印后更新选择框_高级文字);
  EXPECT_EQ(text().serial.updateAfterPrint, 1);
  EXPECT_EQ(snapshots.snapshots, 1);
}

TEST_F(TextContentTest, DateAndTimeFollowTheClockAndTheOffsets) {
  platform::FixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 5)));
  platform::ClockOverride useClock(clock);
  // Makes a write to a box raise its event, so the setText calls and the spinner below reach the
  // object without a separate event.
  panel.onTextChanged = [this](qb::platform::ControlName name) { events.textChanged(name); };
  text().date.dayOffset = 7;
  text().time.style = 5;
  events.clicked(qb::editor::panel::高级_日期文本单选框3);
  EXPECT_EQ(text().contentMode, 3);
  EXPECT_EQ(text().date.style, 0);
  EXPECT_EQ(text().date.dayOffset, 7) << "the offset is kept";
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::日期样式组合框), 0);
  EXPECT_EQ(shown(), "2026-03-09");
  panel.setText(qb::editor::panel::高级文字_日期增减, "-3");
  EXPECT_EQ(text().date.dayOffset, -3);
  // 2 March less three days crosses the month's end: February has 28 days in 2026, which gives the
  // 27th.
  EXPECT_EQ(shown(), "2026-02-27");
  EXPECT_EQ(panel.text(qb::editor::panel::高级字内容框), "2026-02-27");
  events.spinner(qb::editor::panel::高级文字_日期增减, -1);
  EXPECT_EQ(panel.text(qb::editor::panel::高级文字_日期增减), "-4");
  EXPECT_EQ(text().date.dayOffset, -4);
  panel.setText(qb::editor::panel::高级文字_日期增减, "2.5");
  EXPECT_EQ(text().date.dayOffset, 2);
  snapshots.reset();
  choose(qb::editor::panel::日期样式组合框, 0);
  EXPECT_EQ(snapshots.snapshots, 0) << "the style already chosen";

  events.clicked(qb::editor::panel::高级_时间文本单选框4);
  EXPECT_EQ(text().contentMode, 4);
  EXPECT_EQ(text().time.style, 1);
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::时间样式组合框), 1);
  EXPECT_EQ(shown(), "9:05");
  panel.setText(qb::editor::panel::高级文字_时间增减, "60");
  // The time offset counts minutes: 60 moves 9:05 to 10:05.
  EXPECT_EQ(shown(), "10:05");
  EXPECT_EQ(snapshots.snapshots, 2);
}

TEST_F(TextContentTest, OffsetsWrittenByTheFillDoNotReachTheObject) {
  text().contentMode = 3;
  text().date.dayOffset = 4;
  panel.onTextChanged = [this](qb::platform::ControlName name) { events.textChanged(name); };
  // The fill writes the offset box, and that write raises the event. If it were taken for typing,
  // merely showing a page could count as an edit.
  editor.fillPropertyPanel(10);
  EXPECT_EQ(panel.text(qb::editor::panel::高级文字_日期增减), "4");
  EXPECT_EQ(text().date.dayOffset, 4);
  EXPECT_EQ(snapshots.snapshots, 0);
}

// Choosing a source fills the field combo and leaves mode 6 with its list. The binding happens at
// the field: mode 1, both names and the dropped list, in one snapshot.
TEST_F(TextContentTest, DataSourceFieldBindsOnlyWhenChosen) {
  fillSources();
  text().combinedElements = {fixedElement("A")};
  text().contentMode = 6;
  events.clicked(qb::editor::panel::高级_数据源文本单选框5);
  choose(qb::editor::panel::高级文字_数据源组合框, 1);
  EXPECT_EQ(panel.count(qb::editor::panel::高级文字_字段组合框), 2);
  EXPECT_EQ(text().contentMode, 6) << "a source alone binds nothing";
  EXPECT_EQ(snapshots.snapshots, 0);
  choose(qb::editor::panel::高级文字_字段组合框, 1);
  EXPECT_EQ(text().contentMode, 1);
  EXPECT_EQ(text().source.sourceName, "db1");
  EXPECT_EQ(text().source.fieldName, "price");
  EXPECT_TRUE(text().combinedElements.empty());
  EXPECT_EQ(snapshots.snapshots, 1);
  EXPECT_EQ(snapshots.taken.back().text(), text());
  EXPECT_EQ(shown(1), "price");

  // Item 0 unbinds the text: the mode returns to 0, both names and the field combo are emptied, as
  // one more undo step.
  choose(qb::editor::panel::高级文字_数据源组合框, 0);
  EXPECT_EQ(text().contentMode, 0);
  EXPECT_EQ(text().source.sourceName, "");
  EXPECT_EQ(text().source.fieldName, "");
  EXPECT_EQ(panel.count(qb::editor::panel::高级文字_字段组合框), 0);
  EXPECT_EQ(snapshots.snapshots, 2);
}

TEST_F(TextContentTest, FieldOfAMissingSourceKeepsTheNumber) {
  fillSources();
  text().source.fieldNumber = 9;
  panel.addItem(qb::editor::panel::高级文字_数据源组合框, "gone", 99);
  // Setting the index without an event keeps the source handler out, so the field combo holds what
  // is put in by hand below. Value 99 matches no source, so the field number 9 stays.
  panel.setCurrentIndex(qb::editor::panel::高级文字_数据源组合框, 2);
  panel.clearItems(qb::editor::panel::高级文字_字段组合框);
  panel.addItem(qb::editor::panel::高级文字_字段组合框, "f", 1);
  choose(qb::editor::panel::高级文字_字段组合框, 0);
  EXPECT_EQ(text().contentMode, 1);
  EXPECT_EQ(text().source.fieldNumber, 9);
}

TEST_F(TextContentTest, InputPageStoresPromptAndLength) {
  // Both boxes are set without an event, so the prompt compared after the click was read from the
  // panel by the radio.
  panel.setText(qb::editor::panel::高级文字_提示说明文字框, "请输入:");
  panel.setText(qb::editor::panel::高级文字_限制长度文字框, "0");
  events.clicked(qb::editor::panel::高级_打印输入单选框6);
  EXPECT_EQ(text().contentMode, 5);
  EXPECT_EQ(text().inputPrompt.prompt, platform::gbk("请输入:"));
  type(qb::editor::panel::高级文字_提示说明文字框, "批号");
  EXPECT_EQ(text().inputPrompt.prompt, platform::gbk("批号"));
  // A fraction is cut, a text without digits gives 0, and a negative length is stored as it is.
  struct {
    const char* typed;
    int stored;
  } const lengths[] = {{"12.9", 12}, {"abc", 0}, {"-4", -4}};
  for (const auto& l : lengths) {
    type(qb::editor::panel::高级文字_限制长度文字框, l.typed);
    EXPECT_EQ(text().inputPrompt.maxLength, l.stored) << l.typed;
  }
  EXPECT_EQ(snapshots.redraws, 1) << "only the radio redraws";
}

TEST_F(TextContentTest, WithoutAnObjectTheRadiosOnlySetUpThePage) {
  // With currentObject 0 the radio still shows its page and fills the style list, but nothing is
  // written: the copy taken here must equal the object at the end.
  doc.currentObject = 0;
  const document::TextSettings before = text();
  events.clicked(qb::editor::panel::高级_日期文本单选框3);
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::高级文字_设置选择夹), 1);
  EXPECT_GT(panel.count(qb::editor::panel::日期样式组合框), 40);
  events.clicked(qb::editor::panel::高级_固定单选框1);
  events.clicked(qb::editor::panel::高级文字_组合数据单选框);
  type(qb::editor::panel::高级文字_增减量框, "7");
  EXPECT_EQ(text(), before);
  EXPECT_EQ(snapshots.snapshots, 0);
}

}  // namespace
}  // namespace qb::editortest
