// The lock, hide and print flags of one object or a selection, and the lock
// password asked through a masked input box (answered from a script).
#include <gtest/gtest.h>

#include <functional>

#include "editor/panel/main_window_names.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::LayerEntry;
using Operation = std::function<int(editor::CanvasEditor&)>;

// The defaults describe a free object, so {} in a table means no flag and no password, and {1, 0,
// 0} a lock without a password.
struct FlagState {
  int locked = 0, hidden = 0, nonPrinting = 0;
  const char* password = "";
};

// result is what the editor call returns. It tells whether the operation was carried out, not
// whether a flag differs: showing an object that is already visible returns 1.
struct FlagCase {
  const char* name;
  Operation run;
  FlagState before;
  int result;
  FlagState after;
};

// These have to stay above kSingleCases. The std::function objects are built at run time in the
// order of their definition in this file, and the table copies them.
const Operation kLock = [](editor::CanvasEditor& e) { return e.lockSelection(); };
const Operation kUnlock = [](editor::CanvasEditor& e) { return e.unlockSelection(); };
const Operation kHide = [](editor::CanvasEditor& e) { return e.hideSelection(); };
const Operation kShow = [](editor::CanvasEditor& e) { return e.showSelection(); };
const Operation kNonPrinting = [](editor::CanvasEditor& e) { return e.setNonPrinting(1); };
const Operation kPrintable = [](editor::CanvasEditor& e) { return e.setNonPrinting(0); };

// One object, no prompt involved.
const FlagCase kSingleCases[] = {
    {"lock a free object", kLock, {}, 1, {1, 0, 0}},
    {"lock a locked object", kLock, {1, 0, 0}, 0, {1, 0, 0}},
    {"unlock a plain lock", kUnlock, {1, 0, 0}, 1, {0, 0, 0}},
    {"unlock a free object", kUnlock, {}, 0, {}},
    {"hide", kHide, {}, 1, {0, 1, 0}},
    {"hide a hidden object", kHide, {0, 1, 0}, 0, {0, 1, 0}},
    {"hide a locked object", kHide, {1, 0, 0}, 0, {1, 0, 0}},
    {"show a visible object", kShow, {}, 1, {}},
    {"show a hidden object", kShow, {0, 1, 0}, 1, {}},
    {"show a locked object", kShow, {1, 1, 0}, 0, {1, 1, 0}},
    {"non-printing", kNonPrinting, {}, 1, {0, 0, 1}},
    {"non-printing again", kNonPrinting, {0, 0, 1}, 0, {0, 0, 1}},
    {"printable", kPrintable, {0, 0, 1}, 1, {}},
    {"non-printing of a hidden object", kNonPrinting, {0, 1, 0}, 0, {0, 1, 0}},
    {"printable of a locked object", kPrintable, {1, 0, 1}, 0, {1, 0, 1}},
};

void setFlags(LayerEntry& e, const FlagState& s) {
  e.locked = s.locked;
  e.hidden = s.hidden;
  e.nonPrinting = s.nonPrinting;
  e.lockPassword = s.password;
}

void expectFlags(const LayerEntry& e, const FlagState& s) {
  EXPECT_EQ(e.locked, s.locked);
  EXPECT_EQ(e.hidden, s.hidden);
  EXPECT_EQ(e.nonPrinting, s.nonPrinting);
  EXPECT_EQ(e.lockPassword, s.password);
}

class ObjectFlagsTest : public PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    doc.documentOpen = 1;
  }
  // Object numbers count from 1, as in currentObject and selection, so n must be at least 1.
  LayerEntry& entry(int n) { return doc.objectList[size_t(n - 1)]; }
  platform::ScriptedDialogs dialogs;
  // Declared after dialogs because it refers to them: members are destroyed in reverse order, so
  // the scope ends while the script still exists.
  platform::DialogsScope scope{dialogs};
};

