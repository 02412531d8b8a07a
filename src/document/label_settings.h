#pragma once
// How a label is laid out and printed on paper. Lengths are millimetres.

#include <cstdint>
#include <string>

#include "document/font_records.h"

namespace qb::document {

enum class CutLineStyle : std::int32_t {
  None = 0,
  RegistrationMarks = 1,
  Frame = 2,
  CutLine1 = 3,
  CutLine2 = 4,
};

enum class HeaderKind : std::int32_t {
  Text = 0,
  Graphic = 1,
  File = 2,
};

struct PageNumberSettings {
  std::int32_t position = 0;   // 0 bottom, 1 top, 2 left, 3 right
  std::int32_t alignment = 0;  // 0 left, 1 centre, 2 right, 3 custom
  std::int32_t numberStyle = 0;
  std::int32_t startNumber = 0;
  FontSpec font;  // its escapement is not stored
  std::int32_t colour = 0;
  std::string headText;
  std::string tailText;
  float edgeMargin = 0.0f;
  float alignOffset = 0.0f;
  std::int32_t productionMark = 0;
  std::int32_t markObjectIndex = 0;  // 1-based in the object list, 0 none
  std::string connector;
  std::int32_t hideNumber = 0;
  std::int32_t pageFilter = 0;  // 0 all, -1 odd, -2 even, n every n-th

  bool operator==(const PageNumberSettings&) const = default;
};

struct HeaderSettings {
  std::int32_t position = 0;   // 0 top, 1 bottom
  std::int32_t alignment = 0;  // 0 left, 1 centre, 2 right, 3 custom
  float topMargin = 0.0f;
  float leftMargin = 0.0f;
  std::int32_t kind = 0;  // HeaderKind
  std::string text;
  FontSpec font;  // its escapement is not stored
  std::int32_t colour = 0;
  std::string graphicName;
  std::int32_t keepInLabels = 0;
  std::string filePath;

  bool operator==(const HeaderSettings&) const = default;
};

struct QuantitySettings {
  std::uint8_t quantityFromField = 0;
  std::int32_t copiesPerLabel = 1;
  std::string sourceName;
  std::string fieldName;
  std::int32_t fieldNumber = 0;
  std::int32_t internalSerial = 0;
  std::string serialObjectName;

  bool operator==(const QuantitySettings&) const = default;
};

struct LabelSettings {
  std::int32_t printerKind = 0;  // 0 sheet printer, 1 label printer
  std::int32_t paperIndex = 0;
  float paperWidth = 0.0f;
  float paperHeight = 0.0f;
  float horizontalGap = 0.0f;
  float verticalGap = 0.0f;
  float topMargin = 0.0f;
  float leftMargin = 0.0f;
  std::int32_t startPosition = 0;
  std::int32_t arrangement = 0;
  std::int32_t autoFit = 0;
  std::int32_t printPageNumbers = 0;
  std::int32_t labelQuantity = 0;
  std::int32_t orientation = 0;
  std::int32_t mirror = 0;
  std::int32_t rollColumns = 0;
  PageNumberSettings pageNumbers;
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::int32_t printHeader = 0;
  HeaderSettings header;
  float skewCorrectionX = 0.0f;
  float skewCorrectionY = 0.0f;
  std::int32_t designDpi = 0;
  std::int32_t pixelDriver = 0;
  QuantitySettings quantity;
  float gapCorrectionX = 0.0f;
  float gapCorrectionY = 0.0f;
  std::int32_t cutLineColour = 0;
  float bleed = 0.0f;
  std::int32_t cutLineStyle = 0;  // CutLineStyle
  float cutLineLength = 0.0f;
  float cutLineWidth = 0.0f;
  // Cut-line flags of files before the cut-line style existed; read only.
  std::int32_t legacyFrame = 0;
  std::int32_t legacyCutLine1 = 0;
  std::int32_t legacyRegistrationMarks = 0;
  std::int32_t legacyCutLine2 = 0;

  bool operator==(const LabelSettings&) const = default;
};

}  // namespace qb::document
