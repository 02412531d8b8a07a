#pragma once
// The colour palette of the status bar: 33 named swatches on the strip
// 颜色画板2, 15 pixels apart, and the hover frame drawn in the inverting
// mode over the swatch under the mouse.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "document/label_document.h"

namespace qb::editor {

struct PaletteSwatch {
  const char* name;     // UTF-8, simplified Chinese
  std::int32_t colour;  // Windows RGB; 0xFF000000 for "透明"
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

// A colour well (颜色画板3, 颜色画板4): filled with its colour; "no colour"
// shows white with the two diagonals (0, 0)–(w − 2, h − 2) and (0, h − 2)–(w − 2, 0).
QImage drawColourWell(QSize size, std::int32_t colour);

// Where a palette choice goes: the label page's background (with the panel's
// 底色选择器), and the colouring of the current object or the selection.
struct PaletteTargets {
  std::function<void(std::int32_t colour)> setLabelBackground;
  std::function<void(std::optional<std::int32_t> first, std::optional<std::int32_t> second)>
      applyPaletteColour;
};

// A first colour chosen (left button, or the dialog of 颜色画板3): with
// nothing selected a colour becomes the label page's background; "no colour"
// always goes to the objects.
void chooseFirstColour(const document::LabelDocument& document, std::int32_t colour,
                       const PaletteTargets& targets);
// A second colour chosen (right button, or the dialog of 颜色画板4): always
// to the objects, never the label page.
void chooseSecondColour(std::int32_t colour, const PaletteTargets& targets);

// The 16 custom colours offered by a well's dialog, each drawn anew.
std::vector<std::uint32_t> randomCustomColours(std::mt19937& random);

}  // namespace qb::editor
