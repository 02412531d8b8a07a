// The content groups of the linear barcode page and the two-dimensional
// code page: the radios, the serial, input and data-source boxes, on the
// object, on what the canvas shows and on the undo history.
#include <gtest/gtest.h>

#include "data/sources/source_lists.h"
#include "editor/content/content_route.h"
#include "editor/panel/content_names.h"
#include "editor/panel/panel_text.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::CombinedElement;

struct Page {
  const char* label;
  int type;
  const editor::ContentNames* names;
};
const Page kPages[] = {{"linear", 8, &editor::kBarcodeContent}, {"2D", 14, &editor::kCode2DContent}};

class CodeContentTest : public PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    events.addRoute(editor::contentModeRoute(editor));
    document::LayerEntry csv;
    csv.name = "csv1";
    csv.object.setKind(document::ObjectType::DataSource);
    csv.object.dataSource().kind = 1;
    csv.object.dataSource().fieldNames = {"a", "b", "c"};
    doc.objectList.push_back(csv);
  }
  // The page's object made current, in `mode` with an old combined list.
  void start(const Page& p, int mode) {
    index = select(p.type);
    *members().mode = mode;
    members().list->assign(1, fixedElement());
    editor.fillPropertyPanel(p.type);
    n = p.names;
    views = RecordingViews{};
    editor.attach(&panel, &views, &views, &textEditor);
  }
  struct Members {
    std::int32_t* mode;
    document::SerialSettings* serial;
    document::SourceBinding* source;
    document::InputPrompt* prompt;
    document::CombinedElementList* list;
  };
  Members members() {
    document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
    if (o.objectType() == document::ObjectType::Barcode)
      return {&o.barcode().contentMode, &o.barcode().serial, &o.barcode().source, &o.barcode().inputPrompt,
              &o.barcode().combinedElements};
    return {&o.code2d().contentMode, &o.code2d().serial, &o.code2d().source, &o.code2d().inputPrompt,
            &o.code2d().combinedElements};
  }
  static CombinedElement fixedElement() {
    CombinedElement e;
    e.kind = 1;
    e.fixedText = "A";
    return e;
  }
  void fillSources() {
    panel.clearItems(n->sourceCombo);
    for (const data::PickerItem& item : data::sourcePickerItems(doc))
      panel.addItem(n->sourceCombo, editor::fromGbk(item.text), item.value);
    panel.setCurrentIndex(n->sourceCombo, 0);
  }
  void choose(qb::platform::ControlName combo, int item) {
    panel.setCurrentIndex(combo, item);
    events.itemSelected(combo);
  }
  void type(qb::platform::ControlName box, const QString& value) {
    panel.setText(box, value);
    events.textChanged(box);
  }
  int index = 0;
  const editor::ContentNames* n = nullptr;
};

TEST_F(CodeContentTest, EachRadioFromCombinedData) {
  struct Case {
    qb::platform::ControlName editor::ContentNames::*radio;
    int mode;
    int snapshots;
    bool listKept;
    int page;  // -1 the tabs hidden
  };
  const Case cases[] = {
      {&editor::ContentNames::fixed, 0, 1, false, -1},
      // Only a chosen field makes a data-source object; the list stays until then.
      {&editor::ContentNames::source, 4, 0, true, 0},
      {&editor::ContentNames::serial, 2, 1, false, 2},
      {&editor::ContentNames::input, 3, 1, false, 1},
      {&editor::ContentNames::combined, 4, 0, true, -1},
  };
  for (const Page& p : kPages)
    for (const Case& c : cases) {
      start(p, 4);
      const qb::platform::ControlName radio = n->*c.radio;
      SCOPED_TRACE(std::string(p.label) + " " + std::string(radio.utf8()));
      events.clicked(radio);
      EXPECT_EQ(*members().mode, c.mode);
      EXPECT_EQ(members().list->empty(), !c.listKept);
      EXPECT_EQ(views.snapshots, c.snapshots);
      EXPECT_EQ(panel.visible(n->tabs), c.page >= 0);
      if (c.page >= 0) {
        EXPECT_EQ(panel.currentIndex(n->tabs), c.page);
      }
      EXPECT_EQ(panel.enabled(n->combinedButton), c.radio == &editor::ContentNames::combined);
      // A repeated click changes nothing.
      events.clicked(radio);
      EXPECT_EQ(views.snapshots, c.snapshots);
    }
}

