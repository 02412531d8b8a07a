// Deleting objects: the current object, a multi-selection, a guide line and
// the empty paragraph; combined-data references found again by name, or
// detached after the user agrees.
#include <gtest/gtest.h>

#include "document/content_modes.h"
#include "editor/panel/main_window_names.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::LayerEntry;

// Stores the target both by 1-based index and by name. The index goes stale when the list shrinks;
// the name is what allows it to be found again.
document::CombinedElement refersTo(const document::LabelDocument& doc, int index) {
  document::CombinedElement e;
  e.kind = 0;
  e.objectIndex = index;
  e.objectName = doc.objectList[size_t(index - 1)].name;
  return e;
}

// Five texts; text5 combines text2 and text4, text1 combines text3.
document::LabelDocument fiveTexts() {
  document::LabelDocument doc;
  doc.documentOpen = 1;
  for (int i = 1; i <= 5; ++i) {
    LayerEntry e = textFixture();
    e.name = "text" + std::to_string(i);
    e.object.text().contentMode = 0;
    doc.objectList.push_back(e);
  }
  // Runs only after all five entries exist, because each reference reads its target's name from
  // the list. The elements count only while the mode is Combined.
  auto combine = [&doc](int who, std::vector<int> targets) {
    document::TextSettings& t = doc.objectList[size_t(who - 1)].object.text();
    t.contentMode = int(document::TextContentMode::Combined);
    t.combinedElements.clear();
    for (int target : targets) t.combinedElements.push_back(refersTo(doc, target));
  };
  combine(5, {2, 4});
  combine(1, {3});
  return doc;
}

class ObjectDeletionTest : public PanelLogicTest {
 protected:
  void useFiveTexts() { doc = fiveTexts(); }
  const LayerEntry& entry(int n) { return doc.objectList[size_t(n - 1)]; }
  platform::ScriptedDialogs dialogs;
  // Declared after dialogs on purpose: members are destroyed in reverse order, so the scope ends
  // while the scripted dialogs it points to still exist.
  platform::DialogsScope scope{dialogs};
};

