#pragma once
// 校对条码的正确性: every EAN, UPC and ITF-14 barcode of the label is checked
// for its check digit, and the user is offered each correction in turn.

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// verifyBarcodesCommand: the corrections made are redrawn and recorded once;
// a label with nothing to correct says so.
void verifyBarcodesCommand(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
