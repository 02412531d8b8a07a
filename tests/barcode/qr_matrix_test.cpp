// Symbol layout and mask selection of the QrEncoder.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_penalty_rules.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

// Drives the encoder's layout steps separately and reads single modules back. During layout,
// function modules hold one of these two values and free modules hold 0; a finished symbol holds
// plain 0 and 1. Version and size have to be set before the function patterns are placed, and the
// format information follows with its level and mask. The penalty tests skip the layout and score
// hand-made squares.
constexpr uint8_t kDarkFunction = 0x30;
constexpr uint8_t kLightFunction = 0x20;

std::unique_ptr<QrEncoder> laidOut(int version) {
  auto encoder = std::make_unique<QrEncoder>();
  encoder->setVersion(version);
  encoder->setSize(4 * version + 17);
  encoder->placeFunctionPatterns();
  return encoder;
}

// Alignment centres: dark modules with a light ring around them.
std::vector<std::pair<int, int>> alignmentCentres(const QrEncoder& e) {
  std::vector<std::pair<int, int>> centres;
  const int n = e.size();
  // The margin of two keeps x - 2 and x + 2 inside the square. With x as the outer loop the result
  // is sorted by x, then y, as the expected lists are.
  for (int x = 2; x < n - 2; ++x)
    for (int y = 2; y < n - 2; ++y) {
      if (e.moduleAt(x, y) != kDarkFunction) continue;
      // Free neighbours hold 0 and not the light function value, which keeps dark timing modules
      // from passing as centres.
      bool ring = true;
      for (int d = -1; d <= 1; ++d)
        for (int f = -1; f <= 1; ++f)
          if (d || f) ring = ring && e.moduleAt(x + d, y + f) == kLightFunction;
      if (ring && e.moduleAt(x - 2, y - 2) == kDarkFunction && e.moduleAt(x + 2, y + 2) == kDarkFunction &&
          !(x < 9 && y < 9) && !(x > n - 9 && y < 9) && !(x < 9 && y > n - 9))
        centres.emplace_back(x, y);
    }
  return centres;
}

TEST(QrLayout, VersionOneTimingAndNoAlignment) {
  const auto e = laidOut(1);
  for (int i = 8; i <= 12; ++i) {
    EXPECT_EQ(e->moduleAt(i, 6), i % 2 == 0 ? kDarkFunction : kLightFunction);
    EXPECT_EQ(e->moduleAt(6, i), i % 2 == 0 ? kDarkFunction : kLightFunction);
  }
  EXPECT_TRUE(alignmentCentres(*e).empty());
  EXPECT_EQ(e->moduleAt(8, 21 - 8), kLightFunction);  // the dark module waits for the format information
}

TEST(QrLayout, AlignmentPatterns) {
  EXPECT_EQ(alignmentCentres(*laidOut(2)), (std::vector<std::pair<int, int>>{{18, 18}}));
  EXPECT_EQ(alignmentCentres(*laidOut(7)),
            (std::vector<std::pair<int, int>>{{6, 22}, {22, 6}, {22, 22}, {22, 38}, {38, 22}, {38, 38}}));
}

TEST(QrLayout, VersionInformationOfVersionSeven) {
  const auto e = laidOut(7);  // 0x07C94: bit 0 clear, bit 2 set
  EXPECT_EQ(e->moduleAt(34, 0), kLightFunction);
  EXPECT_EQ(e->moduleAt(0, 34), kLightFunction);
  EXPECT_EQ(e->moduleAt(36, 0), kDarkFunction);
  EXPECT_EQ(e->moduleAt(0, 36), kDarkFunction);
  const int word = 0x07C94;
  for (int bit = 0; bit < 18; ++bit) {
    const uint8_t expected = (word >> bit) & 1 ? kDarkFunction : kLightFunction;
    EXPECT_EQ(e->moduleAt(45 - 11 + bit % 3, bit / 3), expected) << bit;
    EXPECT_EQ(e->moduleAt(bit / 3, 45 - 11 + bit % 3), expected) << bit;
  }
}

