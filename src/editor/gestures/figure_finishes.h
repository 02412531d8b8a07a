#pragma once
// The end of an open polygon or curve, whose points the presses and
// releases of the drawing gesture collected in the tool defaults (pixels):
// the closing edge, the points in the units the object factory takes, the
// new object, and the gesture back in pointer mode. The caller takes the
// undo snapshot.
#include "editor/gestures/gesture_context.h"

namespace qb::editor {

// A polygon needs this many vertices, a curve this many points.
inline constexpr size_t kPolygonVertices = 3;
inline constexpr size_t kCurvePoints = 2;

// From a right release: true when the polygon was made (3 vertices or more).
bool finishPolygon(GestureContext& context, int keyState);
// From a double click at (x, y) pixels: the vertex of a double click whose
// two clicks fell apart is dropped (unless the close snap held).
bool finishPolygonByDoubleClick(GestureContext& context, int x, int y, int keyState);
// From a right release: the release point ends the curve.
bool finishCurveByRightRelease(GestureContext& context, int x, int y, int keyState);
// From a double click: a last point apart from (x, y) in both directions is dropped.
bool finishCurveByDoubleClick(GestureContext& context, int x, int y, int keyState);

}  // namespace qb::editor
