#pragma once
// The last step of the two-dimensional dialogs' OK: the edited record of the
// current code put in place of the stored one, with the panel's data box,
// the redraw, one undo snapshot and the size readout; a record that equals
// the stored one changes nothing and takes no undo step.
#include "document/code2d_settings.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// True when the record differed and was stored.
bool commitCode2DEdit(editor::CanvasEditor& editor, const document::Code2DSettings& edited);

}  // namespace qb::barcode_ui
