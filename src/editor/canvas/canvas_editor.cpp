/*
 * Ties the editor to one design's document and stores the borrowed window pointers, which are null
 * until attach runs, so operations that use them need it first.
 */
#include "editor/canvas/canvas_editor.h"

#include "editor/canvas/editor_views.h"

namespace qb::editor {

CanvasEditor::CanvasEditor(render::DesignContext& design) : design_(design), document_(design.document()) {}

CanvasEditor::~CanvasEditor() = default;

void CanvasEditor::attach(PanelControls* controls, EditorViews* views, document::DocumentViews* documentViews,
                          InPlaceEditor* textEditor) {
  controls_ = controls;
  views_ = views;
  documentViews_ = documentViews;
  textEditor_ = textEditor;
}

}  // namespace qb::editor
