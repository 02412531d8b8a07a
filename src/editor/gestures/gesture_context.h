#pragma once
// What the feedback and the move and resize operations of a gesture work
// on: the document, the gesture state and the windows (the selection's
// context), the canvas editor holding the drag box and the outlines, and
// the tool defaults the drawing feedback takes its style from.
#include "editor/canvas/canvas_editor.h"
#include "editor/selection/selection_views.h"
#include "editor/tools/tool_defaults.h"

namespace qb::editor {

struct GestureContext {
  SelectionContext selection;
  CanvasEditor& editor;
  ToolDefaults& defaults;

  document::LabelDocument& document() { return selection.document; }
  render::EditingState& editing() { return selection.editing; }
  SelectionViews& views() { return selection.views; }
  document::DocumentViews& documentViews() { return selection.documentViews; }
};

// The drag box of the editor as one value, and back.
DragBox dragBoxOf(const CanvasEditor& editor);
void setDragBox(CanvasEditor& editor, const DragBox& box);

// A pixel position in canvas units (each coordinate truncated first).
FloatPoint pixelToCanvas(FloatPoint pixels);

}  // namespace qb::editor