TEST_F(CodeContentTest, CombinedRadioPutsAnotherModeBackToFixedInOneStep) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.label);
    start(p, 2);
    events.clicked(n->combined);
    EXPECT_EQ(*members().mode, 0);
    EXPECT_TRUE(members().list->empty());
    EXPECT_EQ(views.snapshots, 1);
    EXPECT_FALSE(panel.visible(n->tabs));
  }
}

TEST_F(CodeContentTest, InputLengthFollowsAFixedLengthSymbologyOnTheLinearPageOnly) {
  start(kPages[0], 0);
  panel.setText(n->maxLength, "0");
  events.clicked(n->input);
  EXPECT_EQ(panel.text(n->maxLength), "13") << "EAN-13";
  EXPECT_FALSE(panel.enabled(n->maxLength));
  EXPECT_EQ(members().prompt->maxLength, 13);
  start(kPages[1], 0);
  panel.setText(n->maxLength, "40");
  events.clicked(n->input);
  EXPECT_EQ(members().prompt->maxLength, 40);
  EXPECT_TRUE(panel.enabled(n->maxLength));
}

TEST_F(CodeContentTest, SerialRadioShowsAndStoresTheThreshold) {
  struct {
    int stored;
    const char* shown;
    int after;
  } const rows[] = {{0, "2", 2}, {1, "2", 2}, {2, "2", 2}, {5, "5", 5}};
  for (const Page& p : kPages)
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(p.label) + " " + std::to_string(r.stored));
      start(p, 0);
      members().serial->threshold = r.stored;
      members().serial->step = 3;
      panel.setText(n->serialNames->step, "9");
      events.clicked(n->serial);
      EXPECT_EQ(panel.text(n->serialNames->threshold), r.shown);
      EXPECT_EQ(members().serial->threshold, r.after);
      EXPECT_EQ(members().serial->step, 3) << "the page shows the object's serial first";
      EXPECT_EQ(panel.text(n->serialNames->step), "3");
      EXPECT_EQ(views.snapshots, 1);
    }
  // A step of 0 would print one value on every label.
  start(kPages[0], 0);
  members().serial->step = 0;
  events.clicked(n->serial);
  EXPECT_EQ(members().serial->step, 1);
  EXPECT_EQ(panel.text(n->serialNames->step), "1");
}

TEST_F(CodeContentTest, SerialStylesAndAlphabets) {
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope(dialogs);
  struct {
    const Page& page;
    int style;
    bool refused;
  } const rows[] = {{kPages[0], 1, true},
                    {kPages[0], 7, false},
                    {kPages[0], 0, false},
                    {kPages[1], 1, false},
                    {kPages[1], 3, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.page.label) + " style " + std::to_string(r.style));
    start(r.page, 2);
    members().serial->style = 0;
    panel.setCurrentIndex(n->serialNames->style, 0);
    dialogs = platform::ScriptedDialogs{};
    choose(n->serialNames->style, r.style);
    EXPECT_EQ(members().serial->style, r.refused ? 0 : r.style);
    EXPECT_EQ(panel.currentIndex(n->serialNames->style), r.refused ? 0 : r.style);
    EXPECT_EQ(dialogs.messages().size(), r.refused ? 1u : 0u);
    EXPECT_EQ(views.snapshots, r.refused || r.style == 0 ? 0 : 1);
    if (r.style == 7) {
      EXPECT_EQ(panel.text(n->serialNames->alphabet), "0123456789");
      EXPECT_EQ(members().serial->alphabet, "0123456789");
    }
  }
  // Letters in the alphabet of an EAN-13 are refused; a code takes them.
  for (const Page& p : kPages) {
    start(p, 2);
    members().serial->alphabet = "0123456789";
    dialogs = platform::ScriptedDialogs{};
    type(n->serialNames->alphabet, "01AB");
    const bool linear = p.type == 8;
    EXPECT_EQ(members().serial->alphabet, linear ? "0123456789" : "01AB") << p.label;
    EXPECT_EQ(dialogs.messages().size(), linear ? 1u : 0u) << p.label;
    type(n->serialNames->alphabet, "  ");
    EXPECT_EQ(panel.focused, n->serialNames->alphabet);
  }
}

