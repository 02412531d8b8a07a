#pragma once
// The arrow keys move what is selected by a fixed step: the selected guide
// line, or else the current object, or else every member of the
// multi-selection. Shift makes the step five times larger.
#include "editor/selection/selection_views.h"

namespace qb::editor {

inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

// The step in whole 0.01 mm for a nudge step and key state.
int nudgeStepFor(float nudgeStep, int keyState);

enum class NudgeResult {
  Refused,       // nothing moved
  MovedObjects,  // objects moved (even by a step of 0): one undo step
  MovedGuide,    // the selected guide moved: the label changed too
  GuideIgnored,  // a guide was selected and the key runs along it
};

// Moves by `key` (37 to 40) and the step (0.01 mm, [Move_mm] Default),
// redraws; guides also refresh the readout.
NudgeResult nudgeSelection(SelectionContext& context, int key, int keyState, float nudgeStep);

}  // namespace qb::editor
