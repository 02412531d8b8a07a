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

// The names the code uses stand for the codes label files store, each the
// row of the symbology it says.
TEST(SymbologyTable, NamedCodesAreTheStoredCodesOfTheirRows) {
  struct Row {
    int named;
    int stored;
    const char* name;
  };
  const Row rows[] = {
      {kInterleaved2of5Code, 10, "Interleaved 2of5"},
      {kIndustrial2of5Code, 11, "Industrial 2of5 "},
      {kMatrix2of5Code, 12, "Matrix 25 (矩阵25码)"},
      {kCode39Code, 13, "Code 39"},
      {kCode39ExtendedCode, 14, "Code 39 Extended"},
      {kCode128ACode, 15, "Code 128 A"},
      {kCode128BCode, 16, "Code 128 B"},
      {kCode128CCode, 17, "Code 128 C"},
      {kCode93Code, 18, "Code 93"},
      {kCode93ExtendedCode, 19, "Code 93 Extended"},
      {kMsiPlesseyCode, 20, "Code MSI Plessey"},
      {kPostnetCode, 21, "Code PostNet"},
      {kCodabarCode, 22, "Codabar (NW-7)"},
      {kEan8Code, 23, "EAN-8/JAN-8"},
      {kEan13Code, 24, "EAN-13/JAN-13"},
      {kUpcACode, 25, "UPC-A"},
      {kUpcECode, 26, "UPC-E"},
      {kUpcE1Code, 27, "UPC-E Number system 1"},
      {kAddOn2Code, 28, "UPC_Supp2"},
      {kAddOn5Code, 29, "UPC_Supp5"},
      {kGs1128ACode, 30, "UCC/EAN(GS1)-128 A "},
      {kGs1128BCode, 31, "UCC/EAN(GS1)-128 B"},
      {kGs1128CCode, 32, "UCC/EAN(GS1)-128 C"},
      {kCode128AutoCode, 33, "Code 128 Auto"},
      {kGs1128AutoCode, 34, "UCC/EAN(GS1)-128 Auto"},
      {kSupervisionCode, 35, "电子监管码"},
      {kItf14Code, 36, "ITF-14"},
      {kSscc18Code, 37, "SSCC-18"},
      {kEan14Code, 38, "EAN-14"},
      {kScc14ItfCode, 39, "SCC-14 (ITF)"},
      {kScc14Gs1128Code, 40, "SCC-14 (EAN-128)"},
      {kGs1128MultiCode, 43, "UCC/EAN(GS1)-128 Multi"},
      {kDrugSupervisionCode, 44, "药品监管码"},
      {kPostalCode, 45, "邮件条码"},
      {kCode11Code, 46, "Code 11 (USD-8)"},
      {kTelepenCode, 47, "Telepen"},
      {kLogmarsCode, 48, "LOGMARS"},
  };
  std::set<int> named;
  for (const Row& r : rows) {
    EXPECT_EQ(r.named, r.stored) << r.name;
    ASSERT_NE(findSymbology(r.named), nullptr) << r.name;
    EXPECT_EQ(findSymbology(r.named)->name, platform::gbk(r.name)) << r.stored;
    named.insert(r.named);
  }
  // Every listed symbology has its name.
  for (const SymbologyInfo* info : symbologiesInListOrder())
    EXPECT_TRUE(named.count(info->code)) << info->code;
}

TEST(SymbologyTable, FamiliesOfCodes) {
  struct Row {
    int code;
    bool linear, itfFamily, itf14, checkMethod, code128Set;
  };
  const Row rows[] = {
      {10, true, true, false, false, false},     {36, true, true, true, false, false},
      {39, true, true, true, false, false},      {11, true, false, false, false, false},
      {13, true, false, false, true, false},     {48, true, false, false, true, false},
      {22, true, false, false, true, false},     {20, true, false, false, true, false},
      {46, true, false, false, true, false},     {33, true, false, false, false, true},
      {43, true, false, false, false, true},     {45, true, false, false, false, true},
      {15, true, false, false, false, false},    {37, true, false, false, false, false},
      {9, false, false, false, false, false},    {100, false, false, false, false, false},
      {1000, false, false, false, false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(isLinearCode(r.code), r.linear) << r.code;
    EXPECT_EQ(isItfFamily(r.code), r.itfFamily) << r.code;
    EXPECT_EQ(isItf14Symbol(r.code), r.itf14) << r.code;
    EXPECT_EQ(choosesCheckMethod(r.code), r.checkMethod) << r.code;
    EXPECT_EQ(choosesCode128Set(r.code), r.code128Set) << r.code;
  }
  // A code whose check method is chosen has the methods to choose from.
  for (const SymbologyInfo* info : symbologiesInListOrder())
    EXPECT_EQ(choosesCheckMethod(info->code), !info->checkMethods.empty()) << info->code;
}

}  // namespace
}  // namespace qb::barcode
