// The text page's controls, the paragraph group's own controls and the
// font toolbar, driven through the panel's events: what each stores in the
// current object, which redraws and undo steps follow, and what the
// font-size combos read and show.
#include "editor/text/text_page_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "document/colours.h"
#include "document/multi_colour_settings.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/properties/object_property_editor.h"
#include "editor/text/font_combos.h"
#include "platform/text.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Drives the text page through the panel: a test sets a control, raises its event, and then checks
// the object, the panel and the calls the views recorded.
class TextPageEventsTest : public PanelLogicTest {
 protected:
  // n is one-based, as currentObject and the result of select are; 0 would index outside the list.
  document::LabelObject& object(int n) { return doc.objectList[size_t(n - 1)].object; }
  document::TextSettings& text(int n) { return object(n).text(); }
  // The current text with a plain rotation, its page filled.
  int currentText() {
    // Rotation and content mode are set before the page is filled again, so panel and object
    // agree. The recorder is replaced last, so what the fills did is not counted; a hook on the
    // views has to be set after this call.
    const int n = select(10);
    text(n).rotation = 0;
    text(n).contentMode = 0;
    editor.fillPropertyPanel(10);
    views = RecordingViews{};
    return n;
  }
};

// Reading the combo can rewrite its text, so each row checks both value and text. A partial name
// is completed (小 to 小初, 36), an empty or blank box becomes 11, and text without a number reads as
// 0 and stays. Plain 12 is not renamed to 小四.
TEST_F(TextPageEventsTest, FontSizeComboReadsNamedAndTypedSizes) {
  struct Row {
    int line;
    const char* typed;
    int size;
    const char* shown;
  } rows[] = {
      {__LINE__, "五号", 11, "五号"}, {__LINE__, "小四", 12, "小四"}, {__LINE__, "小", 36, "小初"},
      {__LINE__, "13", 13, "13"},     {__LINE__, "12", 12, "12"},     {__LINE__, "", 11, "11"},
      {__LINE__, "  ", 11, "11"},     {__LINE__, "初", 42, "初号"},   {__LINE__, "abc", 0, "abc"},
      {__LINE__, "１５", 15, "１５"},
  };
  for (const Row& r : rows) {
    panel.setText(qb::editor::panel::高级文字字号组合框, u(r.typed));
    SCOPED_TRACE(r.line);
    EXPECT_EQ(editor::readFontSizeCombo(panel, qb::editor::panel::高级文字字号组合框), r.size);
    EXPECT_EQ(panel.text(qb::editor::panel::高级文字字号组合框), u(r.shown));
  }
}

TEST_F(TextPageEventsTest, EveryItemOfTheSizeListReadsAsItsValueAndShowsByTheBackwardSearch) {
  const std::vector<editor::ComboItem>& items = editor::fontSizeItems();
  ASSERT_EQ(items.size(), 38u);
  // A named size wins over the plain number of the same value.
  const std::map<int, const char*> named = {{42, "初号"}, {36, "小初"}, {26, "一号"}, {24, "小一"},
                                            {22, "二号"}, {18, "小二"}, {16, "三号"}, {15, "小三"},
                                            {14, "四号"}, {12, "小四"}, {11, "五号"}, {9, "小五"},
                                            {8, "六号"},  {7, "小六"},  {5, "七号"}};
  // Reading is checked first, because selecting by value overwrites the box. Value 12 reads back
  // as 12 from its item, and selecting that value then shows 小四.
  for (const editor::ComboItem& item : items) {
    SCOPED_TRACE(item.text);
    panel.setText(qb::editor::panel::段落字号组合框, u(item.text.c_str()));
    EXPECT_EQ(editor::readFontSizeCombo(panel, qb::editor::panel::段落字号组合框), item.value);
    editor::selectComboItemByValue(panel, qb::editor::panel::段落字号组合框, item.value);
    auto it = named.find(item.value);
    EXPECT_EQ(panel.text(qb::editor::panel::段落字号组合框),
              it != named.end() ? u(it->second) : QString::number(item.value));
  }
  editor::selectComboItemByValue(panel, qb::editor::panel::段落字号组合框, 13);
  EXPECT_EQ(panel.text(qb::editor::panel::段落字号组合框), "13")
      << "a size without an item is written as its number";
}

