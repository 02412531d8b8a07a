// The font toolbar: face, size and style for the current object or every
// selected object, which font of each type it changes, that locked objects
// keep theirs, and how the toolbar follows the selection.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/text/font_combos.h"
#include "platform/text.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Drives the commands the way the user does: a toolbar control is set first, then its event is
// fired, and the tests look at the document, the object's own panel controls and the recorded view
// calls.
class GlobalFontTest : public PanelLogicTest {
 protected:
  // Takes a 1-based number. Passing 0, which indexOf returns for a type that is not in the
  // document, would index far outside the list.
  document::LabelObject& object(int n) { return doc.objectList[size_t(n - 1)].object; }
  // Finds the first object of the type only; later ones of the same type are not reached through
  // this.
  int indexOf(int type) {
    for (size_t i = 0; i < doc.objectList.size(); ++i)
      if (doc.objectList[i].object.objectType() == document::objectTypeOf(type)) return int(i) + 1;
    return 0;
  }
  // No current object, these selected.
  void selectAll(std::vector<int> types) {
    doc.currentObject = 0;
    doc.selection.clear();
    for (int type : types) doc.selection.push_back(indexOf(type));
  }
  // The text has to be in place before the event, because the command takes the size from the
  // combo.
  void chooseSize(const char* size) {
    panel.setText(qb::editor::main_window::全局字号组合框, u(size));
    events.itemSelected(qb::editor::main_window::全局字号组合框);
  }
  // A face is chosen by its item index, so it has to be among the combo's items.
  void chooseFace(const char* face) {
    panel.setCurrentIndex(qb::editor::main_window::全局字体组合框,
                          editor::findItemByText(panel, qb::editor::main_window::全局字体组合框, u(face)));
    events.itemSelected(qb::editor::main_window::全局字体组合框);
  }
};

TEST_F(GlobalFontTest, SizeForTheCurrentObjectByType) {
  struct Row {
    int line;
    int type;
    std::function<void(document::LabelObject&)> prepare;
    std::function<int(const document::LabelObject&)> size;
    // True where the command must change the font and record exactly one step; a refusal records
    // none.
    bool changes;
    // The size box on the object's own page, which must follow the toolbar; left empty where there
    // is none to check.
    qb::platform::ControlName ownCombo;
  } rows[] = {
      {__LINE__, 10, [](auto&) {}, [](auto& o) { return o.text().font.size; }, true,
       qb::editor::panel::高级文字字号组合框},
      {__LINE__, 6, [](auto&) {}, [](auto& o) { return o.paragraph().font.size; }, true,
       qb::editor::panel::段落字号组合框},
      {__LINE__,
       8,
       [](auto& o) { o.barcode().showText = 0; },
       [](auto& o) { return o.barcode().font.size; },
       false,
       {}},
      {__LINE__, 14, [](auto& o) { o.code2d().textSettings.show = 0; },
       [](auto& o) { return o.code2d().textSettings.font.size; }, true, qb::editor::panel::二维码字号组合框},
      {__LINE__, 1, [](auto&) {}, [](auto&) { return 20; }, false, {}},
  };
  for (const Row& r : rows) {
    const int n = select(r.type);
    r.prepare(object(n));
    // Discards the calls made while selecting and preparing, so that the counts below belong to
    // the command alone.
    views = RecordingViews{};
    chooseSize("20");
    SCOPED_TRACE(r.line);
    // Type 1 has no font and its reader returns a constant 20, hence the exception. A barcode with
    // hidden text refuses the size, while the 2D code takes it even with its text hidden.
    EXPECT_EQ(r.size(object(n)) == 20, r.changes || r.type == 1);
    EXPECT_EQ(views.snapshots, r.changes ? 1 : 0);
    if (!r.ownCombo.empty()) {
      EXPECT_EQ(panel.text(r.ownCombo), "20");
    }
  }
}

TEST_F(GlobalFontTest, TextSizeIsLaidOutFromTheSizeAndTheSameSizeDoesNothing) {
  const int n = select(10);
  object(n).text().font.size = 9;
  views = RecordingViews{};
  chooseSize("小四");
  EXPECT_EQ(object(n).text().font.size, 12);
  // The size is held in two fields, and both must carry the new value.
  EXPECT_FLOAT_EQ(object(n).text().fontSize, 12.0f);
  // The text is laid out before the redraw shows it and the snapshot records it. "from size" marks
  // the layout that starts from the new size; a change of face uses the other one, which keeps the
  // box.
  EXPECT_EQ(views.calls,
            (std::vector<std::string>{"relayout " + std::to_string(n) + " from size", "redraw", "snapshot"}));
  EXPECT_EQ(views.sizeReadouts, 1);
  // "12" and the named size chosen before are the same 12, so the count stays at one step.
  chooseSize("12");
  EXPECT_EQ(views.snapshots, 1);
}

TEST_F(GlobalFontTest, BlankSizeWithEnterAppliesEleven) {
  const int n = select(6);
  panel.setText(qb::editor::main_window::全局字号组合框, "");
  events.enterKey(qb::editor::main_window::全局字号组合框);
  // The default is also written back to the box, so what it shows and what was applied agree.
  EXPECT_EQ(panel.text(qb::editor::main_window::全局字号组合框), "11");
  EXPECT_EQ(object(n).paragraph().font.size, 11);
}