TEST(QrLayout, FormatInformationWordsAndDarkModule) {
  // Level M (errorLevel 1) with mask 0 is 0x5412; level L with mask 0 is 0x77C4.
  for (auto [level, word] : {std::pair{1, 0x5412}, {0, 0x77C4}, {3, 0x083B ^ 0}, {2, 0x355F}}) {
    const auto e = laidOut(1);
    e->setLevel(level);
    const int mask = level == 3 ? 7 : 0;
    // The level comes from the encoder and the mask from the argument, so setLevel has to precede
    // this call.
    e->placeFormatInformation(mask);
    int read = 0;
    for (int i = 0; i <= 14; ++i) {
      const int n = 21;
      // Bits 0 to 7 run leftwards from the right end of row 8, bits 8 to 14 down column 8 from row
      // 14 to row 20. The dark module in row 13 is not part of the word.
      const uint8_t second = i <= 7 ? e->moduleAt(n - 1 - i, 8) : e->moduleAt(8, n - 15 + i);
      if (second == kDarkFunction) read |= 1 << i;
    }
    EXPECT_EQ(read, word) << "level " << level;
    EXPECT_EQ(e->moduleAt(8, 13), kDarkFunction);
  }
}

// The count comes out right because placing the function patterns already reserves the format
// area. Version 14 leaves 8 * 581 + 3 = 4651 free modules.
TEST(QrLayout, DataModulesHoldEveryCodewordBitAndTheRemainder) {
  for (auto [version, total, remainder] :
       {std::tuple{1, 26, 0}, {2, 44, 7}, {7, 196, 0}, {14, 581, 3}, {21, 1156, 4}}) {
    const auto e = laidOut(version);
    int free = 0;
    for (int x = 0; x < e->size(); ++x)
      for (int y = 0; y < e->size(); ++y) free += e->moduleAt(x, y) == 0;
    EXPECT_EQ(free, 8 * total + remainder) << "version " << version;
  }
}

TEST(QrLayout, FirstCodewordStartsAtTheBottomRight) {
  QrEncoder e;
  ASSERT_TRUE(e.encode({.version = 2, .mask = 3}, "HELLO WORLD"));
  const int first = e.codewordSequence()[0];
  // Undoes mask 3 by inverting where it applies. The condition takes the row first, moduleAt the
  // column. At (24, 24) the sum 48 is divisible by 3, so that module is flipped back; the other
  // two have the sum 47 and are read as they stand.
  const auto dataBit = [&](int x, int y) { return e.moduleAt(x, y) ^ (qrMaskCondition(3, y, x) ? 1 : 0); };
  EXPECT_EQ(dataBit(24, 24), (first >> 7) & 1);
  EXPECT_EQ(dataBit(23, 24), (first >> 6) & 1);
  EXPECT_EQ(dataBit(24, 23), (first >> 5) & 1);
}

std::vector<uint8_t> squareOf(const QrEncoder& e) {
  std::vector<uint8_t> modules;
  for (int y = 0; y < e.size(); ++y)
    for (int x = 0; x < e.size(); ++x) modules.push_back(e.moduleAt(x, y));
  return modules;
}

TEST(QrLayout, AMaskAfterAnotherEqualsItAlone) {
  QrEncoder alone;
  ASSERT_TRUE(alone.encode({.version = 3, .mask = 3}, "MASKS 0123456789"));
  QrEncoder twice;
  ASSERT_TRUE(twice.encode({.version = 3, .mask = 5}, "MASKS 0123456789"));
  // The finished matrix has lost its function marks, and any leftover 1 would not read as free, so
  // everything is cleared before patterns and codewords are placed again.
  for (int x = 0; x < 177; ++x)
    for (int y = 0; y < 177; ++y) twice.setModuleAt(x, y, 0);
  twice.placeFunctionPatterns();
  twice.placeCodewords();
  twice.applyMask(5);
  // Has to replace mask 5 and not invert on top of it, or the result would carry both masks.
  twice.applyMask(3);
  twice.placeFormatInformation(3);
  // Dark function modules (0x30 & 0x11 = 0x10) become 1 and light ones (0x20 & 0x11 = 0) become 0,
  // as in a finished matrix.
  for (int x = 0; x < twice.size(); ++x)
    for (int y = 0; y < twice.size(); ++y) twice.setModuleAt(x, y, twice.moduleAt(x, y) & 0x11 ? 1 : 0);
  EXPECT_EQ(squareOf(twice), squareOf(alone));
}

