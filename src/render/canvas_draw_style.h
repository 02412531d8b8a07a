#pragma once
// The drawing properties a canvas control is given before it draws: every
// property is written, the given value or its default.

#include <cstdint>
#include <optional>

#include "document/font_records.h"
#include "platform/gdi/objects/color.h"

namespace qb::render {

struct CanvasDrawStyle {
  int penStyle = 1;      // 0-6
  int drawMode = 12;     // 0-15, 12 copy pen
  int32_t penWidth = 0;  // canvas units: the width × 100, truncated
  platform::gdi::Rgb penColor = 0;
  int brushStyle = 1;  // 0-55
  platform::gdi::Rgb brushColor = 0xFFFFFF;
  platform::gdi::Rgb textColor = 0;
  platform::gdi::Rgb textBackColor = platform::gdi::kNoColor;
  document::FontSpec font;
};

struct CanvasDrawStyleChange {
  std::optional<int> penStyle;
  std::optional<int> drawMode;
  std::optional<double> penWidth;  // model units before the × 100
  std::optional<platform::gdi::Rgb> penColor;
  std::optional<int> brushStyle;
  std::optional<platform::gdi::Rgb> brushColor;
  std::optional<platform::gdi::Rgb> textColor;
  std::optional<platform::gdi::Rgb> textBackColor;
  std::optional<document::FontSpec> font;
};

// The whole style: the given values, the defaults for the others (the
// default font is 11 points of the default face, upright and plain).
CanvasDrawStyle canvasDrawStyle(const CanvasDrawStyleChange& change);

}  // namespace qb::render