// A turn swaps width and height about the box's centre. {1000, 1000} to {5000, 2000} is 4000 by
// 1000 around (3000, 1500), so the turned box runs from 2500 to 3500 in x and from -500 to 3500 in
// y. An angle of 45 counts as lying, so going to 270 turns the box.
TEST_F(TextPageEventsTest, RotationTurnsTheBoxOnlyBetweenLyingAndStanding) {
  struct Row {
    int line;
    int from;
    qb::platform::ControlName button;
    int to;
    bool turned;
  } rows[] = {
      {__LINE__, 0, qb::editor::panel::高级文字90单选框, 90, true},
      {__LINE__, 0, qb::editor::panel::高级文字270单选框, 270, true},
      {__LINE__, 0, qb::editor::panel::高级文字180单选框, 180, false},
      {__LINE__, 0, qb::editor::panel::高级文字0单选框, 0, false},
      {__LINE__, 90, qb::editor::panel::高级文字270单选框, 270, false},
      {__LINE__, 270, qb::editor::panel::高级文字90单选框, 90, false},
      {__LINE__, 180, qb::editor::panel::高级文字0单选框, 0, false},
      {__LINE__, 90, qb::editor::panel::高级文字0单选框, 0, true},
      {__LINE__, 270, qb::editor::panel::高级文字180单选框, 180, true},
      {__LINE__, 45, qb::editor::panel::高级文字270单选框, 270, true},
  };
  const qb::platform::ControlName buttons[] = {
      qb::editor::panel::高级文字0单选框, qb::editor::panel::高级文字90单选框,
      qb::editor::panel::高级文字180单选框, qb::editor::panel::高级文字270单选框};
  for (const Row& r : rows) {
    const int n = currentText();
    object(n).points[0] = {1000, 1000};
    object(n).points[1] = {5000, 2000};
    text(n).rotation = r.from;
    // Exactly one radio of the four is checked before the click, as a radio group would leave
    // them; states from the row before are overwritten.
    for (qb::platform::ControlName b : buttons) panel.setChecked(b, b == r.button);
    events.clicked(r.button);
    SCOPED_TRACE(r.line);
    EXPECT_EQ(text(n).rotation, r.to);
    if (r.turned) {
      EXPECT_EQ(object(n).points[0], (document::DocPoint{2500, -500}));
      EXPECT_EQ(object(n).points[1], (document::DocPoint{3500, 3500}));
    } else {
      EXPECT_EQ(object(n).points[1], (document::DocPoint{5000, 2000}));
    }
    // Choosing the angle the text already has is recorded like a change: the row from 0 to 0 also
    // expects a redraw and a snapshot.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"redraw", "snapshot"}));
    EXPECT_EQ(views.sizeReadouts, 1);
  }
}

TEST_F(TextPageEventsTest, TurningTwiceGivesTheBoxBack) {
  // Since the turn keeps the centre, the second one restores both corners exactly. Each click is
  // its own undo step.
  const int n = currentText();
  object(n).points[0] = {1000, 1000};
  object(n).points[1] = {5000, 2000};
  panel.setChecked(qb::editor::panel::高级文字90单选框, true);
  panel.setChecked(qb::editor::panel::高级文字0单选框, false);
  events.clicked(qb::editor::panel::高级文字90单选框);
  panel.setChecked(qb::editor::panel::高级文字90单选框, false);
  panel.setChecked(qb::editor::panel::高级文字0单选框, true);
  events.clicked(qb::editor::panel::高级文字0单选框);
  EXPECT_EQ(object(n).points[0], (document::DocPoint{1000, 1000}));
  EXPECT_EQ(object(n).points[1], (document::DocPoint{5000, 2000}));
  EXPECT_EQ(views.snapshots, 2);
}