TEST_F(GlobalFontTest, SelectionTakesOneStepAndLockedObjectsKeepTheirFont) {
  selectAll({10, 6, 1});
  const int textIndex = indexOf(10), paragraphIndex = indexOf(6);
  doc.objectList[size_t(paragraphIndex - 1)].locked = 1;
  chooseSize("28");
  EXPECT_EQ(object(textIndex).text().font.size, 28);
  EXPECT_EQ(object(paragraphIndex).paragraph().font.size, 12) << "a locked paragraph keeps its size";
  // Three objects were selected, one locked and one without a font, yet the whole command is one
  // undo step.
  EXPECT_EQ(views.snapshots, 1);
  EXPECT_EQ(views.redraws, 1);
  // Nothing to change still records the one step.
  selectAll({1});
  chooseSize("28");
  // This differs from the current-object path, where an object without a font records nothing.
  EXPECT_EQ(views.snapshots, 2);
}

TEST_F(GlobalFontTest, LockedCurrentObjectKeepsItsFace) {
  const int n = select(6);
  doc.objectList[size_t(n - 1)].locked = 1;
  views = RecordingViews{};
  chooseFace("Arial");
  // Faces are stored as GBK bytes, so the expected name must be converted before comparing.
  EXPECT_EQ(object(n).paragraph().font.face, platform::gbk("黑体"));
  EXPECT_EQ(views.snapshots, 0);
}

TEST_F(GlobalFontTest, FaceOfATextIsFittedIntoItsBox) {
  const int n = select(10);
  views = RecordingViews{};
  chooseFace("Tahoma");
  EXPECT_EQ(object(n).text().font.face, "Tahoma");
  EXPECT_EQ(views.calls, (std::vector<std::string>{"relayout " + std::to_string(n), "redraw", "snapshot"}));
  EXPECT_EQ(panel.text(qb::editor::panel::高级文字字体组合框), "Tahoma");
}

TEST_F(GlobalFontTest, StyleToolbarChangesShownFontsOnly) {
  struct Row {
    int line;
    int type;
    std::function<void(document::LabelObject&)> prepare;
    std::function<int(const document::LabelObject&)> bold;
    bool changes;
    qb::platform::ControlName ownToolbar;
  } rows[] = {
      {__LINE__, 10, [](auto& o) { o.text().font.bold = 0; }, [](auto& o) { return o.text().font.bold; },
       true, qb::editor::panel::高级字型工具条},
      {__LINE__,
       8,
       [](auto& o) { o.barcode().showText = 0; },
       [](auto& o) { return o.barcode().font.bold; },
       false,
       {}},
      {__LINE__, 14, [](auto& o) { o.code2d().textSettings.show = 1; },
       [](auto& o) { return o.code2d().textSettings.font.bold; }, true, qb::editor::panel::二维码字型工具条},
  };
  for (const Row& r : rows) {
    const int n = select(r.type);
    r.prepare(object(n));
    views = RecordingViews{};
    // Puts all four buttons into a known state, since selecting an object may have set them; only
    // the first, bold, is down.
    for (int i = 0; i < 4; ++i) panel.setButtonChecked(qb::editor::main_window::全局字型工具条, i, i == 0);
    events.toolbarButton(qb::editor::main_window::全局字型工具条, 0);
    SCOPED_TRACE(r.line);
    EXPECT_EQ(r.bold(object(n)), r.changes ? 1 : 0);
    EXPECT_EQ(views.snapshots, r.changes ? 1 : 0);
    if (!r.ownToolbar.empty()) {
      EXPECT_TRUE(panel.buttonChecked(r.ownToolbar, 0));
    }
  }
}

TEST_F(GlobalFontTest, ToolbarFollowsTheSelection) {
  // The rows share one document and one panel and must run in this order: the disabled combo in
  // the second row still shows the size left by the first.
  struct Row {
    int line;
    std::function<void()> select;
    bool enabled;
    QString size;
    bool bold;
  } rows[] = {
      {__LINE__, [&] { doc.currentObject = indexOf(10), object(indexOf(10)).text().font.size = 12; }, true,
       u("小四"), false},
      {__LINE__, [&] { doc.currentObject = indexOf(1); }, false, u("小四"), false},
      {__LINE__,
       [&] {
         selectAll({10, 6});
         // The text has 9 and the paragraph 12. Differing sizes leave the combo blank but enabled.
         object(indexOf(10)).text().font.size = 9;
       },
       true, QString(), false},
      {__LINE__,
       [&] {
         selectAll({10, 6});
         // Both sizes are 12 now, so the value is shown again. Bold is set on the text only, and
         // that is enough to put the button down.
         object(indexOf(10)).text().font.size = 12, object(indexOf(10)).text().font.bold = 1;
       },
       true, u("小四"), true},
  };
  for (const Row& r : rows) {
    r.select();
    editor::syncGlobalFontCombos(panel, doc);
    SCOPED_TRACE(r.line);
    EXPECT_EQ(panel.enabled(qb::editor::main_window::全局字号组合框), r.enabled);
    EXPECT_EQ(panel.text(qb::editor::main_window::全局字号组合框), r.size);
    EXPECT_EQ(panel.buttonChecked(qb::editor::main_window::全局字型工具条, 0), r.bold);
  }
}

}  // namespace
}  // namespace qb::editortest
