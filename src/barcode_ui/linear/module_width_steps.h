#pragma once
// The narrow module width of the linear page by its spinner and its Enter
// key: whole mils, or whole printer dots with the pixel driver, then the
// ratio list rebuilt for the new width (the EAN/UPC page has none).

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// stepBarcodeModuleWidth: direction −1 a step down, any other value up.
void stepBarcodeModuleWidth(editor::CanvasEditor& editor, int direction);
// Enter in 条码窄单元值.
void moduleWidthEntered(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
