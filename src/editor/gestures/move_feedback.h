#pragma once
// Moving objects with the mouse: the press records where each moving
// object's corners or points lie relative to it, and every mouse move
// replaces the inverted outlines by the objects' outlines at the mouse
// travel. Nothing of the document changes until the release applies the
// outlines drawn last.
#include "editor/gestures/gesture_context.h"

namespace qb::editor {

// The Shift rule of a move decides by this many pixels of travel.
inline constexpr float kShiftMoveSlack = 5;

// The canvas box of an object: a two-dimensional code with its text shown
// by its outer box, every other object by its two corner points.
DragBox objectCanvasBox(const document::LabelObject& object, const ViewTransform& view);
bool outlinedByOuterBox(const document::LabelObject& object);

// At the press of a move (pixels): refuses a locked current object or
// member by clearing moveActive; otherwise fills the start list.
void beginMoveOrResize(GestureContext& context, int x, int y);
// At every mouse move of a move drag (pixels).
void drawMoveFeedback(GestureContext& context, int x, int y, int keyState);

}  // namespace qb::editor
