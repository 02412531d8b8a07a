#pragma once
// The second stage of a type change: the current linear barcode takes the
// symbology chosen in 条码类型组合框 with what the page now shows and, when
// the choice came from the list (empty `data`), that type's defaults and a
// fresh box. One redraw, one undo snapshot.
#include <string>

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

void rebuildBarcodeForType(editor::CanvasEditor& editor, const std::string& data);

}  // namespace qb::barcode_ui
