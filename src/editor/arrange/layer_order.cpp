// The drawing order: the current object or the selection moved one place
// up or down the object list, or to its top or bottom. Whole entries move;
// the current object and every selection entry keep naming the same
// objects, and combined data is bound to them again by name.
#include <algorithm>

#include "data/combined_data.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/align_geometry.h"

namespace qb::editor {
namespace {

// Moves the entry at `from` to `to` (both from 1), the entries between
// closing up.
void moveEntry(std::vector<document::LayerEntry>& list, int from, int to) {
  document::LayerEntry entry = std::move(list[size_t(from - 1)]);
  list.erase(list.begin() + (from - 1));
  list.insert(list.begin() + (to - 1), std::move(entry));
}

// Where the object that stood at `original` stands after the entries
// `moves` (from, to) were made, in order.
int followed(int original, const std::vector<std::pair<int, int>>& moves) {
  int at = original;
  for (const auto& [from, to] : moves) {
    if (at == from)
      at = to;
    else if (from < at && at <= to)
      --at;
    else if (to <= at && at < from)
      ++at;
  }
  return at;
}

}  // namespace

void CanvasEditor::afterOrderChange() {
  data::rebindCombinedReferences(document_);
  documentViews_->documentChanged();
  documentViews_->objectListChanged();
}

int CanvasEditor::moveOneStep(bool forward) {
  std::vector<document::LayerEntry>& list = document_.objectList;
  const int n = int(list.size());
  if (document_.currentObject != 0) {
    const int k = document_.currentObject;
    document::LayerEntry* e = objectAt(k);
    if (!e || editedInPlace(*e) || e->locked == 1) return 0;
    if (forward ? k == n : k == 1) return 0;
    const int other = forward ? k + 1 : k - 1;
    std::swap(list[size_t(k - 1)], list[size_t(other - 1)]);
    document_.currentObject = other;
    afterOrderChange();
    return 1;
  }
  std::vector<std::int32_t>& selection = document_.selection;
  if (selection.empty() || !selectionValid(document_) || selectionHasLocked(document_)) return 0;
  std::sort(selection.begin(), selection.end(), std::greater<>());
  const int count = int(selection.size());
  if (forward ? selection.back() + count - 1 == n : selection.front() == count) return 0;
  // From the end the members move towards: a run of members at that end
  // stays, every other member changes places with its neighbour.
  std::vector<std::int32_t> walk = selection;
  if (!forward) std::reverse(walk.begin(), walk.end());
  const int end = forward ? n : 1;
  const int step = forward ? 1 : -1;
  std::vector<std::int32_t> recorded;
  bool previousStayed = false;
  int previous = 0;
  for (std::int32_t m : walk) {
    const bool stays = m == end || (previousStayed && previous == m + step);
    if (stays) {
      recorded.push_back(m);
    } else {
      std::swap(list[size_t(m - 1)], list[size_t(m + step - 1)]);
      recorded.push_back(m + step);
    }
    previousStayed = stays;
    previous = m;
  }
  std::sort(recorded.begin(), recorded.end(), std::greater<>());
  selection = recorded;
  afterOrderChange();
  return 1;
}

int CanvasEditor::bringForward() { return moveOneStep(true); }
int CanvasEditor::sendBackward() { return moveOneStep(false); }

int CanvasEditor::bringToFront() {
  std::vector<document::LayerEntry>& list = document_.objectList;
  const int n = int(list.size());
  if (document_.currentObject != 0) {
    document::LayerEntry* e = objectAt(document_.currentObject);
    if (!e || e->locked == 1 || document_.currentObject == n) return 0;
    moveEntry(list, document_.currentObject, n);
    document_.currentObject = n;
    afterOrderChange();
    return 1;
  }
  std::vector<std::int32_t>& selection = document_.selection;
  if (selection.empty() || !selectionValid(document_) || selectionHasLocked(document_)) return 0;
  // The first member ends on top, the others below it in selection order.
  std::vector<std::pair<int, int>> moves;
  std::vector<std::int32_t> placed;
  for (int k = 0; k < int(selection.size()); ++k) {
    const int from = followed(selection[size_t(k)], moves), to = n - k;
    moveEntry(list, from, to);
    moves.emplace_back(from, to);
    placed.push_back(to);
  }
  selection = placed;
  afterOrderChange();
  return 1;
}

int CanvasEditor::sendToBack() {
  std::vector<document::LayerEntry>& list = document_.objectList;
  if (document_.currentObject != 0) {
    document::LayerEntry* e = objectAt(document_.currentObject);
    if (!e || e->locked == 1 || document_.currentObject == 1) return 0;
    moveEntry(list, document_.currentObject, 1);
    document_.currentObject = 1;
    afterOrderChange();
    return 1;
  }
  std::vector<std::int32_t>& selection = document_.selection;
  if (selection.empty() || !selectionValid(document_) || selectionHasLocked(document_)) return 0;
  // The last member ends at the bottom, the first highest in the block.
  const int count = int(selection.size());
  std::vector<std::pair<int, int>> moves;
  for (int i = 1; i <= count; ++i) {
    const int from = followed(selection[size_t(count - i)], moves);
    moveEntry(list, from, i);
    moves.emplace_back(from, i);
  }
  for (int j = 1; j <= count; ++j) selection[size_t(j - 1)] = count - j + 1;
  afterOrderChange();
  return 1;
}

}  // namespace qb::editor