TEST_F(ObjectFlagsTest, SingleObjectTable) {
  for (const FlagCase& c : kSingleCases) {
    SCOPED_TRACE(c.name);
    doc.currentObject = 3;
    setFlags(entry(3), c.before);
    views.redraws = 0;
    EXPECT_EQ(c.run(editor), c.result);
    expectFlags(entry(3), c.after);
    // A result of 1 goes with exactly one redraw and a refusal with none. The redraw count is
    // cleared per row, whereas snapshots has to stay 0 over the whole table.
    EXPECT_EQ(views.redraws, c.result);
    EXPECT_EQ(views.snapshots, 0) << "the caller takes the snapshot";
  }
  EXPECT_TRUE(dialogs.inputs().empty());
}

TEST_F(ObjectFlagsTest, SelectionTable) {
  // Each row: the selection's flags before, the result, the flags after.
  for (const FlagCase& c : {
           FlagCase{"lock a selection with a locked member", kLock, {1, 0, 0}, 1, {1, 0, 0}},
           FlagCase{"hide with a locked member", kHide, {1, 0, 0}, 0, {1, 0, 0}},
           FlagCase{"non-printing with a hidden member", kNonPrinting, {0, 1, 0}, 0, {0, 1, 0}},
           FlagCase{"unlock with a password-locked member", kUnlock, {1, 0, 0, "pw"}, 0, {1, 0, 0, "pw"}},
       }) {
    SCOPED_TRACE(c.name);
    doc.currentObject = 0;
    doc.selection = {2, 4};
    // Member 2 starts free and member 4 carries the row's flags. A refusal must leave member 2
    // untouched as well, so an operation applies to the whole selection or to none of it.
    setFlags(entry(2), {});
    setFlags(entry(4), c.before);
    EXPECT_EQ(c.run(editor), c.result);
    expectFlags(entry(4), c.after);
    if (c.result == 0) expectFlags(entry(2), {});
  }
  // The value already held is written again for a selection.
  doc.selection = {2, 4};
  setFlags(entry(2), {0, 0, 1});
  setFlags(entry(4), {0, 0, 1});
  // A single object in this state returns 0, as the row "non-printing again" shows; a selection
  // returns 1.
  EXPECT_EQ(editor.setNonPrinting(1), 1);
}

TEST_F(ObjectFlagsTest, NothingSelectedOrNoDocument) {
  doc.currentObject = 0;
  doc.selection.clear();
  EXPECT_EQ(editor.lockSelection(), 0);
  doc.currentObject = 2;
  doc.documentOpen = 0;
  EXPECT_EQ(editor.lockSelection(), 0);
  EXPECT_EQ(entry(2).locked, 0);
  // A selection index past the list is never followed.
  doc.documentOpen = 1;
  doc.currentObject = 0;
  doc.selection = {99};
  EXPECT_EQ(editor.hideSelection(), 0);
}

TEST_F(ObjectFlagsTest, ParagraphEditedInPlaceKeepsItsFlags) {
  int n = 0;
  // Ends with the last paragraph of the list; the + 1 turns the index into an object number.
  for (size_t i = 0; i < doc.objectList.size(); ++i)
    if (doc.objectList[i].object.objectType() == document::ObjectType::Paragraph) n = int(i) + 1;
  doc.currentObject = n;
  textEditor.shown = true;
  EXPECT_EQ(editor.lockSelection(), 0);
  EXPECT_EQ(editor.hideSelection(), 0);
  EXPECT_EQ(editor.setNonPrinting(1), 0);
  textEditor.shown = false;
  // The same call succeeds once the in-place editor is closed, so the refusals came from the
  // editor being open, not from the object's flags.
  EXPECT_EQ(editor.hideSelection(), 1);
}

