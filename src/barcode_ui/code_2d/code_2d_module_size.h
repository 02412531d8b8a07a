#pragma once
// The module-size box of the code page (二维条码窄单元值): its spinner steps
// whole mils, or whole printer dots with the pixel driver, and Enter takes
// the typed size snapped to the dots; both hand the size to the code.

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// stepCode2DModuleSize: direction −1 down, any other value up. The spinner
// never shows less than 2 mils (one dot with the pixel driver).
void stepCode2DModuleSize(editor::CanvasEditor& editor, int direction);

// commitCode2DModuleSize: Enter in the box; no range test on what was typed.
void commitCode2DModuleSize(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
