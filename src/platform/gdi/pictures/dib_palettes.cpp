// Colour tables of the palette-based bitmap depths.

#include "platform/gdi/pictures/dib.h"

namespace qb::platform::gdi {
namespace {

// Pixels store positions in this list, so its order is part of the pixel format. Black comes last,
// at 15; a zeroed bitmap shows entry 0, (128, 0, 0).
std::vector<Rgb> depth4() {
  return {rgb(128, 0, 0),   rgb(0, 128, 0),   rgb(128, 128, 0),   rgb(0, 0, 128),
          rgb(128, 0, 128), rgb(0, 128, 128), rgb(128, 128, 128), rgb(192, 192, 192),
          rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(255, 255, 0),   rgb(0, 0, 255),
          rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255), rgb(0, 0, 0)};
}

std::vector<Rgb> depth8() {
  std::vector<Rgb> table(256, 0);
  // A cube of 8 red, 8 green and 4 blue steps between the static colours.
  for (int i = 9; i <= 244; ++i) {
    // Red steps fastest, then green, then blue: i = 9 gives c = 10 and (64, 32, 0). Steps end at
    // 224, 224 and 192, so full-strength colours come only from the fixed entries.
    int c = i + 1;
    table[i] = rgb(32 * (c % 8), 32 * ((c / 8) % 8), 64 * (c / 64));
  }
  const struct {
    int index;
    Rgb color;
  } fixed[] = {{0, rgb(128, 0, 0)},       {1, rgb(0, 128, 0)},       {2, rgb(128, 128, 0)},
               {3, rgb(0, 0, 128)},       {4, rgb(128, 0, 128)},     {5, rgb(0, 128, 128)},
               {6, rgb(192, 192, 192)},   {7, rgb(192, 220, 192)},   {8, rgb(166, 202, 240)},
               {245, rgb(255, 251, 240)}, {246, rgb(160, 160, 164)}, {247, rgb(128, 128, 128)},
               {248, rgb(255, 0, 0)},     {249, rgb(0, 255, 0)},     {250, rgb(255, 255, 0)},
               {251, rgb(0, 0, 255)},     {252, rgb(255, 0, 255)},   {253, rgb(0, 255, 255)},
               {254, rgb(255, 255, 255)}, {255, rgb(0, 0, 0)}};
  // Fills 0 to 8 and 245 to 255, exactly the indices the loop above leaves out.
  for (const auto& f : fixed) table[f.index] = f.color;
  return table;
}

std::vector<Rgb> grey() {
  std::vector<Rgb> table(256);
  for (int i = 0; i < 256; ++i) table[i] = rgb(i, i, i);
  return table;
}

}  // namespace

// The tables are built on the first call and live until the program ends, so the references stay
// valid. A depth without a table gets the empty one, by which `Dib` tells that its pixels hold
// colours directly.
const std::vector<Rgb>& paletteForDepth(int depth) {
  // Entry 0 is white, so a new 1-bit bitmap starts out white.
  static const std::vector<Rgb> one = {rgb(255, 255, 255), rgb(0, 0, 0)};
  static const std::vector<Rgb> four = depth4();
  static const std::vector<Rgb> eight = depth8();
  static const std::vector<Rgb> greys = grey();
  static const std::vector<Rgb> none;
  switch (depth) {
    case 1:
      return one;
    case 4:
      return four;
    case 8:
      return eight;
    case kDepthGrey:
      return greys;
    default:
      return none;
  }
}

}  // namespace qb::platform::gdi
