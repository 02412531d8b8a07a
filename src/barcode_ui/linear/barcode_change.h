#pragma once
// The one road by which the linear barcode page changes the current barcode:
// a change names the properties it sets (a caller names one); the barcode is
// changed on a working copy, refitted where the property calls for it, and
// only when the value differs from the stored one written back, encoded
// again, redrawn, recorded for undo and its size shown.
#include "editor/panel/barcode_change_record.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The record lives beside the page's binding table, whose rows store into it.
using editor::BarcodeChange;

void applyBarcodeChange(editor::CanvasEditor& editor, const BarcodeChange& change);

}  // namespace qb::barcode_ui
