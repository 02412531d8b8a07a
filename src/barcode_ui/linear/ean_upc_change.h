#pragma once
// The EAN/UPC group of the linear page: a standard magnification step sets
// the symbol's whole geometry at once; the module width, the guard-bar
// height and the quiet-zone, truncation and add-on switches change one
// option. The barcode is then encoded again, redrawn and recorded for undo.
#include "editor/panel/ean_upc_change_record.h"

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

// The record lives beside the group's binding table, whose rows store into it.
using editor::EanUpcChange;

void applyEanUpcChange(editor::CanvasEditor& editor, const EanUpcChange& change);

// moduleWidthForMagnification: the narrow module width in mils of a step;
// for 0 (custom) the number in 条码窄单元值.
float moduleWidthForMagnification(const editor::PanelControls& controls, int step);

}  // namespace qb::barcode_ui
