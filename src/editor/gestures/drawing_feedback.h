#pragma once
// The feedback of the drawing tools that draw their object as it will
// look: the work canvas is restored from the clean backing canvas (wholly,
// or around the previous box), the shape is drawn on it in the tool's style
// and the whole work canvas is shown. Each call leaves the gesture's
// corners in the editor's drag box for the object factory.
#include "editor/gestures/gesture_context.h"

namespace qb::editor {

// Restore margin around the previous box, canvas units.
inline constexpr float kRestoreMargin = 344;
// The Shift rules decide by differences of more than this (canvas units).
inline constexpr float kShiftSlack = 5;

// Shift on a line: horizontal unless more than kShiftSlack taller than wide.
void applyAxisLock(DragBox& box);
// Shift on a box or frame: the second corner moves to make it square.
void applySquareRule(DragBox& box);

void drawLineFeedback(GestureContext& context, FloatPoint start, FloatPoint current, int keyState);
void drawCurveFeedback(GestureContext& context, FloatPoint start, FloatPoint current, int keyState);
void drawRectangleFeedback(GestureContext& context, FloatPoint start, FloatPoint current, int keyState);
void drawFilledRectangleFeedback(GestureContext& context, FloatPoint start, FloatPoint current, int keyState);
void drawEllipseFeedback(GestureContext& context, FloatPoint start, FloatPoint current, int keyState);
void drawDiamondFeedback(GestureContext& context, FloatPoint start, FloatPoint current, int keyState);
// A fixed polygon edge between two points (pixels), left on the work
// canvas until the next full redraw.
void drawRubberSegment(GestureContext& context, FloatPoint from, FloatPoint to, int keyState);

// The feedback of `tool` (an ObjectType) for the mouse move of a drawing
// gesture; nothing for a tool without one.
void drawToolFeedback(GestureContext& context, int tool, FloatPoint start, FloatPoint current, int keyState);

}  // namespace qb::editor
