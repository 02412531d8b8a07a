/*
 * Checks the QR version table, the GS1 QR lookups and the Shift JIS table against structural rules
 * and known values. The version table is tested first by adding up its block groups for versions 1
 * to 40, then by spot values, and the GS1 functions are compared with figures that follow from the
 * same table. The two number their levels differently: the version table's arrays run from 0 in
 * the order L, M, Q, H, while the GS1 functions take 1 to 4 in that order.
 */
#include "barcode/qr/qr_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "barcode/qr/gs1_qr_tables.h"
#include "barcode/qr/shift_jis_table.h"

namespace qb::barcode {
namespace {

// The version number is the index itself, without subtracting one, so entry 0 is a blank that
// KnownVersions expects to be zero.
const QrVersionInfo& version(int v) { return qrVersionTable[static_cast<size_t>(v)]; }

// Copies the first alignmentCount entries, because the array behind them has room for more than
// some versions use.
std::vector<int32_t> positions(int v) {
  const auto& info = version(v);
  return {info.alignmentPositions.begin(), info.alignmentPositions.begin() + info.alignmentCount};
}

TEST(QrVersionTable, BlockStructureAddsUpForEveryVersionAndLevel) {
  static constexpr int kCheckCounts[] = {7, 10, 13, 15, 16, 17, 18, 20, 22, 24, 26, 28, 30};
  for (int v = 1; v <= 40; ++v) {
    const auto& info = version(v);
    EXPECT_EQ(info.version, v);
    // Integer division gives 1 position for version 2, 2 for version 7 and 6 for version 40. The
    // coordinate 6 is not stored or counted: version 7 lists 22 and 38 here, while
    // gs1QrAlignmentPositions returns 6, 22 and 38.
    EXPECT_EQ(info.alignmentCount, v == 1 ? 0 : v / 7 + 1);
    for (size_t level = 0; level < 4; ++level) {
      const auto& a = info.firstGroup[level];
      const auto& b = info.secondGroup[level];
      SCOPED_TRACE(testing::Message() << "version " << v << " level " << level);
      EXPECT_GE(a.blockCount, 1);
      EXPECT_EQ(a.blockCount * a.codewordsPerBlock + b.blockCount * b.codewordsPerBlock, info.totalCodewords);
      EXPECT_EQ(a.blockCount * a.dataCodewordsPerBlock + b.blockCount * b.dataCodewordsPerBlock,
                info.dataCodewords[level]);
      // An empty second group is allowed. Where there is one, its blocks are longer by one data
      // codeword, so both groups have the same number of checks and testing the first group's
      // count below covers both.
      if (b.blockCount != 0) {
        EXPECT_EQ(b.codewordsPerBlock, a.codewordsPerBlock + 1);
        EXPECT_EQ(b.dataCodewordsPerBlock, a.dataCodewordsPerBlock + 1);
      }
      const int checks = a.codewordsPerBlock - a.dataCodewordsPerBlock;
      EXPECT_TRUE(std::count(std::begin(kCheckCounts), std::end(kCheckCounts), checks) == 1) << checks;
      EXPECT_LE(std::max(a.codewordsPerBlock, b.codewordsPerBlock), kQrMaxBlockCodewords);
    }
  }
}

TEST(QrVersionTable, KnownVersions) {
  EXPECT_EQ(version(1).totalCodewords, 26);
  EXPECT_EQ(version(1).dataCodewords, (std::array<int32_t, 4>{19, 16, 13, 9}));
  EXPECT_EQ(version(1).secondGroup[0].blockCount + version(1).secondGroup[3].blockCount, 0);
  EXPECT_EQ(positions(2), (std::vector<int32_t>{18}));
  EXPECT_EQ(positions(7), (std::vector<int32_t>{22, 38}));
  EXPECT_EQ(positions(32), (std::vector<int32_t>{34, 60, 86, 112, 138}));
  EXPECT_EQ(positions(40), (std::vector<int32_t>{30, 58, 86, 114, 142, 170}));
  // The level H groups add up by hand: 20 * 45 + 61 * 46 = 3706 codewords, of which 20 * 15 + 61 *
  // 16 = 1276 are data.
  const auto& h40 = version(40);
  EXPECT_EQ(h40.totalCodewords, 3706);
  EXPECT_EQ(h40.firstGroup[3].blockCount, 20);
  EXPECT_EQ(h40.firstGroup[3].codewordsPerBlock, 45);
  EXPECT_EQ(h40.firstGroup[3].dataCodewordsPerBlock, 15);
  EXPECT_EQ(h40.secondGroup[3].blockCount, 61);
  EXPECT_EQ(h40.secondGroup[3].codewordsPerBlock, 46);
  EXPECT_EQ(h40.dataCodewords, (std::array<int32_t, 4>{2956, 2334, 1666, 1276}));
  EXPECT_EQ(version(0).totalCodewords + version(0).version + version(0).alignmentCount, 0);
}

TEST(Gs1QrTables, CountsComeFromTheVersionTable) {
  EXPECT_EQ(gs1QrDataCodewords(2, 1), 16);
  EXPECT_EQ(gs1QrBlockCounts(3, 5), 4);
  // The 81 blocks are both groups together, 20 + 61 for version 40 at level H.
  EXPECT_EQ(gs1QrBlockCounts(4, 40), 81);
  EXPECT_EQ(gs1QrTotalCodewords(5), 134);
  EXPECT_EQ(gs1QrSymbolSizes(40), 177);
  EXPECT_TRUE(gs1QrAlignmentPositions(1).empty());
  const auto v7 = gs1QrAlignmentPositions(7);
  EXPECT_EQ(std::vector<int32_t>(v7.begin(), v7.end()), (std::vector<int32_t>{6, 22, 38}));
  for (int level = 1; level <= 4; ++level)
    EXPECT_EQ(gs1QrDataCodewords(level, 40), kGs1QrLargestCapacity[static_cast<size_t>(level)]);
}

TEST(Gs1QrTables, FormatAndVersionWords) {
  // The index is the two level bits times eight plus the mask, with M = 0, L = 1, H = 2 and Q = 3.
  // H with mask 7 is therefore 2 * 8 + 7 = 23.
  EXPECT_EQ(gs1QrFormatBits[0], 0x5412);   // M, mask 0
  EXPECT_EQ(gs1QrFormatBits[8], 0x77C4);   // L, mask 0
  EXPECT_EQ(gs1QrFormatBits[23], 0x083B);  // H, mask 7
  EXPECT_EQ(gs1QrFormatBits[31], 0x2BED);  // Q, mask 7
  // The words start at version 7, so index 33 is version 40. The bits above the lowest twelve hold
  // the version: 0x28C69 >> 12 is 0x28, which is 40.
  EXPECT_EQ(gs1QrVersionBits[0], 0x07C94);
  EXPECT_EQ(gs1QrVersionBits[33], 0x28C69);
}

TEST(ShiftJisTable, SortedUniqueWithTheChosenPairs) {
  EXPECT_EQ(unicodeToShiftJisTable.size(), 6880u);
  // A strict less-than between neighbours proves both the ascending order and that no code point
  // occurs twice.
  for (size_t i = 1; i < unicodeToShiftJisTable.size(); ++i)
    ASSERT_LT(unicodeToShiftJisTable[i - 1].unicode, unicodeToShiftJisTable[i].unicode);
  EXPECT_EQ(lookupShiftJis(0x005C), 0x815F);
  EXPECT_EQ(lookupShiftJis(0x2014), 0x815C);
  EXPECT_EQ(lookupShiftJis(0xFF07), 0x81AD);
  EXPECT_EQ(lookupShiftJis(0x70B9), 0x935F);         // 点
  EXPECT_EQ(lookupShiftJis(0x3042), 0x82A0);         // あ
  EXPECT_EQ(lookupShiftJis(0x4E2D), 0x9286);         // 中
  EXPECT_FALSE(lookupShiftJis(0x8FD9).has_value());  // 这, simplified only
  EXPECT_FALSE(lookupShiftJis(0x0041).has_value());
}

}  // namespace
}  // namespace qb::barcode
