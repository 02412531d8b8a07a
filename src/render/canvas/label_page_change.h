#pragma once
// A change of the label page from its property group: size, shape (with the
// rounded corner's size), background colour, texture and texture colour.
// Each given value that differs is stored; the document's views are then
// told that the label changed and that the edit is complete, and the
// keyboard goes back to the canvas.

#include <optional>

#include "document/document_views.h"
#include "document/label_document.h"
#include "render/canvas/canvas_view.h"

namespace qb::render {

struct LabelPageChange {
  std::optional<float> width, height;  // mm
  std::optional<int> shape;            // 0 rectangle, 1 ellipse, 2 rounded rectangle, 3 diamond
  float cornerSize = 0.0f;             // mm, the corner box's number, for shape 2
  std::optional<int> backgroundColour, texture, textureColour;
};

// True when the page changed. Nothing happens without an open label or
// while the panel is being filled (`controlEventsSuppressed`); a given value equal to the current one
// ends the change there (the rounded shape is always applied, so that a new
// corner size takes effect; a texture colour counts as changed when the
// texture was given with it).
bool applyLabelPageChange(document::LabelDocument& document, CanvasView& view, const LabelPageChange& change,
                          document::DocumentViews& views, bool controlEventsSuppressed);

}  // namespace qb::render