TEST_F(TextPageEventsTest, LetterSpacingStepsStoresAndSkipsTheSameValue) {
  const int n = currentText();
  text(n).letterSpacing = 0;
  panel.setText(qb::editor::panel::高级字间距框, "0.00");
  events.spinner(qb::editor::panel::高级字间距框, 1);
  EXPECT_EQ(panel.text(qb::editor::panel::高级字间距框), "0.10");
  EXPECT_FLOAT_EQ(text(n).letterSpacing, 0.1f);
  events.spinner(qb::editor::panel::高级字间距框, -1);
  events.spinner(qb::editor::panel::高级字间距框, -1);
  EXPECT_EQ(panel.text(qb::editor::panel::高级字间距框), "-0.10");
  EXPECT_FLOAT_EQ(text(n).letterSpacing, -0.1f);
  EXPECT_EQ(views.snapshots, 3);
  EXPECT_EQ(views.sizeReadouts, 3);
  // Typed text is stored on Enter and rewritten in the box's format: 1.5 becomes 1.50.
  panel.setText(qb::editor::panel::高级字间距框, "1.5");
  events.enterKey(qb::editor::panel::高级字间距框);
  EXPECT_FLOAT_EQ(text(n).letterSpacing, 1.5f);
  EXPECT_EQ(panel.text(qb::editor::panel::高级字间距框), "1.50");
  events.enterKey(qb::editor::panel::高级字间距框);
  EXPECT_EQ(views.snapshots, 4) << "the same spacing again is no change";
  // Without a current object the box still steps.
  doc.currentObject = 0;
  events.spinner(qb::editor::panel::高级字间距框, 1);
  EXPECT_EQ(panel.text(qb::editor::panel::高级字间距框), "1.60");
  EXPECT_EQ(views.snapshots, 4);
}

// The stored width is a hundred times the box's number: 12.3 becomes 1230. Unlike letter spacing,
// Enter on an unchanged width still takes a snapshot, so two presses count two.
TEST_F(TextPageEventsTest, AreaWidthIsStoredOnEveryEnter) {
  const int n = currentText();
  panel.setText(qb::editor::panel::区域总宽度编辑框, "12.3");
  events.enterKey(qb::editor::panel::区域总宽度编辑框);
  EXPECT_FLOAT_EQ(text(n).areaWidth, 1230.0f);
  EXPECT_EQ(text(n).areaWidthSet, 1);
  EXPECT_EQ(panel.text(qb::editor::panel::区域总宽度编辑框), "12.30");
  events.enterKey(qb::editor::panel::区域总宽度编辑框);
  EXPECT_EQ(views.snapshots, 2);
  events.spinner(qb::editor::panel::区域总宽度编辑框, 1);
  EXPECT_EQ(panel.text(qb::editor::panel::区域总宽度编辑框), "12.40");
  EXPECT_FLOAT_EQ(text(n).areaWidth, 1240.0f);
}

// act sets a control and raises its event, stored tests the property, and calls gives the recorded
// requests in order. Alignment, width lock and picture mode expect a snapshot without a redraw;
// the other rows redraw first.
TEST_F(TextPageEventsTest, SingleControlsStoreTheirPropertyWithTheirSteps) {
  struct Row {
    int line;
    std::function<void(PanelModel&, editor::PanelEvents&)> act;
    std::function<bool(const document::TextSettings&)> stored;
    std::vector<std::string> calls;
  } rows[] = {
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setColour(qb::editor::panel::高级字颜色, 0x0000FF);
         e.colourChanged(qb::editor::panel::高级字颜色);
       },
       [](const document::TextSettings& t) { return t.textColour == 0x0000FF; },
       {"redraw", "snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setColour(qb::editor::panel::高级字背景色, 0x00FFFF);
         e.colourChanged(qb::editor::panel::高级字背景色);
       },
       [](const document::TextSettings& t) { return t.backgroundColour == 0x00FFFF; },
       {"redraw", "snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setButtonChecked(qb::editor::panel::高级字型工具条, 0, true);
         // The button's index picks the font flag: 0 is bold, 3 strike-out. The pressed state is
         // set first because the event carries the index alone.
         e.toolbarButton(qb::editor::panel::高级字型工具条, 0);
       },
       [](const document::TextSettings& t) { return t.font.bold == 1; },
       {"redraw", "snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setButtonChecked(qb::editor::panel::高级字型工具条, 3, true);
         e.toolbarButton(qb::editor::panel::高级字型工具条, 3);
       },
       [](const document::TextSettings& t) { return t.font.strikeOut == 1; },
       {"redraw", "snapshot"}},
      {__LINE__,
       [](PanelModel&, editor::PanelEvents& e) { e.toolbarButton(qb::editor::panel::高级文字对齐工具条, 2); },
       [](const document::TextSettings& t) { return t.printAlignment == 2; },
       {"snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setCurrentIndex(qb::editor::panel::高级文字锁定宽度组合框, 1);
         e.itemSelected(qb::editor::panel::高级文字锁定宽度组合框);
       },
       [](const document::TextSettings& t) { return t.widthLock == 1; },
       {"snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setChecked(qb::editor::panel::高级文字_右排列选择框, true);
         e.clicked(qb::editor::panel::高级文字_右排列选择框);
       },
       [](const document::TextSettings& t) { return t.rightToLeft == 1; },
       {"redraw", "snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setChecked(qb::editor::panel::高级文字_图片方式选择框, true);
         e.clicked(qb::editor::panel::高级文字_图片方式选择框);
       },
       [](const document::TextSettings& t) { return t.printAsPicture == 1; },
       {"snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setChecked(qb::editor::panel::高级文字_是否分段效果选择框, true);
         e.clicked(qb::editor::panel::高级文字_是否分段效果选择框);
       },
       [](const document::TextSettings& t) { return t.groupingOn == 1; },
       {"redraw", "snapshot"}},
      {__LINE__,
       [](PanelModel& p, editor::PanelEvents& e) {
         p.setChecked(qb::editor::panel::高级文字_是否附加字符选择框, true);
         e.clicked(qb::editor::panel::高级文字_是否附加字符选择框);
       },
       [](const document::TextSettings& t) { return t.affixOn == 1; },
       {"redraw", "snapshot"}},
  };
  for (const Row& r : rows) {
    const int n = currentText();
    r.act(panel, events);
    SCOPED_TRACE(r.line);
    EXPECT_TRUE(r.stored(text(n)));
    EXPECT_EQ(views.calls, r.calls);
    // With no current object nothing is stored.
    doc.objectList[size_t(n - 1)] = textFixture();
    // The object was put back to the fixture's state, so a count of 0 comes from the missing
    // current object and not from an unchanged value.
    doc.currentObject = 0;
    views = RecordingViews{};
    r.act(panel, events);
    EXPECT_EQ(views.snapshots, 0);
  }
}

