#pragma once
// The end of a move or resize drag: the outlines the feedback drew last,
// not the release position, become the objects' new geometry in document
// units; after a resize the objects whose content depends on their size
// follow (bar height and natural length, module size, font size, line
// breaks). With a copy-drop the dragged objects stay and copies are made
// at the outlines instead.
#include "editor/gestures/gesture_context.h"

namespace qb::editor {

void applyMoveOrResize(GestureContext& context);
// The release after a resize; the same as applyMoveOrResize.
void applyResize(GestureContext& context);

// The outline's box in document units, ordered (a line as its two ends,
// the upper end first); for a two-dimensional code outlined with its text,
// the code's own corners moved with the outline. Nothing when a coordinate
// is not finite.
std::optional<DragBox> dragBoxToDocument(GestureContext& context, const FeedbackShape& shape,
                                         const document::LabelObject& object);

}  // namespace qb::editor
