#pragma once
// What the align, distribute and same-size tools share: an object's extent
// (its corners as stored, or the outer box of a two-dimensional code whose
// text is shown), the extent of a multi-selection, and the moves that keep
// a polygon's vertices and a curve's control points with their corners.
#include <optional>
#include <vector>

#include "document/label_document.h"
#include "editor/geometry/canvas_coordinates.h"

namespace qb::editor {

// Left, top, right and bottom in 0.01 mm of the label page. For a line
// these are its stored ends, not reordered.
struct Extent {
  double left = 0, top = 0, right = 0, bottom = 0;
};

enum class Axis { X, Y };

// The canvas origin plus the view's scroll offset, in millimetres: the
// outer box of a captioned code is kept in canvas units shifted by it.
struct OuterBoxOrigin {
  double x = 0, y = 0;
};

// A two-dimensional code whose human-readable text is shown (and whose
// outer box the canvas has measured).
bool showsCodeText(const document::LabelObject& object);

// The object's extent; the outer box for a captioned code.
Extent objectExtent(const document::LabelObject& object, const OuterBoxOrigin& origin);
// The smallest first-corner values and the largest second-corner values
// over the selection; nothing for an empty selection or a stale index.
std::optional<Extent> selectionExtent(const document::LabelDocument& doc, const OuterBoxOrigin& origin);

// Moves object `index` (from 1) by `d` along one axis: a polygon's vertices
// and a curve's control points move with the corners.
void moveObjectBy(document::LabelDocument& doc, int index, Axis axis, double d);
// Both axes at once.
void moveObjectBy(document::LabelDocument& doc, int index, double dx, double dy);

// Every index of the selection names an object.
bool selectionValid(const document::LabelDocument& doc);
// Any object of the selection is locked.
bool selectionHasLocked(const document::LabelDocument& doc);
// The object `index` (from 1), or null.
document::LayerEntry* layerAt(document::LabelDocument& doc, int index);

}  // namespace qb::editor
