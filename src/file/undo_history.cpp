#include "file/undo_history.h"

#include <algorithm>
#include <utility>

#include "file/snapshot_codec.h"

namespace qb::file {

using namespace qb::document;

UndoHistory::UndoHistory(LabelDocument& document, ViewsSource views, PicturePool& pool)
    : document_(document), views_(std::move(views)), pool_(pool) {}

UndoHistory::UndoHistory(LabelDocument& document, DocumentViews& views, PicturePool& pool)
    : UndoHistory(
          document, [&views] { return &views; }, pool) {}

template <typename Tell>
void UndoHistory::tell(Tell&& tell) {
  if (DocumentViews* views = views_ ? views_() : nullptr) tell(*views);
}

const std::string& UndoHistory::snapshot(std::int32_t n) const {
  static const std::string none;
  return n >= 1 && n <= count() ? snapshots_[static_cast<std::size_t>(n - 1)] : none;
}

void UndoHistory::dropOldest() {
  snapshots_.erase(snapshots_.begin());
  if (position_ > 0) --position_;
  if (savedPosition_ > 0) --savedPosition_;
}

void UndoHistory::dropNewest() {
  if (savedPosition_ == count()) savedPosition_ = 0;
  snapshots_.pop_back();
}

void UndoHistory::clear() {
  snapshots_.clear();
  position_ = 0;
  savedPosition_ = 0;
}

std::int32_t UndoHistory::takeSnapshot() {
  if (busy_) return 0;
  // A list at its bound without redo steps makes room at its old end; with
  // redo steps, cutting them below makes the room.
  while (!snapshots_.empty() && count() >= bound() && position_ == count()) dropOldest();
  document_.documentModified = 1;
  const bool stepBefore = !snapshots_.empty();
  std::string bytes = writeSnapshot(document_, pool_);
  if (savedPosition_ > position_) savedPosition_ = 0;
  snapshots_.resize(static_cast<std::size_t>(position_));
  snapshots_.push_back(std::move(bytes));
  position_ = count();
  // Told once the step is in the list, so that what the views ask of the
  // history (canUndo) is already true.
  if (stepBefore) {
    tell([](DocumentViews& views) { views.historyStepsChanged(true, false); });
  }
  return 1;
}

std::int32_t UndoHistory::restoreSnapshot(std::int32_t n) {
  if (n < 1 || n > count()) return 0;
  readSnapshot(snapshots_[static_cast<std::size_t>(n - 1)], document_, restored_, pool_);
  tell([this](DocumentViews& views) { views.objectListReplaced(restored_); });
  return 1;
}

// The document is unmodified exactly when it shows the state last opened,
// created or saved.
void UndoHistory::settleModified() { document_.documentModified = position_ == savedPosition_ ? 0 : 1; }

namespace {

// After a step back or forth the current object is the one the step
// changed: the current one when it changed, else the first that did (one
// that came back, or the one below a removed one). A step that changed no
// object, or only removed objects, leaves nothing current it cannot name.
void focusChangedObject(LabelDocument& document, const std::vector<LayerEntry>& before) {
  const std::vector<LayerEntry>& after = document.objectList;
  const auto changed = [&](std::size_t i) {
    return i >= before.size() || i >= after.size() || before[i] != after[i];
  };
  const std::int32_t current = document.currentObject;
  if (current >= 1 && current <= std::int32_t(after.size()) && changed(std::size_t(current - 1))) return;
  // A multi-selection stays when the step changed one of its members (a move of them all).
  std::erase_if(document.selection, [&](std::int32_t i) { return i < 1 || i > std::int32_t(after.size()); });
  if (current == 0 && std::any_of(document.selection.begin(), document.selection.end(),
                                  [&](std::int32_t i) { return changed(std::size_t(i - 1)); }))
    return;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (!changed(i)) continue;
    document.currentObject = std::int32_t(i + 1);
    document.selection.clear();
    return;
  }
  if (current > std::int32_t(after.size())) document.currentObject = 0;
}

// A 2D code whose text is not shown is held without its text settings; the
// grey font boxes of the panel still show them. The restored code keeps the
// ones the same object holds in memory, which nothing changes while the text
// is not shown.
void keepUnheldCodeText(std::vector<LayerEntry>& restored, const std::vector<LayerEntry>& held) {
  for (LayerEntry& entry : restored) {
    // Only a 2D code holds the record: another kind is not given one.
    if (entry.object.objectType() != ObjectType::Code2D) continue;
    Code2DTextSettings& text = entry.object.code2d().textSettings;
    if (text.show != 0) continue;
    const auto same = std::find_if(held.begin(), held.end(), [&](const LayerEntry& h) {
      return h.name == entry.name && h.object.objectType() == ObjectType::Code2D &&
             h.object.code2d().textSettings.show == 0;
    });
    if (same != held.end()) text = same->object.code2d().textSettings;
  }
}

}  // namespace

void UndoHistory::stepTo(std::int32_t position) {
  // The objects of the step left, read back as the ones of the step taken
  // are: the objects held in memory carry caches a snapshot leaves out.
  std::vector<LayerEntry> before;
  if (position_ >= 1 && position_ <= count()) {
    LabelDocument left;
    readSnapshot(snapshots_[static_cast<std::size_t>(position_ - 1)], left, before, pool_);
  }
  position_ = position;
  tell([](DocumentViews& views) { views.historyStepBegun(); });
  restoreSnapshot(position_);
  keepUnheldCodeText(restored_, document_.objectList);
  document_.objectList = restored_;
  focusChangedObject(document_, before);
  document_.documentOpen = 1;
  settleModified();
}

// The control writes of the refresh record no step.
void UndoHistory::refreshViews() {
  {
    BusyScope refreshing(*this);
    tell([](DocumentViews& views) { views.documentRestored(); });
  }
  tell([](DocumentViews& views) { views.historyStepEnded(); });
}

void UndoHistory::undo() {
  if (position_ == 0) return;
  if (position_ < 2) {
    tell([](DocumentViews& views) { views.historyStepEnded(); });
    return;
  }
  stepTo(position_ - 1);
  tell([](DocumentViews& views) { views.historyStepsChanged(true, true); });
  refreshViews();
  if (position_ == 1) tell([](DocumentViews& views) { views.historyStepsChanged(false, true); });
}

void UndoHistory::redo() {
  if (position_ == 0) return;
  if (position_ >= bound()) {
    tell([](DocumentViews& views) {
      views.historyStepEnded();
      views.historyStepsChanged(true, false);
    });
    return;
  }
  if (position_ + 1 > count()) return;
  stepTo(position_ + 1);
  tell([this](DocumentViews& views) { views.historyStepsChanged(true, position_ < count()); });
  refreshViews();
}

void UndoHistory::setHistoryCapacity(std::int32_t count) {
  capacity_ = count;
  // Undo steps go first; redo steps only when no undo step is left.
  while (this->count() > bound() && position_ > 1) dropOldest();
  while (this->count() > bound()) dropNewest();
}

std::int32_t UndoHistory::resetHistory() {
  clear();
  const std::int32_t recorded = takeSnapshot();
  document_.documentModified = 0;
  savedPosition_ = position_;
  return recorded;
}

std::int32_t UndoHistory::restartHistory() {
  const bool unmodified = document_.documentModified == 0;
  clear();
  const std::int32_t recorded = takeSnapshot();
  if (unmodified) savedPosition_ = position_;
  return recorded;
}

void UndoHistory::markSaved() {
  savedPosition_ = position_;
  document_.documentModified = 0;
}

}  // namespace qb::file
