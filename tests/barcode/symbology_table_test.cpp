#include "barcode/symbology_table.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text.h"

namespace qb::barcode {
namespace {

TEST(SymbologyTable, ComboListsThirtySevenNamesInOrder) {
  auto listed = symbologiesInListOrder();
  ASSERT_EQ(listed.size(), 37u);
  const int order[] = {24, 23, 25, 26, 27, 28, 29, 15, 16, 17, 33, 30, 31, 32, 34, 43, 22, 13, 14,
                       18, 19, 10, 11, 12, 38, 36, 39, 40, 37, 46, 48, 47, 20, 21, 44, 35, 45};
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i]->code, order[i]) << i;
    EXPECT_EQ(listed[i]->listPosition, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(findSymbology(11)->name, "Industrial 2of5 ");
  EXPECT_EQ(findSymbology(30)->name, "UCC/EAN(GS1)-128 A ");
  EXPECT_EQ(findSymbology(12)->name, platform::gbk("Matrix 25 (矩阵25码)"));
  EXPECT_EQ(findSymbology(35)->name, platform::gbk("电子监管码"));
  EXPECT_EQ(findSymbology(43)->name, "UCC/EAN(GS1)-128 Multi");
  EXPECT_EQ(findSymbology(41), nullptr);
  EXPECT_EQ(findSymbology(42), nullptr);
  EXPECT_EQ(findSymbology(100), nullptr);
}

TEST(SymbologyTable, FactsReadByOthers) {
  std::set<int> replacing;
  for (const SymbologyInfo& info : linearSymbologies())
    if (info.replacesControlSymbols) replacing.insert(info.code);
  EXPECT_EQ(replacing, (std::set<int>{14, 15, 16, 30, 31, 33, 34, 47}));
  EXPECT_EQ(findSymbology(35)->encodeAs, 32);
  EXPECT_EQ(findSymbology(44)->encodeAs, 17);
  EXPECT_EQ(findSymbology(20)->checkMethods,
            (std::vector<std::string>{"MOD 10", "MOD 10&10", "MOD 11", "MOD 11&10"}));
  EXPECT_EQ(findSymbology(14)->checkMethods.size(), 4u);
  EXPECT_EQ(findSymbology(kGenericDataCode)->checkMethods.size(), 8u);
  EXPECT_TRUE(findSymbology(15)->checkMethods.empty());
  EXPECT_EQ(findSymbology(24)->dataBoxMaxLength, 13);
  EXPECT_EQ(findSymbology(21)->dataBoxMaxLength, 0);
  EXPECT_EQ(findSymbology(21)->fixedInputLength, 0);
  EXPECT_EQ(findSymbology(21)->entryLengths, (std::vector<int>{5, 9, 11}));
  EXPECT_EQ(findSymbology(45)->entryRule, EntryRule::DataLengths);
  EXPECT_EQ(findSymbology(17)->entryRule, EntryRule::PrependZeroWhenOdd);
  EXPECT_EQ(findSymbology(32)->entryRule, EntryRule::MaxLength);  // odd GS1-128 C data is kept
  EXPECT_TRUE(findSymbology(48)->usesRatio);
  EXPECT_FALSE(findSymbology(15)->usesRatio);
}

// The main EAN/UPC symbols 23 to 27 carry the family's layout; the add-ons
// 28 and 29 only share its width marks and have lengths of their own.
TEST(SymbologyTable, EanUpcFactsByCode) {
  struct Row {
    int line;
    int code;
    bool eanUpc;
    bool marks;
    int length;
    int leftQuiet;
    int rightQuiet;
  } rows[] = {
      {__LINE__, 22, false, false, 0, 0, 0}, {__LINE__, 23, true, true, 8, 7, 7},
      {__LINE__, 24, true, true, 13, 11, 7}, {__LINE__, 25, true, true, 12, 9, 9},
      {__LINE__, 26, true, true, 7, 9, 7},   {__LINE__, 27, true, true, 7, 9, 7},
      {__LINE__, 28, false, true, 2, 0, 0},  {__LINE__, 29, false, true, 5, 0, 0},
      {__LINE__, 30, false, false, 0, 0, 0}, {__LINE__, 36, false, false, 0, 0, 0},
      {__LINE__, 41, false, false, 0, 0, 0}, {__LINE__, kGenericDataCode, false, false, 0, 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(isEanUpc(r.code), r.eanUpc) << "line " << r.line;
    EXPECT_EQ(hasThirteenthMarks(r.code), r.marks) << "line " << r.line;
    EXPECT_EQ(eanUpcLength(r.code), r.length) << "line " << r.line;
    EXPECT_EQ(eanUpcLeftQuietModules(r.code), r.leftQuiet) << "line " << r.line;
    EXPECT_EQ(eanUpcRightQuietModules(r.code), r.rightQuiet) << "line " << r.line;
    if (r.length > 0) {
      EXPECT_EQ(findSymbology(r.code)->dataBoxMaxLength, r.length) << "line " << r.line;
      EXPECT_EQ(findSymbology(r.code)->fixedInputLength, r.length) << "line " << r.line;
    }
  }
  EXPECT_EQ(addOnSymbology(0), 28);
  EXPECT_EQ(addOnSymbology(1), 29);
  EXPECT_EQ(addOnSymbology(5), 29);
}

}  // namespace
}  // namespace qb::barcode
