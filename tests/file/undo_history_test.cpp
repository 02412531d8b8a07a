// The undo history: recording steps within the capacity, stepping back and
// forward through them, the toolbar pictures and the object combo box, and
// the modified flag of the document.
#include "file/undo_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "file/undo_capacity.h"
#include "platform/text.h"
#include "support/label_fixtures.h"
#include "support/recording_undo_view.h"

namespace qb::file {
namespace {

using namespace qb::document;
using testing::Look;
using testing::objectOf;

// A designer with a label open and the default capacity.
struct Designer {
  Designer() {
    view.history = &history;
    history.setHistoryCapacity(kDefaultHistoryCapacity);
    document = testing::documentWith({});
    document.currentObject = 0;
    document.labelPage.width = 0.0f;  // state 0
    document.documentOpen = 1;
    history.resetHistory();
  }
  // One change: the label width names the state.
  void edit(int state) {
    document.labelPage.width = static_cast<float>(state);
    history.takeSnapshot();
  }
  // Edits 1..n after the base state 0.
  void edits(int n) {
    for (int state = 1; state <= n; ++state) edit(state);
  }
  int state() const { return static_cast<int>(document.labelPage.width); }

  LabelDocument document;
  testing::RecordingUndoView view;
  PicturePool pool;
  UndoHistory history{document, view, pool};
};

TEST(TakeSnapshot, RefusedWhileBusy) {
  Designer d;
  d.edits(2);
  d.view.forget();
  d.document.documentModified = 0;
  {
    UndoHistory::BusyScope busy(d.history);
    EXPECT_EQ(d.history.takeSnapshot(), 0);
  }
  EXPECT_EQ(d.history.count(), 3);
  EXPECT_EQ(d.history.position(), 3);
  EXPECT_EQ(d.document.documentModified, 0);
  EXPECT_EQ(d.view.undoLook, Look::Untouched);
  EXPECT_EQ(d.history.takeSnapshot(), 1);
}

TEST(TakeSnapshot, FirstOfAnEmptyListLeavesThePictures) {
  LabelDocument document;
  testing::RecordingUndoView view;
  PicturePool pool;
  UndoHistory history(document, view, pool);
  history.setHistoryCapacity(11);
  EXPECT_EQ(history.takeSnapshot(), 1);
  EXPECT_EQ(history.count(), 1);
  EXPECT_EQ(history.position(), 1);
  EXPECT_EQ(document.documentModified, 1);
  EXPECT_EQ(view.undoLook, Look::Untouched);
  EXPECT_EQ(view.redoLook, Look::Untouched);
  EXPECT_EQ(history.takeSnapshot(), 1);
  EXPECT_EQ(view.undoLook, Look::Enabled);
  EXPECT_EQ(view.redoLook, Look::Disabled);
}

// Snapshots, position and capacity as the list is cut and bounded.
struct BoundCase {
  const char* name;
  int capacity;
  int edits;        // after the base state
  int undos;        // before the last change
  int newCapacity;  // 0 keeps the capacity
  bool lastEdit;
  int count;
  int position;
  int firstState;  // the state the oldest snapshot holds
};

TEST(TakeSnapshot, KeepsTheListWithinItsCapacity) {
  const std::vector<BoundCase> cases = {
      {"capacity 1 holds one snapshot", 1, 3, 0, 0, false, 1, 1, 3},
      {"a full list drops its oldest", 11, 10, 0, 0, true, 11, 11, 1},
      {"redo steps are cut", 11, 4, 2, 0, true, 4, 4, 0},
      {"a full list with redo steps drops none of its front", 11, 10, 3, 0, true, 9, 9, 0},
      {"a full list at its first snapshot", 11, 10, 10, 0, true, 2, 2, 0},
      {"a lowered capacity drops the oldest at once", 11, 10, 0, 4, false, 4, 4, 7},
      {"and bounds the next snapshot", 11, 10, 0, 4, true, 4, 4, 8},
      {"redo steps go when no undo step is left", 11, 10, 8, 4, false, 4, 1, 2},
      {"capacity 0 keeps the current state alone", 0, 5, 0, 0, true, 1, 1, 11},
      {"capacity 0 set later", 11, 5, 0, -3, false, 1, 1, 5},
  };
  for (const BoundCase& row : cases) {
    Designer d;
    d.history.setHistoryCapacity(row.capacity);
    d.history.resetHistory();
    d.edits(row.edits);
    for (int i = 0; i < row.undos; ++i) d.history.undo();
    if (row.newCapacity != 0) d.history.setHistoryCapacity(row.newCapacity);
    if (row.lastEdit) d.edit(11);
    EXPECT_EQ(d.history.count(), row.count) << row.name;
    EXPECT_EQ(d.history.position(), row.position) << row.name;
    // Step back to the oldest snapshot and read its state.
    while (d.history.canUndo()) d.history.undo();
    EXPECT_EQ(d.history.position(), 1) << row.name;
    EXPECT_EQ(d.state(), row.firstState) << row.name;
  }
}

TEST(Undo, DoesNothingWithoutAStepBack) {
  LabelDocument document;
  testing::RecordingUndoView view;
  PicturePool pool;
  UndoHistory history(document, view, pool);
  history.undo();
  history.redo();
  EXPECT_EQ(view.undoLook, Look::Untouched);
  EXPECT_EQ(view.redoLook, Look::Untouched);
  EXPECT_EQ(view.refreshes, 0);

  Designer d;
  d.view.comboRedraw = false;
  d.history.undo();
  EXPECT_EQ(d.view.refreshes, 0);
  EXPECT_TRUE(d.view.comboEnabled);
  EXPECT_TRUE(d.view.comboRedraw);
  EXPECT_EQ(d.view.undoLook, Look::Untouched);
}

TEST(Undo, StepsBackOneSnapshotAndRefreshesTheViews) {
  Designer d;
  d.edits(3);
  d.document.zoomFactor = 3.5f;
  d.document.documentOpen = 0;
  d.view.forget();
  d.history.undo();
  EXPECT_EQ(d.state(), 2);
  EXPECT_EQ(d.history.position(), 3);
  EXPECT_EQ(d.document.documentModified, 1);
  EXPECT_EQ(d.document.documentOpen, 1);
  EXPECT_EQ(d.document.zoomFactor, 3.5f);
  EXPECT_EQ(d.view.undoLook, Look::Enabled);
  EXPECT_EQ(d.view.redoLook, Look::Enabled);
  EXPECT_EQ(d.view.refreshes, 1);
  EXPECT_EQ(d.view.snapshotsDuringRefresh, std::vector<int>{0});
  EXPECT_TRUE(d.view.comboEnabled);
  EXPECT_TRUE(d.view.comboRedraw);
  EXPECT_EQ(d.history.count(), 4);

  d.history.undo();
  d.history.undo();
  EXPECT_EQ(d.state(), 0);
  EXPECT_EQ(d.document.documentModified, 0);
  EXPECT_EQ(d.view.undoLook, Look::Disabled);
  EXPECT_EQ(d.view.redoLook, Look::Enabled);
}

TEST(Redo, StepsForwardUntilTheNewestSnapshot) {
  Designer d;
  d.edits(3);
  d.view.forget();
  d.history.redo();
  EXPECT_EQ(d.view.refreshes, 0);
  EXPECT_EQ(d.view.undoLook, Look::Untouched);
  EXPECT_EQ(d.view.redoLook, Look::Untouched);

  d.history.undo();
  d.history.undo();
  d.history.undo();
  d.history.redo();
  EXPECT_EQ(d.state(), 1);
  EXPECT_EQ(d.document.documentModified, 1);
  EXPECT_EQ(d.view.undoLook, Look::Enabled);
  EXPECT_EQ(d.view.redoLook, Look::Enabled);
  d.history.redo();
  d.history.redo();
  EXPECT_EQ(d.state(), 3);
  EXPECT_EQ(d.view.redoLook, Look::Disabled);
  EXPECT_EQ(d.view.snapshotsDuringRefresh, (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST(Redo, AtTheNewestSnapshotOfAFullList) {
  Designer d;
  d.edits(12);
  d.view.forget();
  d.view.comboRedraw = false;
  d.history.redo();
  EXPECT_EQ(d.view.refreshes, 0);
  EXPECT_TRUE(d.view.comboRedraw);
  EXPECT_EQ(d.view.undoLook, Look::Enabled);
  EXPECT_EQ(d.view.redoLook, Look::Disabled);
}

TEST(Undo, AChangeAfterUndoDiscardsTheRedoSteps) {
  Designer d;
  d.edits(4);
  d.history.undo();
  d.history.undo();
  d.edit(7);
  EXPECT_FALSE(d.history.canRedo());
  d.history.redo();
  EXPECT_EQ(d.state(), 7);
  d.history.undo();
  EXPECT_EQ(d.state(), 2);
}

TEST(Undo, SelectionComesBackAsItWasTaken) {
  Designer d;
  d.document.objectList = {objectOf(ObjectType::Line, 1), objectOf(ObjectType::Line, 2)};
  d.document.selection = {1, 2};
  d.history.takeSnapshot();
  d.document.selection.clear();
  d.document.currentObject = 2;
  d.history.takeSnapshot();
  d.history.undo();
  EXPECT_EQ(d.document.currentObject, 0);
  EXPECT_EQ(d.document.selection, (std::vector<std::int32_t>{1, 2}));
  d.history.redo();
  EXPECT_EQ(d.document.currentObject, 2);
  EXPECT_TRUE(d.document.selection.empty());
}

TEST(Restore, ListsTheObjectsTopmostFirstAboveTheLabelPage) {
  Designer d;
  LayerEntry a = objectOf(ObjectType::Line, 1);
  LayerEntry b = objectOf(ObjectType::Line, 2);
  LayerEntry c = objectOf(ObjectType::Line, 3);
  a.name = "A";
  b.name = "B";
  c.name = "C";
  a.object.alias = "";
  b.object.alias = "b2";
  c.object.alias = "C";
  d.document.objectList = {a, b, c};
  d.history.takeSnapshot();
  d.view.comboItems = {"old"};
  EXPECT_EQ(d.history.restoreSnapshot(2), 1);
  const std::string page = "page";
  EXPECT_EQ(d.view.comboItems, (std::vector<std::string>{"C", "B(b2)", "A", page}));
  EXPECT_EQ(d.history.restoredObjects().size(), 3u);
  // The same snapshot restored again gives the same document and list.
  const LabelDocument once = d.document;
  const std::vector<LayerEntry> objects = d.history.restoredObjects();
  d.history.restoreSnapshot(2);
  EXPECT_EQ(d.document, once);
  EXPECT_EQ(d.history.restoredObjects(), objects);
  EXPECT_EQ(d.view.comboItems.size(), 4u);
  // The restore leaves the object list to its callers.
  d.document.objectList.clear();
  EXPECT_EQ(d.history.restoreSnapshot(1), 1);
  EXPECT_EQ(d.view.comboItems, std::vector<std::string>{page});
  EXPECT_TRUE(d.document.objectList.empty());
  EXPECT_EQ(d.history.restoreSnapshot(3), 0);
  EXPECT_EQ(d.history.restoreSnapshot(0), 0);
}

// The document counts as modified exactly while it differs from the state
// that was last opened, created or saved.
TEST(ModifiedFlag, ClearedOnlyOnTheSavedState) {
  {
    Designer d;  // reset after a new label
    d.edits(2);
    d.history.undo();
    d.history.undo();
    EXPECT_EQ(d.document.documentModified, 0);
  }
  {
    Designer d;  // the saved state was dropped at the capacity
    d.edits(12);
    while (d.history.canUndo()) d.history.undo();
    EXPECT_EQ(d.state(), 2);
    EXPECT_EQ(d.document.documentModified, 1);
  }
  for (const int modifiedBefore : {0, 1}) {
    Designer d;  // the clipboard was cleared
    d.edit(1);
    d.document.documentModified = modifiedBefore;
    d.history.restartHistory();
    EXPECT_EQ(d.document.documentModified, 1);
    d.document.documentModified = modifiedBefore;  // as the menu command puts it back
    d.edit(2);
    d.history.undo();
    EXPECT_EQ(d.document.documentModified, modifiedBefore) << modifiedBefore;
  }
  {
    Designer d;  // saved under another name: the history stays
    d.edits(3);
    d.history.markSaved();
    EXPECT_EQ(d.document.documentModified, 0);
    d.history.undo();
    EXPECT_EQ(d.document.documentModified, 1);
    d.history.redo();
    EXPECT_EQ(d.document.documentModified, 0);
    d.history.undo();
    d.edit(9);  // the saved state is cut off
    d.history.undo();
    d.history.redo();
    EXPECT_EQ(d.document.documentModified, 1);
  }
  {
    Designer d;  // a reset the busy flag refuses leaves the history empty
    UndoHistory::BusyScope busy(d.history);
    d.document.documentModified = 1;
    EXPECT_EQ(d.history.resetHistory(), 0);
    EXPECT_EQ(d.history.count(), 0);
    EXPECT_EQ(d.document.documentModified, 0);
  }
}

LayerEntry textObject(int number) {
  LayerEntry entry = objectOf(ObjectType::Text, number);
  entry.object.text().text = "T" + std::to_string(number);
  entry.object.text().combinedElements.clear();
  entry.object.text().multiColour = {.enabled = 0, .colours = {}, .order = 0, .range = kAllCharactersRange};
  return entry;
}

// The document as the history holds it, without the two flags it leaves to
// the commands.
LabelDocument content(LabelDocument document) {
  document.documentModified = 0;
  document.documentOpen = 0;
  return document;
}

// The same without the current object and the selection: a step that
// changed an object makes that object current (checked on its own).
LabelDocument unfocused(LabelDocument document) {
  document = content(std::move(document));
  document.currentObject = 0;
  document.selection.clear();
  return document;
}

TEST(Session, EditsUndosRedosAndCapacityChanges) {
  Designer d;
  std::vector<LabelDocument> states = {content(d.document)};
  const std::vector<std::function<void(LabelDocument&)>> edits = {
      [](LabelDocument& doc) { doc.objectList.push_back(textObject(1)); },
      [](LabelDocument& doc) { doc.objectList.push_back(objectOf(ObjectType::Rectangle, 2)); },
      [](LabelDocument& doc) { doc.objectList[0].object.points[0].x += 100.0f; },
      [](LabelDocument& doc) { doc.currentObject = 2; },
      [](LabelDocument& doc) {
        doc.currentObject = 0;
        doc.selection = {1, 2};
      },
      [](LabelDocument& doc) {
        doc.guideLines.push_back({1, 250.0f});
      },
      [](LabelDocument& doc) { doc.labelPage.width = 80.0f; },
      [](LabelDocument& doc) {
        LayerEntry picture = objectOf(ObjectType::Picture, 3);
        picture.object.picture().sourceKind = 2;
        picture.object.picture().pictureData = std::string("\x89PNG\r\n", 6);
        doc.objectList.push_back(picture);
      },
      [](LabelDocument& doc) {
        doc.selection.clear();
        doc.objectList.erase(doc.objectList.begin() + 1);
      },
      [](LabelDocument& doc) { doc.labelSettings.rows = 9; },
      [](LabelDocument& doc) { doc.designHeader.workName = "renamed"; },
      [](LabelDocument& doc) { doc.objectList[0].object.text().text = "changed"; },
  };
  for (const auto& change : edits) {
    change(d.document);
    d.history.takeSnapshot();
    states.push_back(content(d.document));
    EXPECT_EQ(d.document.documentModified, 1);
  }
  // Base state and 12 steps, of which the capacity keeps the newest 11.
  EXPECT_EQ(d.history.count(), 11);
  for (int undo = 1; undo <= 11; ++undo) {
    d.history.undo();
    const int shown = std::max(12 - undo, 2);
    EXPECT_EQ(unfocused(d.document), unfocused(states[shown])) << "undo " << undo;
    EXPECT_EQ(d.document.documentModified, 1) << "undo " << undo;
    // Steps that changed no object bring the focus back as it was taken;
    // the text change (undo 1) and the move (undo 10) make the text current.
    if (undo == 1 || undo == 10) {
      EXPECT_EQ(d.document.currentObject, 1) << "undo " << undo;
    } else if (undo > 1 && undo < 10) {
      EXPECT_EQ(content(d.document), states[shown]) << "undo " << undo;
    }
  }
  EXPECT_EQ(d.view.undoLook, Look::Disabled);
  for (int redo = 1; redo <= 3; ++redo) {
    d.history.redo();
    EXPECT_EQ(unfocused(d.document), unfocused(states[2 + redo])) << "redo " << redo;
    // The move again makes the text current; the focus steps come back as taken.
    if (redo == 1)
      EXPECT_EQ(d.document.currentObject, 1);
    else
      EXPECT_EQ(content(d.document), states[2 + redo]) << "redo " << redo;
  }
  // A new change cuts the redo steps.
  d.document.labelPage.height = 12.0f;
  d.history.takeSnapshot();
  const LabelDocument changed = content(d.document);
  EXPECT_EQ(d.history.count(), 5);
  d.history.redo();
  EXPECT_EQ(content(d.document), changed);
  d.history.undo();
  EXPECT_EQ(content(d.document), states[5]);
  d.history.redo();
  EXPECT_EQ(content(d.document), changed);

  // A lower capacity keeps the newest steps.
  d.history.setHistoryCapacity(historyCapacityFromDepth("2"));
  EXPECT_EQ(d.history.count(), 3);
  d.history.undo();
  d.history.undo();
  EXPECT_EQ(content(d.document), states[4]);
  d.history.undo();
  EXPECT_EQ(content(d.document), states[4]);
  // Depth "0": the history holds the current document alone.
  d.history.setHistoryCapacity(historyCapacityFromDepth("0"));
  EXPECT_EQ(d.history.count(), 1);
  d.history.undo();
  EXPECT_EQ(content(d.document), states[4]);
  d.document.labelPage.height = 13.0f;
  d.history.takeSnapshot();
  EXPECT_EQ(d.history.count(), 1);
  EXPECT_FALSE(d.history.canUndo());
  // Saving resets the history: the saved document is the base state.
  d.history.setHistoryCapacity(kDefaultHistoryCapacity);
  d.history.resetHistory();
  EXPECT_EQ(d.document.documentModified, 0);
  const LabelDocument saved = content(d.document);
  d.document.objectList.clear();
  d.history.takeSnapshot();
  d.history.undo();
  EXPECT_EQ(content(d.document), saved);
  EXPECT_EQ(d.document.documentModified, 0);
  EXPECT_EQ(d.pool.size(), 1);
}

TEST(Capacity, FromTheUndoDepthSetting) {
  const struct {
    const char* depth;
    std::int32_t capacity;
  } cases[] = {{"10", 11}, {"0", 1}, {"5.9", 6}, {"abc", 1}, {"", 1}, {" 3", 4}, {"-3", -2}};
  for (const auto& row : cases) EXPECT_EQ(historyCapacityFromDepth(row.depth), row.capacity) << row.depth;

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qb_undo_capacity_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const platform::ProfileFile settings(folder / "Qsystem.ini");
  std::filesystem::remove(settings.path());
  EXPECT_EQ(configuredHistoryCapacity(settings), kDefaultHistoryCapacity);
  ASSERT_TRUE(settings.writeString("Undo", "once", "25"));
  EXPECT_EQ(configuredHistoryCapacity(settings), 26);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qb::file
