#pragma once
// The ratio list of the linear page for a narrow module width: the ratios
// the width allows in whole mils, or in whole printer dots with the pixel
// driver; the stored ratio snaps to the nearer item.

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The list for `mils` under the current barcode's symbology (a symbology
// without a ratio shows its first item); nothing without a current object.
void refillRatiosForWidth(editor::CanvasEditor& editor, float mils);

}  // namespace qb::barcode_ui
