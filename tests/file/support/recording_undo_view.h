#pragma once
// A main window stand-in for the undo history: it keeps what the history
// showed on the toolbar and in the object combo box, and counts refreshes.

#include <string>
#include <vector>

#include "file/undo_history.h"
#include "support/quiet_document_views.h"

namespace qb::file::testing {

enum class Look { Untouched, Enabled, Disabled };

class RecordingUndoView : public viewstest::QuietDocumentViews {
 public:
  void historyStepsChanged(bool canUndo, bool canRedo) override {
    undoLook = canUndo ? Look::Enabled : Look::Disabled;
    redoLook = canRedo ? Look::Enabled : Look::Disabled;
  }
  // The object list as the main window lists it: topmost first, then the
  // label page's line (here "page").
  void objectListReplaced(const std::vector<document::LayerEntry>& objects) override;
  void historyStepBegun() override { comboRedraw = false; }
  void historyStepEnded() override {
    comboEnabled = true;
    comboRedraw = true;
  }
  // A refresh writes controls, whose handlers ask for a snapshot.
  void documentRestored() override;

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