TEST_F(TextPageEventsTest, SwitchBoxesEnableTheirButtonsWithOrWithoutAnObject) {
  doc.currentObject = 0;
  namespace names = qb::editor::panel;
  for (const auto& [box, button] :
       {std::pair{names::高级文字_是否分段效果选择框, names::高级文字_是否分段效果按钮},
        std::pair{names::高级文字_是否附加字符选择框, names::高级文字_是否附加字符按钮},
        std::pair{names::高级文字_彩码选择框, names::高级文字_彩码设置按钮}}) {
    // On and off are both tried, so a button that merely starts out enabled or disabled would not
    // pass.
    for (bool on : {true, false}) {
      panel.setChecked(box, on);
      events.clicked(box);
      EXPECT_EQ(panel.enabled(button), on) << box;
    }
  }
  EXPECT_EQ(views.snapshots, 0);
}

TEST_F(TextPageEventsTest, MultiColourFillsAnEmptyListOnceWithTheDefaults) {
  const int n = currentText();
  // An empty list would leave nothing to colour with, so ticking the box supplies colours, order
  // and range within the same undo step.
  text(n).multiColour.colours.clear();
  panel.setChecked(qb::editor::panel::高级文字_彩码选择框, true);
  events.clicked(qb::editor::panel::高级文字_彩码选择框);
  // A reference into the object, so the checks after the second click read the new state.
  const document::MultiColourSettings& m = text(n).multiColour;
  EXPECT_EQ(m.enabled, 1);
  EXPECT_EQ(m.colours, document::defaultMultiColours());
  EXPECT_EQ(m.order, 0);
  EXPECT_EQ(m.range, "-65535");
  // Values unlike the defaults, so a refill on the second click would show.
  text(n).multiColour.colours = {0x123456};
  text(n).multiColour.order = 2;
  panel.setChecked(qb::editor::panel::高级文字_彩码选择框, false);
  events.clicked(qb::editor::panel::高级文字_彩码选择框);
  EXPECT_EQ(m.enabled, 0);
  EXPECT_EQ(m.colours, (std::vector<std::int32_t>{0x123456})) << "a list that holds colours keeps them";
  EXPECT_EQ(m.order, 2);
  EXPECT_EQ(views.snapshots, 2);
}

