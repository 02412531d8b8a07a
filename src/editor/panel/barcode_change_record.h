#pragma once
// A change of the current barcode as the linear barcode page asks for it:
// the properties it sets, each absent unless set (a control names one).
// The page's binding table stores into it; the barcode page's own rules
// (what refits the box, what a hidden text does not take) apply it.
#include <optional>
#include <string>

namespace qb::editor {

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

}  // namespace qb::editor
