// The QrEncoder's penalty over packed rows and columns against the rules
// read module by module.
#include "barcode/qr/qr_packed_penalty.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "barcode/qr/qr_penalty_rules.h"

namespace qb::barcode {
namespace {

// The reference score adds the run, block and finder-like penalties of the byte grid to the
// proportion penalty, which takes the number of light modules. A zero byte is light here and any
// other value is dark.
int moduleByModule(const std::vector<uint8_t>& grid, int side) {
  int light = 0;
  for (uint8_t v : grid) light += v == 0;
  return qrRunPenalty(grid, side) + qrBlockPenalty(grid, side) + qrFinderLikePenalty(grid, side) +
         qrProportionPenalty(light, side * side);
}

// Scores the same row-major grid through QrPackedSymbol. Nothing but dark modules is set, so the
// result relies on a new symbol starting all light.
int packed(const std::vector<uint8_t>& grid, int side) {
  QrPackedSymbol symbol(side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (grid[static_cast<size_t>(y * side + x)]) symbol.setDark(x, y);
  return qrPackedPenalty(symbol);
}

TEST(QrPackedPenalty, ScoresEqualTheModuleByModuleRules) {
  // With a fixed seed and one standard library the grids are the same on each run, so a failure
  // returns at the same side and density.
  std::mt19937 random(25);
  // Sides across the word boundaries of a packed line, densities from
  // sparse to dense so that long runs, blocks and finder-like patterns occur.
  for (int side : {7, 21, 25, 57, 59, 60, 61, 64, 65, 117, 121, 123, 124, 125, 128, 129, 177}) {
    for (int density : {5, 30, 50, 70, 95}) {
      std::vector<uint8_t> grid(static_cast<size_t>(side * side));
      std::bernoulli_distribution dark(density / 100.0);
      for (uint8_t& v : grid) v = dark(random);
      EXPECT_EQ(packed(grid, side), moduleByModule(grid, side)) << "side " << side << ", density " << density;
    }
  }
}

TEST(QrPackedPenalty, FinderPatternsAtTheEdgesAndAllOneColour) {
  struct Grid {
    const char* name;
    int side;
    std::vector<std::pair<int, int>> dark;  // (x, y)
  };
  const auto finderRow = [](int y, int x0) {
    std::vector<std::pair<int, int>> cells;
    // The dark offsets leave 1 and 5 light, which gives runs of 1, 1, 3, 1 and 1 over seven
    // modules. The last cell is x0 + 6, so x0 = 14 ends in column 20, the last of side 21.
    for (int t : {0, 2, 3, 4, 6}) cells.emplace_back(x0 + t, y);
    return cells;
  };
  const Grid grids[] = {
      {"all light", 21, {}},
      {"finder at the left edge", 21, finderRow(3, 0)},
      {"finder at the right edge", 21, finderRow(3, 14)},
      {"finder one in from the right", 21, finderRow(3, 13)},
      {"finder at the top right of a wide side", 177, finderRow(0, 170)},
      {"finder across a word boundary", 177, finderRow(5, 58)},
  };
  for (const Grid& g : grids) {
    std::vector<uint8_t> grid(static_cast<size_t>(g.side * g.side));
    for (auto [x, y] : g.dark) grid[static_cast<size_t>(y * g.side + x)] = 1;
    EXPECT_EQ(packed(grid, g.side), moduleByModule(grid, g.side)) << g.name;
    // Inverting turns the all-light grid into an all-dark one and the finder rows into light
    // modules on a dark field.
    std::vector<uint8_t> inverse(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) inverse[i] = !grid[i];
    EXPECT_EQ(packed(inverse, g.side), moduleByModule(inverse, g.side)) << g.name << ", inverted";
  }
}

}  // namespace
}  // namespace qb::barcode
