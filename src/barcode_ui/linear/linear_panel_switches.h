#pragma once
// The linear page's switches that write the barcode themselves: affixes,
// digit groups, multicolour and bearer bars; and the data box's length when
// the EAN/UPC add-on is switched. The serial page's code table and
// threshold belong to the content group (editor/content).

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

}  // namespace qb::barcode_ui