TEST_F(TextPageEventsTest, ContentOfASerialIsCheckedAgainstItsStyle) {
  // The scope sends message boxes to the scripted dialogs for this test, so the refusal can be
  // read back from a list. dialogs is declared first and so outlives the scope.
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope(dialogs);
  const int n = currentText();
  text(n).contentMode = 2;
  text(n).serial.style = 1;
  text(n).text = "0001";
  // G lies outside the sixteen characters of style 1, so the whole entry is refused: one message,
  // the old 0001 kept, no snapshot.
  panel.setText(qb::editor::panel::高级字内容框, "00G1");
  events.enterKey(qb::editor::panel::高级字内容框);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, u("输入数据不合法，应该在 0123456789ABCDEF 范围内！"));
  EXPECT_EQ(text(n).text, "0001");
  EXPECT_EQ(views.snapshots, 0);
  // The box still holds 00G1; under style 0 the same Enter accepts it.
  text(n).serial.style = 0;
  events.enterKey(qb::editor::panel::高级字内容框);
  EXPECT_EQ(text(n).text, "00G1");
  EXPECT_EQ(views.calls, (std::vector<std::string>{"redraw", "snapshot"}));
  EXPECT_EQ(views.sizeReadouts, 1);
}

TEST_F(TextPageEventsTest, WindowButtonsOpenTheirWindowsOnlyWithACurrentObject) {
  using editor::TextWindow;
  // Two of the windows have a second button in the paragraph group, which opens the same window
  // here although the current object is a text.
  const std::pair<qb::platform::ControlName, TextWindow> buttons[] = {
      {qb::editor::panel::高级文字属性按钮, TextWindow::FontProperties},
      {qb::editor::panel::高级文字_特殊处理, TextWindow::DataProcessing},
      {qb::editor::panel::高级文字_是否分段效果按钮, TextWindow::CharacterGrouping},
      {qb::editor::panel::高级文字_彩码设置按钮, TextWindow::MultiColourText},
      {qb::editor::panel::段落_特殊处理, TextWindow::DataProcessing},
      {qb::editor::panel::段落_是否分段效果按钮, TextWindow::CharacterGrouping},
  };
  currentText();
  for (const auto& [button, window] : buttons) {
    windowsOpened.clear();
    events.clicked(button);
    // The list is filled by the callback the base set-up gave to the route; exactly one entry
    // means one click opens one window.
    EXPECT_EQ(windowsOpened, (std::vector<TextWindow>{window})) << button;
  }
  doc.currentObject = 0;
  windowsOpened.clear();
  // The list is checked after the whole loop, so a single button that opened its window without an
  // object would fail the test.
  for (const auto& [button, window] : buttons) events.clicked(button);
  EXPECT_TRUE(windowsOpened.empty());
}

TEST_F(TextPageEventsTest, TextSizeComboLaysTheTextOutFromTheSize) {
  const int n = currentText();
  panel.setText(qb::editor::panel::高级文字字号组合框, u("小四"));
  events.itemSelected(qb::editor::panel::高级文字字号组合框);
  EXPECT_EQ(text(n).font.size, 12);
  // The layout comes before the redraw and the snapshot, so both can take in the new box. "from
  // size" marks the direction: here the box follows the size, while the face combo asks for the
  // font to fit the box.
  EXPECT_EQ(views.calls,
            (std::vector<std::string>{"relayout " + std::to_string(n) + " from size", "redraw", "snapshot"}));
  EXPECT_EQ(panel.text(qb::editor::main_window::全局字号组合框), u("小四"));
  events.itemSelected(qb::editor::panel::高级文字字号组合框);
  EXPECT_EQ(views.snapshots, 1) << "the size it has already";
}

TEST_F(TextPageEventsTest, TextFaceComboFitsTheFontAndShowsTheFittedSize) {
  const int n = currentText();
  // The hook plays the part of the layout, which fits the new face to the box by changing the
  // size. Both size combos must then show 26 by its name, so they have to be refreshed after the
  // layout and not before.
  views.onRelayout = [&] { text(n).font.size = 26; };
  // A negative result means the combo has no such face; the test then stops before using it as an
  // index.
  const int index = editor::findItemByText(panel, qb::editor::panel::高级文字字体组合框, "Tahoma");
  ASSERT_GE(index, 0);
  panel.setCurrentIndex(qb::editor::panel::高级文字字体组合框, index);
  events.itemSelected(qb::editor::panel::高级文字字体组合框);
  EXPECT_EQ(text(n).font.face, "Tahoma");
  EXPECT_EQ(views.calls, (std::vector<std::string>{"relayout " + std::to_string(n), "redraw", "snapshot"}));
  EXPECT_EQ(panel.text(qb::editor::panel::高级文字字号组合框), u("一号"));
  EXPECT_EQ(panel.text(qb::editor::main_window::全局字号组合框), u("一号"));
  EXPECT_EQ(panel.text(qb::editor::main_window::全局字体组合框), "Tahoma");
}

}  // namespace
}  // namespace qb::editortest
