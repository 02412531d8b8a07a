#pragma once
// A change of the current two-dimensional code as its page asks for it:
// the values a control hands over, each absent unless set. The page's
// binding tables store into it; the page's own rules (which symbology's
// member a value goes to, an unchanged value no step) apply it.
#include <optional>
#include <string>

namespace qb::editor {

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

}  // namespace qb::editor
