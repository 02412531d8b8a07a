#pragma once
// The colour palette of the status bar: 33 named swatches on the strip
// 颜色画板2, 15 pixels apart, and the hover frame drawn in the inverting
// mode over the swatch under the mouse.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace qb::editor {

struct PaletteSwatch {
  const char* name;    // UTF-8, simplified Chinese
  std::int32_t colour; // Windows RGB; 0xFF000000 for "透明"
};

inline constexpr int kSwatchCount = 33;
inline constexpr int kSwatchStep = 15;
inline constexpr int kSwatchSize = 13;

const std::vector<PaletteSwatch>& paletteSwatches();
// The swatch (1..33) at x on the strip; the gap counts with the swatch on its left.
int swatchAt(int x);

// drawColourPalette: the strip painted, 495 × 13 pixels.
QImage drawColourPalette();
// The hover frame of swatch n drawn (or, drawn again, removed) by inverting.
void drawHoverFrame(QImage& strip, int n);

// The hover state of the strip.
class PaletteHover {
 public:
  // A mouse move at x: the swatch whose name the tooltip shows, or 0 when it stays.
  int mouseMoved(QImage& strip, int x);
  int hovered() const { return hovered_; }
  int highlighted() const { return highlighted_; }

 private:
  int hovered_ = 0;
  int highlighted_ = 0;
};

}  // namespace qb::editor
