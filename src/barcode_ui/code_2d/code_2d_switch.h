#pragma once
// The two-dimensional page's symbology switch: the code chosen in
// 二维_条码类型组合框 shapes the page for that symbology (sample data, option
// page, encodings, size lists) and rebuilds the current code object from the
// page, in one undo step.

#include "barcode/symbology.h"

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// changeCode2DSymbology: the item selected in 二维_条码类型组合框. Choosing
// the symbology the current code already has changes nothing; with no
// current object only the page is shaped.
void changeCode2DSymbology(editor::CanvasEditor& editor);

// The page shaped for the code 二维_条码类型组合框 shows, as a choice in the
// list shapes it (sample data, option page, encodings, size lists), with no
// object changed: the page a new code is drawn from.
void shapeCode2DPage(editor::CanvasEditor& editor);

// A symbology code the two-dimensional page offers (100 to 111 as listed).
bool isCode2DSymbology(barcode::Symbology code);

}  // namespace qb::barcode_ui