TEST_F(ObjectDeletionTest, TwoOfFiveWithReferencesAmongThem) {
  useFiveTexts();
  // text2 and text3 go; text5 refers to text2, text1 to text3.
  doc.selection = {2, 3};
  dialogs.answerMessage(platform::MessageAnswer::Yes);
  EXPECT_EQ(editor.deleteSelection(), 1);
  ASSERT_EQ(doc.objectList.size(), 3u);
  EXPECT_EQ(entry(1).name, "text1");
  EXPECT_EQ(entry(2).name, "text4");
  EXPECT_EQ(entry(3).name, "text5");
  // The referring objects were detached: fixed content, no elements left.
  for (int n : {1, 3}) {
    EXPECT_EQ(entry(n).object.text().contentMode, 0);
    // text5 also loses its reference to text4, which stays in the document: detaching drops the
    // whole list, not just the element that went.
    EXPECT_TRUE(entry(n).object.text().combinedElements.empty());
  }
  EXPECT_TRUE(doc.selection.empty());
  EXPECT_EQ(doc.currentObject, 0);
  // Two objects refer to deleted ones, but the user is asked once for the whole deletion.
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(ObjectDeletionTest, RemainingReferencesFollowTheirObjects) {
  useFiveTexts();
  // text1 and text3 go: text5's references (text2, text4) must follow them.
  doc.selection = {1, 3};
  dialogs.answerMessage(platform::MessageAnswer::Yes);  // text1 refers to text3
  EXPECT_EQ(editor.deleteSelection(), 1);
  ASSERT_EQ(doc.objectList.size(), 3u);
  const LayerEntry& five = entry(3);
  ASSERT_EQ(five.name, "text5");
  ASSERT_EQ(five.object.text().combinedElements.size(), 2u);
  // Index and name must point to the same entry after the list has closed up.
  for (const document::CombinedElement& e : five.object.text().combinedElements)
    EXPECT_EQ(entry(e.objectIndex).name, e.objectName);
  // With text1 and text3 gone, text2 moves from 2 to 1 and text4 from 4 to 2.
  EXPECT_EQ(five.object.text().combinedElements[0].objectIndex, 1);
  EXPECT_EQ(five.object.text().combinedElements[1].objectIndex, 2);
}

TEST_F(ObjectDeletionTest, DecliningChangesNothing) {
  useFiveTexts();
  // Copied before the current object is set; that field is put back to 0 below so that the
  // comparison covers everything else in the document.
  const document::LabelDocument before = doc;
  doc.currentObject = 4;
  dialogs.answerMessage(platform::MessageAnswer::No);
  EXPECT_EQ(editor.deleteSelection(), 0);
  doc.currentObject = 0;
  EXPECT_EQ(doc, before);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(dialogs.messages()[0].icon, platform::MessageIcon::Exclamation);
}

TEST_F(ObjectDeletionTest, InactiveListAsksNothing) {
  useFiveTexts();
  doc.objectList[4].object.text().contentMode = 0;  // text5's list is kept but not used
  doc.currentObject = 2;
  // text5 still lists text2, but without the Combined mode the list does not count as a reference.
  EXPECT_EQ(editor.deleteSelection(), 1);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(doc.objectList.size(), 4u);
}

TEST_F(ObjectDeletionTest, StaleReferencesAreNeverFollowedPastTheList) {
  useFiveTexts();
  // An element whose name matches nothing and whose index lies past the list.
  document::TextSettings& t = doc.objectList[4].object.text();
  t.combinedElements[0].objectName = "gone";
  // Far past the five entries: using this index unchecked would read outside the list.
  t.combinedElements[0].objectIndex = 40;
  doc.currentObject = 1;
  dialogs.answerMessage(platform::MessageAnswer::Yes);
  EXPECT_EQ(editor.deleteSelection(), 1);
  // Fetched again after the deletion, because removing an entry shifts the ones behind it and the
  // earlier reference no longer names the same object.
  const document::TextSettings& after = doc.objectList.back().object.text();
  ASSERT_EQ(after.combinedElements.size(), 1u);
  EXPECT_EQ(after.combinedElements[0].objectName, "text4");
  // The unmatched element is dropped, and text4, found by name, goes from 4 to 3 now that text1 is
  // gone.
  EXPECT_EQ(after.combinedElements[0].objectIndex, 3);
}

TEST_F(ObjectDeletionTest, LockedObjectsAreKept) {
  useFiveTexts();
  doc.objectList[1].locked = 1;
  doc.currentObject = 2;
  EXPECT_EQ(editor.deleteSelection(), 0);
  doc.currentObject = 0;
  doc.selection = {1, 2, 3};
  // One locked member keeps the whole selection, the unlocked text1 and text3 included.
  EXPECT_EQ(editor.deleteSelection(), 0);
  EXPECT_EQ(doc.objectList.size(), 5u);
  // text5 refers to text2, which would normally raise the question; the lock is decided before
  // anything is asked.
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ObjectDeletionTest, QuantitySourceGoesBackToOneCopy) {
  doc.documentOpen = 1;
  doc.labelSettings.quantity.quantityFromField = 1;
  doc.labelSettings.quantity.copiesPerLabel = 7;
  // The quantity is tied to its source by name, so deleting object 9 has to be noticed through the
  // name. If the link stayed, the label would take its quantity from an object that no longer
  // exists.
  doc.labelSettings.quantity.sourceName = doc.objectList[8].name;  // the data source
  doc.selection = {9, 1};
  EXPECT_EQ(editor.deleteSelection(), 1);
  EXPECT_EQ(doc.labelSettings.quantity.quantityFromField, 0);
  EXPECT_EQ(doc.labelSettings.quantity.copiesPerLabel, 1);
}

TEST_F(ObjectDeletionTest, GuideLineGoesWithoutTheObjects) {
  doc.documentOpen = 1;
  doc.guideLines.resize(2);
  doc.currentObject = 3;
  // Guide numbers are 1-based with 0 for none. A selected guide takes precedence over the current
  // object, so object 3 is left alone.
  editor.editing().selectedGuide = 2;
  const size_t objects = doc.objectList.size();
  EXPECT_EQ(editor.deleteSelection(), 0) << "no snapshot for a guide line";
  EXPECT_EQ(doc.guideLines.size(), 1u);
  EXPECT_EQ(doc.objectList.size(), objects);
  EXPECT_EQ(editor.editing().selectedGuide, 0);
}

TEST_F(ObjectDeletionTest, ToolStateAfterDeleting) {
  doc.documentOpen = 1;
  doc.currentObject = 2;
  panel.setVisible(qb::editor::main_window::属性_总底, false);
  // Deleting brings the hidden property panel back, so the user is not left with an empty side
  // after the object's page goes.
  EXPECT_EQ(editor.deleteSelection(), 1);
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::选择夹2), 1)
      << "the pointer tool shows the label page";
  EXPECT_TRUE(panel.visible(qb::editor::main_window::属性_总底));
  editor.editing().gestureTool = 3;
  doc.currentObject = 2;
  EXPECT_EQ(editor.deleteSelection(), 1);
  EXPECT_EQ(editor.editing().gestureMode, 1);
}

TEST_F(ObjectDeletionTest, EmptyNewParagraphIsRemovedByTheNextClick) {
  LayerEntry paragraph = paragraphFixture();
  paragraph.object.paragraph().text.clear();
  doc.objectList.push_back(paragraph);
  doc.currentObject = int(doc.objectList.size());
  const size_t count = doc.objectList.size();
  textEditor.shown = true;
  // The stored text is empty, but what is in the open editor counts too: with "typed" there the
  // paragraph stays, and only once both are empty is it removed.
  textEditor.value = "typed";
  EXPECT_EQ(editor.finishParagraphEditing(), 0);
  textEditor.value.clear();
  EXPECT_EQ(editor.finishParagraphEditing(), 1);
  EXPECT_EQ(doc.objectList.size(), count - 1);
  EXPECT_FALSE(textEditor.shown);
  EXPECT_EQ(doc.currentObject, 0);
  // A paragraph with text of its own stays.
  doc.objectList.push_back(paragraphFixture());
  EXPECT_EQ(editor.finishParagraphEditing(), 0);
}

}  // namespace
}  // namespace qb::editortest
