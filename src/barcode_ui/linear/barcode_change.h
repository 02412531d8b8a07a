#pragma once
// The one road by which the linear barcode page changes the current barcode:
// a change names the properties it sets (a caller names one); the barcode is
// changed on a working copy, refitted where the property calls for it, and
// only when the value differs from the stored one written back, encoded
// again, redrawn, recorded for undo and its size shown.
#include <optional>
#include <string>

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

struct BarcodeChange {
  // Shared by every barcode.
  std::optional<int> rotation;  // degrees: 0, 90, 180, 270
  std::optional<int> barColour;
  std::optional<int> backgroundColour;
  std::optional<int> showText;
  std::optional<int> textColour;
  std::optional<std::string> fontFace;  // GBK
  std::optional<int> bold;
  std::optional<int> underline;
  std::optional<int> strikeOut;
  std::optional<int> italic;
  std::optional<int> fontSize;         // points
  std::optional<int> alignment;        // 0 centre, 1 left, 2 right, 3 justified
  std::optional<float> textGap;        // mm
  std::optional<float> letterSpacing;  // mm
  std::optional<float> barHeight;      // mm
  // Linear symbols only.
  std::optional<float> moduleWidth;  // mils
  std::optional<float> ratio;
  std::optional<int> addCheckDigit;
  std::optional<int> checkMethod;
  std::optional<int> showStartStop;
  std::optional<int> textAbove;
  std::optional<int> hideAiParentheses;
  std::optional<int> code128SetChoice;
  // Sets nothing: writes the object back and refreshes it, after a caller
  // changed the object itself (the affixes).
  bool refresh = false;
};

void applyBarcodeChange(editor::CanvasEditor& editor, const BarcodeChange& change);

}  // namespace qb::barcode_ui
