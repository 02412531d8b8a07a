#pragma once
// Multicolour drawing: the colour of one character of a text object or of a
// linear barcode's human-readable text, and the colour regions of the module
// grid of a two-dimensional code.

#include <cstdint>
#include <vector>

#include "document/multi_colour_settings.h"
#include "render/barcode/linear_target.h"

namespace qb::render {

// Colour of character `n` (from 1) under the settings; the default when off.
WinColor pickCharacterColor(const document::MultiColourSettings& settings, int n, WinColor fallback);
// The same for the settings a drawing carries (a text object's or a linear
// barcode's own); null, a drawing of no object, keeps the default.
WinColor pickCharacterColor(const document::MultiColourSettings* settings, int n, WinColor fallback);

// A colour region of a module grid, 1-based inclusive module coordinates.
inline constexpr int kNoRegionColor = -1;
inline constexpr int kRandomFromList = -2;
inline constexpr int kRandomRgb = -3;
struct ColorRegion {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int64_t color = kNoRegionColor;
};

// The regions of a pattern style (1..8) on a grid of n modules per side.
std::vector<ColorRegion> buildColorRegions(const document::MultiColourSettings& settings, int n);
// A random permutation of 1..n.
std::vector<int> shuffleIndices(int n);

// Finder handling of the round-finder styles (5..8).
enum class FinderFlag { Square = 0, RingsHere = 1, Skip = 2 };
struct ModuleColor {
  WinColor color = 0;
  FinderFlag finder = FinderFlag::Square;
};
// Colour of the dark module (column, row) under the regions; modules outside
// every coloured region keep the default and are drawn as squares.
ModuleColor pickModuleColor(const document::MultiColourSettings& settings,
                            const std::vector<ColorRegion>& regions, int column, int row, int n,
                            WinColor fallback);

}  // namespace qb::render
