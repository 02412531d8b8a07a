#pragma once
// Choosing a symbology in 条码类型组合框: the linear page is shaped for it
// (what the data box takes, which options are offered, checked or shown,
// the check methods, the options page) and the current barcode is rebuilt
// for the new type.
#include <string>

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The list's own event: the page and the barcode follow the chosen entry.
void onBarcodeTypeSelected(editor::CanvasEditor& editor);

// Both stages for the selected entry. An empty `data` is the choice from the
// list (the type's sample data and defaults); a composed `data` comes from
// the barcode input window, with the check method its own list shows.
void applyBarcodeTypeChange(editor::CanvasEditor& editor, const std::string& data, int windowCheckMethod = 0);

// The first stage alone: the page shaped for the selected entry.
void shapeLinearPage(editor::CanvasEditor& editor, const std::string& data, int windowCheckMethod = 0);

}  // namespace qb::barcode_ui
