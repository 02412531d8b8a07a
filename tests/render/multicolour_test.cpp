// Multicolour characters and module regions.

#include "render/barcode/multicolour.h"

#include <gtest/gtest.h>

#include "platform/random_source.h"

namespace qb::render {
namespace {

// Checks which colour a character or a module gets from a settings record that `settings` builds
// with the feature switched on. Characters are asked for by position, counted from 1. For modules
// the region list is built first for a symbol size, then inspected or passed on with the same
// settings. Random order draws from a scripted source, which keeps its results fixed.
document::MultiColourSettings settings(int order, std::string range, std::vector<int32_t> colours) {
  document::MultiColourSettings s;
  s.enabled = 1;
  s.order = order;
  s.range = std::move(range);
  s.colours = std::move(colours);
  return s;
}

TEST(Multicolour, SequentialCharactersByRange) {
  const auto all = settings(0, "-65535", {11, 22, 33});
  std::vector<WinColor> got;
  // The list starts over after its last colour: character 4 takes 11 again.
  for (int n = 1; n <= 5; ++n) got.push_back(pickCharacterColor(all, n, 99));
  EXPECT_EQ(got, (std::vector<WinColor>{11, 22, 33, 11, 22}));
  const auto some = settings(0, "2-4", {11, 22, 33});
  got.clear();
  // Colours are counted from the start of the range: character 2 takes 11 and character 4 takes
  // 33, while 1 and 5 keep the default 99.
  for (int n = 1; n <= 5; ++n) got.push_back(pickCharacterColor(some, n, 99));
  EXPECT_EQ(got, (std::vector<WinColor>{99, 11, 22, 33, 99}));
  auto off = all;
  off.enabled = 0;
  EXPECT_EQ(pickCharacterColor(off, 1, 99), 99u);
}

TEST(Multicolour, RandomChoicesComeFromTheActiveSource) {
  platform::ScriptedRandom script({2, 3, 1});
  // A draw is a place in the list counted from 1, so 2 picks 22. Each character costs one draw.
  platform::RandomOverride use(script);
  const auto random = settings(1, "-65535", {11, 22, 33});
  EXPECT_EQ(pickCharacterColor(random, 1, 0), 22u);
  EXPECT_EQ(pickCharacterColor(random, 2, 0), 33u);
  EXPECT_EQ(pickCharacterColor(random, 3, 0), 11u);
  EXPECT_EQ(script.draws(), 3u);
}

TEST(Multicolour, RegionsOfThePatternStyles) {
  const auto quadrants = buildColorRegions(settings(0, "3", {1, 2}), 21);
  ASSERT_EQ(quadrants.size(), 4u);
  // Bounds count from 1 and include both ends. An odd size splits unevenly: x runs 1 to 11 and 12
  // to 21, y runs 1 to 10 and 11 to 21.
  EXPECT_EQ((std::array{quadrants[0].x1, quadrants[0].y1, quadrants[0].x2, quadrants[0].y2}),
            (std::array{1, 1, 11, 10}));
  EXPECT_EQ((std::array{quadrants[3].x1, quadrants[3].y1, quadrants[3].x2, quadrants[3].y2}),
            (std::array{12, 11, 21, 21}));
  EXPECT_EQ(quadrants[2].color, 1);
  // Random order with fewer colours than regions: the extra regions keep the default.
  platform::ScriptedRandom script({1, 1, 1});
  platform::RandomOverride use(script);
  const auto nine = buildColorRegions(settings(1, "4", {5, 6, 7}), 25);
  ASSERT_EQ(nine.size(), 9u);
  for (size_t i = 3; i < 9; ++i) EXPECT_EQ(nine[i].color, kNoRegionColor);
  EXPECT_TRUE(buildColorRegions(settings(0, "9", {1}), 21).empty());
  // Style 2: the rest of the modules pick from the list one by one.
  const auto rest = buildColorRegions(settings(0, "2", {1, 2, 3}), 21);
  EXPECT_EQ(rest.back().color, kRandomFromList);
}

TEST(Multicolour, RoundFinderFlags) {
  const auto s = settings(0, "5", {7});
  const auto regions = buildColorRegions(s, 21);
  EXPECT_EQ(pickModuleColor(s, regions, 1, 1, 21, 0).finder, FinderFlag::RingsHere);
  // A finder pattern is 7 modules wide, so the far one starts at 21 - 7 + 1 = 15.
  EXPECT_EQ(pickModuleColor(s, regions, 15, 1, 21, 0).finder, FinderFlag::RingsHere);
  EXPECT_EQ(pickModuleColor(s, regions, 3, 3, 21, 0).finder, FinderFlag::Skip);
  EXPECT_EQ(pickModuleColor(s, regions, 10, 10, 21, 0).finder, FinderFlag::Square);
  EXPECT_EQ(pickModuleColor(s, regions, 10, 10, 21, 0).color, 7u);
}

}  // namespace
}  // namespace qb::render