TEST(QrLayout, FinishedMatrixHoldsOnlyZeroAndOne) {
  QrEncoder e;
  ASSERT_TRUE(e.encode({}, "ZERO OR ONE"));
  for (int x = 0; x < 177; ++x)
    for (int y = 0; y < 177; ++y) {
      ASSERT_LE(e.moduleAt(x, y), 1);
      if (x >= e.size() || y >= e.size()) {
        ASSERT_EQ(e.moduleAt(x, y), 0);
      }
    }
  EXPECT_EQ(e.moduleAt(8, e.size() - 8), 1);  // the dark module
}

// A square of the given side whose module (x, y) is dark where `dark` says.
template <typename Dark>
int penaltyOf(int side, Dark dark) {
  QrEncoder e;
  e.setSize(side);
  for (int x = 0; x < side; ++x)
    for (int y = 0; y < side; ++y) e.setModuleAt(x, y, dark(x, y) ? 1 : 0);
  return e.countPenalty();
}

bool checker(int x, int y) { return (x + y) % 2 == 0; }

TEST(QrPenalty, ScoresOfKnownSquares) {
  EXPECT_EQ(penaltyOf(21, [](int, int) { return true; }), 2098);
  EXPECT_EQ(penaltyOf(21, [](int, int) { return false; }), 2098);
  EXPECT_EQ(penaltyOf(25, [](int, int) { return true; }), 2978);
  EXPECT_EQ(penaltyOf(21, checker), 0);
}

TEST(QrPenalty, RunsOfFiveAndMore) {
  // Row 0 of a checkerboard with a run of k dark modules from column 10 (k odd keeps its ends light).
  const auto runOf = [](int k) {
    return penaltyOf(21,
                     [k](int x, int y) { return y == 0 && x >= 10 && x < 10 + k ? true : checker(x, y); });
  };
  EXPECT_EQ(runOf(5), 3);
  // Columns 8 to 14 now read dark light dark dark dark light dark, yet score nothing, because a
  // single light module on either side is no light area.
  EXPECT_EQ(runOf(3), 0);
}

TEST(QrPenalty, FinderLikePatterns) {
  // dark light dark dark dark light dark at the left edge: the edge is the light area.
  EXPECT_EQ(penaltyOf(21, [](int x, int y) { return y == 0 && x == 3 ? true : checker(x, y); }), 40);
  // The same pattern ending in the last module, light before it and dark two before it.
  EXPECT_EQ(penaltyOf(21, [](int x, int y) { return y == 0 && x == 17 ? true : checker(x, y); }), 40);
  // With a dark module directly before it: nothing.
  EXPECT_EQ(penaltyOf(21, [](int x, int y) { return y == 0 && (x == 17 || x == 13) ? true : checker(x, y); }),
            0);
}

TEST(QrPenalty, LightProportion) {
  // The values match a percentage cut to a whole number first: 199 of 441 gives 45, one full step
  // of 5 from 50, while 242 gives 54 and no step. The two sides are therefore uneven: 177 gives 40
  // and two steps, 264 gives 59 and one.
  EXPECT_EQ(qrProportionPenalty(199, 441), 10);
  EXPECT_EQ(qrProportionPenalty(242, 441), 0);
  EXPECT_EQ(qrProportionPenalty(243, 441), 10);
  EXPECT_EQ(qrProportionPenalty(177, 441), 20);
  EXPECT_EQ(qrProportionPenalty(264, 441), 10);
}

}  // namespace
}  // namespace qb::barcode
