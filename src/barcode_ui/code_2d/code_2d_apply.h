#pragma once
// applyCode2DChange: the one road by which the code panel changes an existing
// two-dimensional code. A call carries one value (when several are given,
// only the first in the fixed precedence order applies); an unchanged value
// ends the call with nothing recorded, a changed one is stored with the box
// kept consistent, then the canvas is redrawn, one undo snapshot taken and
// the size readout refreshed. Encoding is left to the redraw.
#include "editor/panel/code_2d_change_record.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The record lives beside the page's binding tables, whose rows store into it.
using editor::Code2DChange;

// The current object by its 1-based index; nothing while control events are
// suppressed or for an index outside the list.
void applyCode2DChange(editor::CanvasEditor& editor, int index, const Code2DChange& change);

}  // namespace qb::barcode_ui
