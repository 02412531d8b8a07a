#pragma once
// A window's OK may run several operations that each record an undo step of
// their own (a type change and a data commit, a refresh after the affixes).
// While a OneUndoStep lives, those requests are held back; when it ends, one
// step is recorded when the object list differs from what it was at the
// start, and none when the OK changed nothing. Redraws and readouts pass
// through as they are asked for.
#include <memory>
#include <vector>

#include "document/label_document.h"

namespace qb::document {
class DocumentViews;
}

namespace qb::editor {

class CanvasEditor;
class EditorViews;
class InPlaceEditor;
class PanelControls;

class OneUndoStep {
 public:
  explicit OneUndoStep(CanvasEditor& editor);
  ~OneUndoStep();
  OneUndoStep(const OneUndoStep&) = delete;
  OneUndoStep& operator=(const OneUndoStep&) = delete;

 private:
  // Passes every notification to the installed document views except the
  // completed edit.
  class HeldEdits;

  CanvasEditor& editor_;
  PanelControls* controls_ = nullptr;
  EditorViews* views_ = nullptr;
  document::DocumentViews* documentViews_ = nullptr;
  InPlaceEditor* textEditor_ = nullptr;
  std::vector<document::LayerEntry> before_;
  std::unique_ptr<HeldEdits> held_;
};

}  // namespace qb::editor
