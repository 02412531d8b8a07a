#include "file/undo_history.h"

#include "document/object_names.h"
#include "file/snapshot_codec.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::file {

using namespace qb::document;

std::string labelPageComboItem() {
  const std::string rule = "----------";
  return rule + text::translated(platform::gbk("标签页面")) + rule;
}

UndoHistory::UndoHistory(LabelDocument& document, UndoView& view, PicturePool& pool)
    : document_(document), view_(view), pool_(pool) {}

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
  if (!snapshots_.empty()) {
    view_.showUndoEnabled();
    view_.showRedoDisabled();
  }
  std::string bytes = writeSnapshot(document_, pool_);
  if (savedPosition_ > position_) savedPosition_ = 0;
  snapshots_.resize(static_cast<std::size_t>(position_));
  snapshots_.push_back(std::move(bytes));
  position_ = count();
  return 1;
}

std::int32_t UndoHistory::restoreSnapshot(std::int32_t n) {
  if (n < 1 || n > count()) return 0;
  readSnapshot(snapshots_[static_cast<std::size_t>(n - 1)], document_, restored_, pool_);
  view_.clearObjectCombo();
  view_.addObjectComboItem(labelPageComboItem());
  view_.enableObjectCombo();
  // The object drawn on top stands first.
  for (const LayerEntry& entry : restored_) view_.insertObjectComboItemFirst(objectDisplayName(entry));
  return 1;
}

// The document is unmodified exactly when it shows the state last opened,
// created or saved.
void UndoHistory::settleModified() { document_.documentModified = position_ == savedPosition_ ? 0 : 1; }

void UndoHistory::stepTo(std::int32_t position) {
  position_ = position;
  view_.setObjectComboRedraw(false);
  restoreSnapshot(position_);
  document_.objectList = restored_;
  document_.documentOpen = 1;
  settleModified();
}

// The control writes of the refresh record no step.
void UndoHistory::refreshViews() {
  {
    BusyScope refreshing(*this);
    view_.refreshAfterRestore();
  }
  view_.enableObjectCombo();
  view_.setObjectComboRedraw(true);
}

void UndoHistory::undo() {
  if (position_ == 0) return;
  if (position_ < 2) {
    view_.enableObjectCombo();
    view_.setObjectComboRedraw(true);
    return;
  }
  stepTo(position_ - 1);
  view_.showUndoEnabled();
  view_.showRedoEnabled();
  refreshViews();
  if (position_ == 1) {
    view_.showUndoDisabled();
    view_.showRedoEnabled();
  }
}

void UndoHistory::redo() {
  if (position_ == 0) return;
  if (position_ >= bound()) {
    view_.setObjectComboRedraw(true);
    view_.showUndoEnabled();
    view_.showRedoDisabled();
    return;
  }
  if (position_ + 1 > count()) return;
  stepTo(position_ + 1);
  view_.showUndoEnabled();
  if (position_ < count()) {
    view_.showRedoEnabled();
  } else {
    view_.showRedoDisabled();
  }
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
