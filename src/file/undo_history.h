#pragma once
// The undo history: a bounded list of whole-document snapshots in memory.
// Every change of the document ends with takeSnapshot; undo and redo move
// the position in the list and read the snapshot reached back into the
// document. There are no command objects and no differences between
// states: one step is always the complete document.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/document_views.h"
#include "document/label_document.h"
#include "document/picture_pool.h"

namespace qb::file {

class UndoHistory {
 public:
  // The views the history tells about its steps: the ones `views` gives
  // at the moment it tells them, none when it gives null.
  using ViewsSource = std::function<document::DocumentViews*()>;
  UndoHistory(document::LabelDocument& document, ViewsSource views,
              document::PicturePool& pool = document::picturePool());
  UndoHistory(document::LabelDocument& document, document::DocumentViews& views,
              document::PicturePool& pool = document::picturePool());

  // Records the document as the newest step: drops the redo steps and, at
  // the capacity, the oldest one, and marks the document modified. 0 while
  // the busy flag refuses, 1 when recorded.
  std::int32_t takeSnapshot();
  // Reads snapshot n (1-based) back into the document globals other than
  // the object list, fills restoredObjects() and tells the views the
  // restored object list.
  // 0, changing nothing, for an n the list does not hold; else 1.
  std::int32_t restoreSnapshot(std::int32_t n);
  void undo();
  void redo();
  // The most snapshots kept, the current state included (the configured
  // undo depth plus one). A list longer than a lowered capacity loses its
  // oldest snapshots, then the newest redo steps, at once. Any value below
  // 1 keeps the current state alone.
  void setHistoryCapacity(std::int32_t count);
  // Empties the history and records the document as its base state, which
  // is the state last opened, created or saved: documentModified ends 0.
  // Called after a new label, an open and a save.
  std::int32_t resetHistory();
  // The same, leaving documentModified at 1 as the snapshot sets it; the
  // base state is the saved one only when the document was unmodified.
  // Called when the clipboard is cleared.
  std::int32_t restartHistory();
  // The document as it is now was just saved without a reset of the
  // history (Save As, the save of the save prompt): documentModified := 0,
  // and stepping back onto the current snapshot later clears it again.
  void markSaved();

  // While a BusyScope lives, takeSnapshot records nothing (the refresh after
  // loading holds one while it writes controls).
  class BusyScope {
   public:
    explicit BusyScope(UndoHistory& history) : history_(history), was_(history.busy_) {
      history_.busy_ = true;
    }
    ~BusyScope() { history_.busy_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    UndoHistory& history_;
    bool was_;
  };
  bool busy() const { return busy_; }

  std::int32_t position() const { return position_; }
  std::int32_t count() const { return static_cast<std::int32_t>(snapshots_.size()); }
  std::int32_t capacity() const { return capacity_; }
  bool canUndo() const { return position_ >= 2; }
  bool canRedo() const { return position_ >= 1 && position_ < count(); }
  // Snapshot n (1-based); empty outside the list.
  const std::string& snapshot(std::int32_t n) const;
  // The objects of the last restore; undo and redo install a copy of them.
  const std::vector<document::LayerEntry>& restoredObjects() const { return restored_; }

 private:
  std::int32_t bound() const { return capacity_ < 1 ? 1 : capacity_; }
  void dropOldest();
  void dropNewest();
  void clear();
  void stepTo(std::int32_t position);
  void refreshViews();
  void settleModified();
  template <typename Tell>
  void tell(Tell&& tell);

  document::LabelDocument& document_;
  ViewsSource views_;
  document::PicturePool& pool_;
  std::vector<std::string> snapshots_;
  std::vector<document::LayerEntry> restored_;
  std::int32_t position_ = 0;
  std::int32_t capacity_ = 0;
  bool busy_ = false;
  // Position of the snapshot that equals the label as last opened, created
  // or saved; 0 when the list holds no such snapshot.
  std::int32_t savedPosition_ = 0;
};

}  // namespace qb::file
