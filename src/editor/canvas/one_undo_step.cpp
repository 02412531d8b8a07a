#include "editor/canvas/one_undo_step.h"

#include "editor/canvas/canvas_editor.h"

namespace qb::editor {

OneUndoStep::OneUndoStep(CanvasEditor& editor) : editor_(editor), before_(editor.document().objectList) {
  if (!editor_.attached()) return;
  controls_ = &editor_.controls();
  views_ = &editor_.views();
  textEditor_ = editor_.textEditor();
  held_ = std::make_unique<HeldSnapshots>(*views_);
  editor_.attach(controls_, held_.get(), textEditor_);
}

OneUndoStep::~OneUndoStep() {
  if (!held_) return;
  editor_.attach(controls_, views_, textEditor_);
  if (editor_.document().objectList != before_) views_->takeSnapshot();
}

}  // namespace qb::editor
