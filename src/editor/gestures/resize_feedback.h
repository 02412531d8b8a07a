#pragma once
// Resizing the current object by one of its eight handles: every mouse
// move rebuilds the outline from the object's stored box and the mouse,
// never closer than a minimum extent to the opposite side, and replaces the
// inverted outline drawn last. Polygons and curves are outlined by their
// points scaled about the box's fixed corner.
#include "editor/gestures/gesture_context.h"

namespace qb::editor {

// Canvas units: the least extent an edge handle leaves, and the box a
// corner dragged across the opposite one shows.
inline constexpr float kMinimumExtent = 63;

// sx = |ax - x| / w and sy = |ay - y| / h, each rounded to 2 decimals; a
// zero width or height gives the factor 1 on that axis.
void computeScaleFactors(float x, float y, float ax, float ay, float w, float h, float& sx, float& sy);

// At every mouse move of a resize drag: `handle` 1 to 8, x and y pixels.
void drawResizeFeedback(GestureContext& context, int handle, int x, int y, int keyState);

}  // namespace qb::editor
