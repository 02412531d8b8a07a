#pragma once
// The EAN/UPC group of the linear page: a standard magnification step sets
// the symbol's whole geometry at once; the module width, the guard-bar
// height and the quiet-zone, truncation and add-on switches change one
// option. The barcode is then encoded again, redrawn and recorded for undo.
#include <optional>

namespace qb::editor {
class CanvasEditor;
class PanelControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

struct EanUpcChange {
  std::optional<int> magnification;  // 0 custom, 1..14 the standard steps
  std::optional<int> quietZoneMarks;
  std::optional<int> truncated;
  std::optional<int> addOn;  // the data is then taken from the data box
  std::optional<int> addOnLength;
  std::optional<int> addOnStyle;
  std::optional<int> addOnGap;       // modules
  std::optional<float> moduleWidth;  // mils
  std::optional<float> guardHeight;  // mm
};

void applyEanUpcChange(editor::CanvasEditor& editor, const EanUpcChange& change);

// moduleWidthForMagnification: the narrow module width in mils of a step;
// for 0 (custom) the number in 条码窄单元值.
float moduleWidthForMagnification(const editor::PanelControls& controls, int step);

}  // namespace qb::barcode_ui
