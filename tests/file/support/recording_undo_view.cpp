#include "support/recording_undo_view.h"

namespace qb::file::testing {

void RecordingUndoView::refreshAfterRestore() {
  ++refreshes;
  if (history) snapshotsDuringRefresh.push_back(history->takeSnapshot());
}

void RecordingUndoView::forget() {
  undoLook = Look::Untouched;
  redoLook = Look::Untouched;
  comboEnabled = false;
  comboRedraw = true;
  refreshes = 0;
  snapshotsDuringRefresh.clear();
}

}  // namespace qb::file::testing