TEST_F(ObjectFlagsTest, PasswordLockRightWrongAndCancelled) {
  doc.currentObject = 8;  // the barcode
  // Every answer is scripted before the call that asks for it. Cancelling gives up the lock, while
  // an empty answer, as EmptyPasswordLocksWithoutOne shows, still locks.
  dialogs.cancelInput();
  EXPECT_EQ(editor.lockSelectionWithPassword(), 0);
  expectFlags(entry(8), {});
  ASSERT_EQ(dialogs.inputs().size(), 1u);
  EXPECT_EQ(dialogs.inputs()[0].mode, platform::InputMode::Password);
  EXPECT_EQ(dialogs.inputs()[0].title, QString::fromUtf8("请输入锁定密码："));
  EXPECT_EQ(dialogs.inputs()[0].defaultText, QString());

  dialogs.answerInput("s3cret");
  EXPECT_EQ(editor.lockSelectionWithPassword(), 1);
  expectFlags(entry(8), {1, 0, 0, "s3cret"});
  // A password lock takes the properties away and turns the tab to page 0; the correct password
  // brings back the page of the object's kind.
  EXPECT_FALSE(panel.visible(qb::editor::main_window::属性_总底));
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::选择夹2), 0);

  // Differs from the password just in its letter case, so the comparison has to be case-sensitive.
  dialogs.answerInput("S3CRET");
  EXPECT_EQ(editor.unlockSelection(), 0);
  expectFlags(entry(8), {1, 0, 0, "s3cret"});
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8("密码输入错误！"));
  EXPECT_EQ(dialogs.messages()[0].icon, platform::MessageIcon::Stop);
  // The message never carries either password.
  EXPECT_FALSE(dialogs.messages()[0].text.contains("s3cret", Qt::CaseInsensitive));

  dialogs.cancelInput();
  EXPECT_EQ(editor.unlockSelection(), 0);
  expectFlags(entry(8), {1, 0, 0, "s3cret"});

  dialogs.answerInput("s3cret");
  EXPECT_EQ(editor.unlockSelection(), 1);
  expectFlags(entry(8), {});
  EXPECT_TRUE(panel.visible(qb::editor::main_window::属性_总底));
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::选择夹2), 9) << "the barcode's page";
  for (const platform::InputRequest& r : dialogs.inputs()) EXPECT_EQ(r.mode, platform::InputMode::Password);
}

TEST_F(ObjectFlagsTest, EmptyPasswordLocksWithoutOne) {
  doc.currentObject = 2;
  dialogs.answerInput("");
  EXPECT_EQ(editor.lockSelectionWithPassword(), 1);
  expectFlags(entry(2), {1, 0, 0});
  EXPECT_FALSE(panel.visible(qb::editor::main_window::属性_总底));
  EXPECT_EQ(editor.unlockSelection(), 1);
  EXPECT_EQ(dialogs.inputs().size(), 1u) << "no password to ask for";
  // Unlocking without a password leaves the properties hidden, unlike the unlocking with one in
  // the test above.
  EXPECT_FALSE(panel.visible(qb::editor::main_window::属性_总底));
}

TEST_F(ObjectFlagsTest, SelectionSharesOnePassword) {
  doc.currentObject = 0;
  doc.selection = {1, 2, 3};
  // Member 1 is already locked, but without a password, so it does not stop the operation and
  // takes the new password too.
  entry(1).locked = 1;
  dialogs.answerInput("one");
  EXPECT_EQ(editor.lockSelectionWithPassword(), 1);
  EXPECT_EQ(dialogs.inputs().size(), 1u);
  for (int n : {1, 2, 3}) expectFlags(entry(n), {1, 0, 0, "one"});
  // Password-locked members can be neither locked again nor unlocked together.
  EXPECT_EQ(editor.lockSelectionWithPassword(), 0);
  EXPECT_EQ(editor.unlockSelection(), 0);
  // Still one prompt: both calls are refused before a password is asked for.
  EXPECT_EQ(dialogs.inputs().size(), 1u);
  // Cancelling the one prompt changes no member.
  doc.selection = {4, 5};
  dialogs.cancelInput();
  EXPECT_EQ(editor.lockSelectionWithPassword(), 0);
  expectFlags(entry(4), {});
  expectFlags(entry(5), {});
}

}  // namespace
}  // namespace qb::editortest
