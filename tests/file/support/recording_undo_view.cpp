/*
 * Records what the undo history shows, and on each refresh asks the attached history for a
 * snapshot and keeps the answer.
 */
#include "support/recording_undo_view.h"

#include "document/object_names.h"

namespace qb::file::testing {

void RecordingUndoView::objectListReplaced(const std::vector<document::LayerEntry>& objects) {
  comboItems.clear();
  for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry)
    comboItems.push_back(document::objectDisplayName(*entry));
  comboItems.push_back("page");
}

void RecordingUndoView::documentRestored() {
  ++refreshes;
  // With no history attached, the refresh is counted but no snapshot is requested.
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
