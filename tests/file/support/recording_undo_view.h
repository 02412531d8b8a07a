#pragma once
// A main window stand-in for the undo history: it keeps what the history
// showed on the toolbar and in the object combo box, and counts refreshes.

#include <string>
#include <vector>

#include "file/undo_history.h"
#include "file/undo_view.h"

namespace qb::file::testing {

enum class Look { Untouched, Enabled, Disabled };

class RecordingUndoView : public UndoView {
 public:
  void showUndoEnabled() override { undoLook = Look::Enabled; }
  void showUndoDisabled() override { undoLook = Look::Disabled; }
  void showRedoEnabled() override { redoLook = Look::Enabled; }
  void showRedoDisabled() override { redoLook = Look::Disabled; }
  void clearObjectCombo() override { comboItems.clear(); }
  void addObjectComboItem(const std::string& text) override { comboItems.push_back(text); }
  void insertObjectComboItemFirst(const std::string& text) override {
    comboItems.insert(comboItems.begin(), text);
  }
  void enableObjectCombo() override { comboEnabled = true; }
  void setObjectComboRedraw(bool allowed) override { comboRedraw = allowed; }
  // A refresh writes controls, whose handlers ask for a snapshot.
  void refreshAfterRestore() override;

  // Forgets what was shown, so that a test sees what one call shows.
  void forget();

  UndoHistory* history = nullptr;
  Look undoLook = Look::Untouched;
  Look redoLook = Look::Untouched;
  std::vector<std::string> comboItems;
  bool comboEnabled = false;
  bool comboRedraw = true;
  int refreshes = 0;
  // What the snapshot requests made during refreshes returned.
  std::vector<int> snapshotsDuringRefresh;
};

}  // namespace qb::file::testing
