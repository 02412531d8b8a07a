#include "render/barcode/code2d_text_layout.h"

#include <algorithm>
#include <vector>

#include "platform/numbers.h"

namespace qb::render {
namespace {

enum class Anchor { TopLeft, BottomRight, None };

int quarterOf(int rotation) {
  switch (rotation) {
    case 0:
      return 0;
    case 90:
      return 1;
    case 180:
      return 2;
    case 270:
      return 3;
    default:
      return -1;
  }
}

// Which corner stays while the box grows, by text position (rows: below,
// above, left, right) and rotation (columns: 0, 90, 180, 270).
Anchor anchorOf(int position, int rotation) {
  constexpr Anchor T = Anchor::TopLeft, B = Anchor::BottomRight;
  static const Anchor table[4][4] = {{T, B, B, T}, {B, T, T, B}, {B, B, T, T}, {T, T, B, B}};
  const int quarter = quarterOf(rotation);
  if (position < 0 || position > 3 || quarter < 0) return Anchor::None;
  return table[position][quarter];
}

}  // namespace

bool layoutCode2DText(LinearTarget& canvas, std::string_view text, const document::Code2DTextSettings& s,
                      int rotation, float& x1, float& y1, float& x2, float& y2, Code2DTextArea& area,
                      const CaptionUnits& units) {
  const std::vector<std::string> lines = splitCaptionLines(text, s);
  if (lines.empty()) return false;
  document::FontSpec font = s.font;
  font.size = platform::truncToInt(font.size * static_cast<double>(units.fontScale));
  canvas.setFont(font);
  canvas.setTextColor(static_cast<WinColor>(s.colour));
  canvas.setTextBackground(static_cast<WinColor>(s.background));
  const double w = double(x2) - x1, h = double(y2) - y1;
  const double spacing = units.fromMm(s.lineSpacing), hOffset = units.fromMm(s.horizontalOffset),
               vOffset = units.fromMm(s.verticalOffset);
  const double n = double(lines.size());
  const double textHeight = canvas.textHeight("a") * n + (n - 1) * spacing;
  int textWidth = 0;
  for (const std::string& line : lines) textWidth = std::max(textWidth, canvas.textWidth(line));
  const bool upright = rotation == 0 || rotation == 180;
  double wholeW = w, wholeH = h;
  if (s.position <= 1) {
    (upright ? wholeH : wholeW) += textHeight + vOffset;
    area.width = float(upright ? w : textHeight + vOffset);
    area.height = float(upright ? textHeight + vOffset : h);
  } else {
    (upright ? wholeW : wholeH) += textWidth + hOffset;
    area.width = float(upright ? textWidth + hOffset : w);
    area.height = float(upright ? h : textWidth + hOffset);
  }
  switch (anchorOf(s.position, rotation)) {
    case Anchor::TopLeft:
      x2 = float(x1 + wholeW);
      y2 = float(y1 + wholeH);
      break;
    case Anchor::BottomRight:
      x1 = float(x2 - wholeW);
      y1 = float(y2 - wholeH);
      break;
    case Anchor::None:
      break;
  }
  return true;
}

}  // namespace qb::render
