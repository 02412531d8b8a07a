#include "barcode_ui/code_2d/code_2d_dialog_commit.h"

#include "barcode_ui/code_2d/code_2d_current.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"

namespace qb::barcode_ui {

bool commitCode2DEdit(editor::CanvasEditor& editor, const document::Code2DSettings& edited) {
  document::LabelObject* code = currentCode(editor);
  if (!code || code->code2d() == edited) return false;
  code->code2d() = edited;
  {
    // The data box has no change handler of its own; the guard keeps the
    // text-changed event from the panel's routes all the same.
    platform::SuppressControlEvents guard;
    editor.controls().setText(editor::panel::二维_条码数字编辑框, editor::fromGbk(edited.data));
  }
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
  editor.documentViews().sizeChanged();
  return true;
}

}  // namespace qb::barcode_ui
