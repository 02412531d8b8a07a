#pragma once
// The linear page's switches that write the barcode themselves: affixes,
// digit groups, multicolour, bearer bars, the serial code table and
// threshold; and the data box's length when the EAN/UPC add-on is switched.

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// applyAddOnLength: the data box's limit and text follow 条码附加码选择框.
void applyAddOnLength(editor::CanvasEditor& editor);

void affixesClicked(editor::CanvasEditor& editor);
void groupingClicked(editor::CanvasEditor& editor);
void multiColourClicked(editor::CanvasEditor& editor);
void bearerBarsClicked(editor::CanvasEditor& editor);
void serialAlphabetChanged(editor::CanvasEditor& editor);
void thresholdClicked(editor::CanvasEditor& editor);
void thresholdChanged(editor::CanvasEditor& editor);

}  // namespace qb::barcode_ui
