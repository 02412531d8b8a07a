#pragma once
// Rubber-band selection: a dotted rectangle drawn in the inverting mode
// straight onto the visible canvas from the press point to the mouse, and
// at the release every unlocked object whose two corner points lie inside
// it is selected, the topmost first.
#include "editor/selection/selection_views.h"

namespace qb::editor {

// The band on the canvas now and the gesture's drag box.
struct RubberBand {
  DragBox dragBox;                  // canvas units: press point, then mouse point
  FloatPoint drawnStart, drawnEnd;  // (0, 0) both: none drawn
};

// Replaces the drawn band by the one from `start` to `current` (pixels).
void drawRubberBand(SelectionContext& context, RubberBand& band, FloatPoint start, FloatPoint current);
// Takes the drawn band off the canvas; nothing when none is drawn.
void eraseRubberBand(SelectionContext& context, RubberBand& band);
// Erases the band and selects what it encloses: 1 when exactly one object
// (then the current object), otherwise the number selected.
int selectInRubberBand(SelectionContext& context, RubberBand& band);

}  // namespace qb::editor