TEST_F(CodeContentTest, SerialAndInputBoxes) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.label);
    start(p, 2);
    *members().prompt = {};
    const editor::SerialNames& s = *n->serialNames;
    type(s.step, "2.9");
    EXPECT_EQ(members().serial->step, 2);
    type(s.step, "");
    EXPECT_EQ(members().serial->step, 0);
    events.clicked(s.down);
    EXPECT_EQ(members().serial->decrement, 1);
    events.clicked(s.down);
    panel.setText(s.threshold, "4");
    panel.setChecked(s.thresholdOn, true);
    events.clicked(s.thresholdOn);
    EXPECT_EQ(members().serial->thresholdOn, 1);
    EXPECT_EQ(members().serial->threshold, 4);
    type(s.threshold, "6");
    EXPECT_EQ(members().serial->threshold, 6);
    EXPECT_EQ(views.snapshots, 5);
    panel.setChecked(s.updateAfterPrint, true);
    events.clicked(s.updateAfterPrint);
    EXPECT_EQ(members().serial->updateAfterPrint, 1);
    type(n->prompt, "批号");
    EXPECT_EQ(members().prompt->prompt, platform::gbk("批号"));
    type(n->maxLength, "12.9");
    EXPECT_EQ(members().prompt->maxLength, 12);
    EXPECT_EQ(views.snapshots, 7) << "update after print takes no undo step";
    EXPECT_EQ(views.redraws, 0);
  }
}

// The panel's own fill writes these boxes without storing them; with no
// object current the threshold switch only enables its box.
TEST_F(CodeContentTest, SerialAndPromptBoxesStoreNothingWhileFilledOrWithoutACode) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.label);
    start(p, 2);
    const editor::SerialNames& s = *n->serialNames;
    const std::vector<document::LayerEntry> before = doc.objectList;
    {
      platform::SuppressControlEvents filling;
      type(s.alphabet, "01AB");
      type(s.threshold, "77");
      type(n->prompt, "LOT");
    }
    EXPECT_EQ(doc.objectList, before);
    doc.currentObject = 0;
    type(s.alphabet, "01AB");
    type(s.threshold, "77");
    type(n->prompt, "LOT");
    panel.setEnabled(s.threshold, false);
    panel.setChecked(s.thresholdOn, true);
    events.clicked(s.thresholdOn);
    EXPECT_TRUE(panel.enabled(s.threshold));
    EXPECT_EQ(doc.objectList, before);
    EXPECT_EQ(views.snapshots, 0);
  }
}

TEST_F(CodeContentTest, FieldBindingAndDisconnecting) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.label);
    start(p, 4);
    fillSources();
    events.clicked(n->source);
    choose(n->sourceCombo, 2);
    EXPECT_EQ(panel.count(n->fieldCombo), 3);
    EXPECT_EQ(*members().mode, 4);
    choose(n->fieldCombo, 2);
    EXPECT_EQ(*members().mode, 1);
    EXPECT_EQ(members().source->sourceName, "csv1");
    EXPECT_EQ(members().source->fieldName, "c");
    EXPECT_EQ(members().source->fieldNumber, 3);
    EXPECT_TRUE(members().list->empty());
    EXPECT_EQ(views.snapshots, 1);
    choose(n->sourceCombo, 0);
    EXPECT_EQ(*members().mode, 0);
    EXPECT_EQ(members().source->sourceName, "");
    EXPECT_EQ(members().source->fieldName, "");
    EXPECT_EQ(members().source->fieldNumber, 3) << "the number stays";
    EXPECT_EQ(views.snapshots, 2);
    // A source name that names no object stores number 0.
    panel.addItem(n->sourceCombo, "gone", 50);
    panel.setCurrentIndex(n->sourceCombo, panel.count(n->sourceCombo) - 1);
    panel.clearItems(n->fieldCombo);
    panel.addItem(n->fieldCombo, "x", 1);
    choose(n->fieldCombo, 0);
    EXPECT_EQ(members().source->fieldNumber, 0);
  }
}

}  // namespace
}  // namespace qb::editortest
