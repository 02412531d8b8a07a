#pragma once
// applyCode2DChange: the one road by which the code panel changes an existing
// two-dimensional code. A call carries one value (when several are given,
// only the first in the fixed precedence order applies); an unchanged value
// ends the call with nothing recorded, a changed one is stored with the box
// kept consistent, then the canvas is redrawn, one undo snapshot taken and
// the size readout refreshed. Encoding is left to the redraw.
#include <optional>
#include <string>

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

// The values a panel control hands over; texts are GBK.
struct Code2DChange {
  std::optional<std::string> data;
  std::optional<int> rotation;
  std::optional<int> moduleColour;
  std::optional<int> backgroundColour;
  std::optional<float> moduleSize;  // mils
  std::optional<int> errorLevel;    // PDF417, QR Code, Aztec Code
  std::optional<int> rows;          // PDF417, MicroPDF417
  std::optional<int> columns;       // PDF417, MicroPDF417
  std::optional<int> aspect;        // PDF417, MicroPDF417
  std::optional<int> qrMask;
  std::optional<int> versionOrSize;  // QR version, Data Matrix and Aztec size
  std::optional<int> qrStartMode;
  std::optional<int> truncated;
  std::optional<int> dataMatrixCharset;
  std::optional<int> maxiCodeFixedSize;
  std::optional<int> extraOption;
  std::optional<int> utf8;  // QR Code, Data Matrix, Aztec Code
};

// The current object by its 1-based index; nothing while control events are
// suppressed or for an index outside the list.
void applyCode2DChange(editor::CanvasEditor& editor, int index, const Code2DChange& change);

}  // namespace qb::barcode_ui
