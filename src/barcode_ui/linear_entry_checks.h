#pragma once
// The data box of the linear page: Enter commits its text to the current
// barcode after the symbology's checks (lengths, start and stop characters,
// character set), then offers to correct a wrong EAN, UPC or ITF-14 check
// digit. The print-time input length of a fixed-length symbology.
#include <string>

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

// commitBarcodeData: only Enter (13) with an object current does anything.
void commitBarcodeData(editor::CanvasEditor& editor, int key);
// offerCheckDigitFix: true when it asked (and then it has redrawn and taken
// the snapshot itself).
bool offerCheckDigitFix(editor::CanvasEditor& editor, int objectIndex);
// showFixedDataLength: 条码_限制长度文字框 shows the fixed length (disabled)
// or "0" (enabled) for the symbology selected in 条码类型组合框.
void showFixedDataLength(editor::PanelControls& controls);

// The GBK piece of a message in the UI language.
std::string messagePiece(const char* utf8);

}  // namespace qb::barcode_ui
