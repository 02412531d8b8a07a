/*
 * Numbers the modules of the largest symbol of each kind, once per kind, and keeps the result for
 * the life of the program. The data layers are numbered from the inside out, so the central square
 * cut for a smaller symbol holds an unbroken run of placement bits starting at 0. Full-range
 * layers are laid out in logical coordinates that leave out the reference grid and are converted
 * as each module is written. Cells that nothing writes stay light.
 */
#include "barcode/aztec/position_map.h"

#include <algorithm>
#include <cstdlib>

#include "barcode/aztec/size_tables.h"

namespace qb::barcode {
namespace {

class MapBuilder {
 public:
  explicit MapBuilder(int side) : side_(side), cells_(static_cast<size_t>(side) * side, kAztecMapLight) {}

  int& at(int row, int col) { return cells_[static_cast<size_t>(row) * side_ + col]; }

  // One layer of two-module pairs around a core, inner module first, sides
  // in the order top, right, bottom, left. `low` is the outer row of the top
  // side and `high` the outer row of the bottom side, in the map's own
  // coordinates before `place` converts them.
  template <typename Place>
  void layer(int low, int high, int pairs, int value, Place place) {
    // The sides interlock like a pinwheel: each starts two modules in from one corner and runs
    // through the next. For compact layer 1, low is 6, high is 20 and pairs is 13: the top fills
    // columns 8 to 20, and the left side fills columns 6 and 7 up to row 6.
    for (int i = 0; i < pairs; ++i, value += 2)
      pair(place, {low + 1, low + 2 + i}, {low, low + 2 + i}, value);
    for (int i = 0; i < pairs; ++i, value += 2)
      pair(place, {low + 2 + i, high - 1}, {low + 2 + i, high}, value);
    for (int i = 0; i < pairs; ++i, value += 2)
      pair(place, {high - 1, high - 2 - i}, {high, high - 2 - i}, value);
    for (int i = 0; i < pairs; ++i, value += 2)
      pair(place, {high - 2 - i, low + 1}, {high - 2 - i, low}, value);
  }

  // Concentric squares around the centre, dark at even distances.
  void bullseye(int centre, int radius) {
    for (int r = -radius; r <= radius; ++r)
      for (int c = -radius; c <= radius; ++c)
        at(centre + r, centre + c) =
            std::max(std::abs(r), std::abs(c)) % 2 == 0 ? kAztecMapDark : kAztecMapLight;
  }

  // Moves the cells out, so this must be the last call on the builder.
  std::vector<int> take() { return std::move(cells_); }

 private:
  struct Cell {
    int row, col;
  };
  template <typename Place>
  void pair(Place place, Cell inner, Cell outer, int value) {
    place(inner.row, inner.col) = value;
    place(outer.row, outer.col) = value + 1;
  }

  int side_;
  std::vector<int> cells_;
};

std::vector<int> buildCompactMap() {
  MapBuilder map(kAztecCompactMapSide);
  int value = kAztecMapFirstData;
  for (int layers = 1; layers <= kAztecCompactLayers; ++layers) {
    const int d = 2 * (layers - 1), pairs = 4 * layers + 9;
    map.layer(6 - d, 20 + d, pairs, value, [&](int r, int c) -> int& { return map.at(r, c); });
    // Four sides of `pairs` pairs use 8 * pairs values. The four layers take 104 + 136 + 168 + 200
    // = 608, so data values end at 609, well below the mode message base of 2000.
    value += 8 * pairs;
  }
  map.bullseye(13, 4);
  for (int j = 0; j < 7; ++j) {
    map.at(8, 10 + j) = kAztecMapCompactModeMessage + j;
    map.at(10 + j, 18) = kAztecMapCompactModeMessage + 7 + j;
    map.at(18, 16 - j) = kAztecMapCompactModeMessage + 14 + j;
    map.at(16 - j, 8) = kAztecMapCompactModeMessage + 21 + j;
  }
  // Orientation marks: three dark modules at the top left corner, two at the top right, one at the
  // bottom right and none at the bottom left.
  for (auto [r, c] : {std::pair{8, 8}, {8, 9}, {9, 8}, {8, 18}, {9, 18}, {17, 18}})
    map.at(r, c) = kAztecMapDark;
  return map.take();
}

std::vector<int> buildFullRangeMap() {
  MapBuilder map(kAztecFullRangeMapSide);
  auto logical = [&](int r, int c) -> int& {
    return map.at(skipReferenceGridLines(r), skipReferenceGridLines(c));
  };
  for (int layers = 1; layers <= kAztecFullRangeLayers; ++layers) {
    const int d = 2 * (layers - 1), pairs = 4 * layers + 12;
    // Closed form of the bits in all inner layers, 8 * (4 * layer + 12) each. Layer 2 starts 128
    // bits after layer 1, and the last value of layer 32 is 19969, still below the mode message
    // base of 20000.
    const int value = kAztecMapFirstData + 112 * (layers - 1) + 16 * (layers - 1) * (layers - 1);
    map.layer(62 - d, 79 + d, pairs, value, logical);
  }
  map.bullseye(75, 6);
  for (int g = 11; g < kAztecFullRangeMapSide; g += 16)
    for (int j = 1; j < kAztecFullRangeMapSide; j += 2) {
      // Odd positions are dark, which agrees with the bullseye where the two overlap, because its
      // centre 75 is odd too.
      map.at(j, g) = kAztecMapDark;
      map.at(g, j) = kAztecMapDark;
    }
  for (int j = 0; j < 10; ++j) {
    logical(64, 66 + j) = kAztecMapFullModeMessage + j;
    logical(66 + j, 77) = kAztecMapFullModeMessage + 10 + j;
    logical(77, 75 - j) = kAztecMapFullModeMessage + 20 + j;
    logical(75 - j, 64) = kAztecMapFullModeMessage + 30 + j;
  }
  for (auto [r, c] : {std::pair{68, 68}, {69, 68}, {68, 69}, {68, 82}, {69, 82}, {81, 82}})
    map.at(r, c) = kAztecMapDark;
  return map.take();
}

}  // namespace

int skipReferenceGridLines(int value) {
  // Each threshold is compared with the value as already moved, so the order must be ascending. 10
  // stays 10, 11 becomes 12, and 26 becomes 27 and then 28, stepping over the lines at 11 and 27.
  for (int threshold = 10; threshold <= 138; threshold += 16)
    if (value > threshold) ++value;
  return value;
}

const std::vector<int>& aztecCompactMap() {
  static const std::vector<int> map = buildCompactMap();
  return map;
}

const std::vector<int>& aztecFullRangeMap() {
  static const std::vector<int> map = buildFullRangeMap();
  return map;
}

}  // namespace qb::barcode
