/*
 * Pins down the table of linear symbologies from several sides: the order of the list, single
 * facts per entry, the EAN/UPC layout functions, the pairing of enum names with stored codes, and
 * the predicates that group codes into families. Stored numbers are turned into enum values with
 * symbologyOfCode and back with storedCode, so a renumbered or missing entry shows up in more than
 * one test.
 */
#include "barcode/symbology_table.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/text.h"

namespace qb::barcode {
namespace {

TEST(SymbologyTable, ComboListsThirtySevenNamesInOrder) {
  auto listed = symbologiesInListOrder();
  // Must stop the test on a mismatch, because the loop below indexes `order` by the length of the
  // list.
  ASSERT_EQ(listed.size(), 37u);
  const int order[] = {24, 23, 25, 26, 27, 28, 29, 15, 16, 17, 33, 30, 31, 32, 34, 43, 22, 13, 14,
                       18, 19, 10, 11, 12, 38, 36, 39, 40, 37, 46, 48, 47, 20, 21, 44, 35, 45};
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(storedCode(listed[i]->code), order[i]) << i;
    // List positions count from 1: code 24 stands first with position 1, code 45 last with 37.
    EXPECT_EQ(listed[i]->listPosition, static_cast<int>(i) + 1);
  }
  // The trailing space belongs to the stored name, here and in "UCC/EAN(GS1)-128 A ".
  EXPECT_EQ(findSymbology(Symbology::Industrial2of5)->name, "Industrial 2of5 ");
  EXPECT_EQ(findSymbology(Symbology::Gs1128A)->name, "UCC/EAN(GS1)-128 A ");
  // Names are held as GBK bytes, so the literal has to be converted before comparing.
  EXPECT_EQ(findSymbology(Symbology::Matrix2of5)->name, platform::gbk("Matrix 25 (矩阵25码)"));
  EXPECT_EQ(findSymbology(Symbology::Supervision)->name, platform::gbk("电子监管码"));
  EXPECT_EQ(findSymbology(Symbology::Gs1128Multi)->name, "UCC/EAN(GS1)-128 Multi");
  // 41 and 42 are gaps in the numbering and must give a null pointer, not a neighbouring entry.
  EXPECT_EQ(findSymbology(symbologyOfCode(41)), nullptr);
  EXPECT_EQ(findSymbology(symbologyOfCode(42)), nullptr);
  // Two-dimensional codes share the enum but have no entry in this table.
  EXPECT_EQ(findSymbology(Symbology::Pdf417), nullptr);
}

TEST(SymbologyTable, FactsReadByOthers) {
  // Gathering the codes in a set checks both ways, whatever the table order: a flag missing from
  // one of the eight or set on another code fails.
  std::set<int> replacing;
  for (const SymbologyInfo& info : linearSymbologies())
    if (info.replacesControlSymbols) replacing.insert(storedCode(info.code));
  EXPECT_EQ(replacing, (std::set<int>{14, 15, 16, 30, 31, 33, 34, 47}));
  // The two supervision codes are encoded as different symbologies, one as GS1-128 C and the other
  // as plain Code 128 C.
  EXPECT_EQ(findSymbology(Symbology::Supervision)->encodeAs, Symbology::Gs1128C);
  EXPECT_EQ(findSymbology(Symbology::DrugSupervision)->encodeAs, Symbology::Code128C);
  EXPECT_EQ(findSymbology(Symbology::MsiPlessey)->checkMethods,
            (std::vector<std::string>{"MOD 10", "MOD 10&10", "MOD 11", "MOD 11&10"}));
  EXPECT_EQ(findSymbology(Symbology::Code39Extended)->checkMethods.size(), 4u);
  EXPECT_EQ(findSymbology(Symbology::GenericData)->checkMethods.size(), 8u);
  EXPECT_TRUE(findSymbology(Symbology::Code128A)->checkMethods.empty());
  EXPECT_EQ(findSymbology(Symbology::Ean13)->dataBoxMaxLength, 13);
  // Postnet accepts three lengths, so the single-length fields stay 0 and entryLengths lists 5, 9
  // and 11.
  EXPECT_EQ(findSymbology(Symbology::Postnet)->dataBoxMaxLength, 0);
  EXPECT_EQ(findSymbology(Symbology::Postnet)->fixedInputLength, 0);
  EXPECT_EQ(findSymbology(Symbology::Postnet)->entryLengths, (std::vector<int>{5, 9, 11}));
  EXPECT_EQ(findSymbology(Symbology::Postal)->entryRule, EntryRule::DataLengths);
  // The two C sets part here: an odd number of digits gets a leading zero in Code 128 C only.
  EXPECT_EQ(findSymbology(Symbology::Code128C)->entryRule, EntryRule::PrependZeroWhenOdd);
  EXPECT_EQ(findSymbology(Symbology::Gs1128C)->entryRule,
            EntryRule::MaxLength);  // odd GS1-128 C data is kept
  EXPECT_TRUE(findSymbology(Symbology::Logmars)->usesRatio);
  EXPECT_FALSE(findSymbology(Symbology::Code128A)->usesRatio);
}

// The main EAN/UPC symbols 23 to 27 carry the family's layout; the add-ons
// 28 and 29 only share its width marks and have lengths of their own.
TEST(SymbologyTable, EanUpcFactsByCode) {
  // `line` records where a case stands in this source, so that a failure inside the shared loop
  // points to its table row. Codes outside the family, such as 22, 30 and the unlisted 41, must
  // give false and zeros from every function.
  struct Row {
    int line;
    int code;
    bool eanUpc;
    bool marks;
    int length;
    int leftQuiet;
    int rightQuiet;
  } rows[] = {
      {__LINE__, 22, false, false, 0, 0, 0},
      {__LINE__, 23, true, true, 8, 7, 7},
      {__LINE__, 24, true, true, 13, 11, 7},
      {__LINE__, 25, true, true, 12, 9, 9},
      {__LINE__, 26, true, true, 7, 9, 7},
      {__LINE__, 27, true, true, 7, 9, 7},
      {__LINE__, 28, false, true, 2, 0, 0},
      {__LINE__, 29, false, true, 5, 0, 0},
      {__LINE__, 30, false, false, 0, 0, 0},
      {__LINE__, 36, false, false, 0, 0, 0},
      {__LINE__, 41, false, false, 0, 0, 0},
      {__LINE__, storedCode(Symbology::GenericData), false, false, 0, 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(isEanUpc(symbologyOfCode(r.code)), r.eanUpc) << "line " << r.line;
    EXPECT_EQ(hasThirteenthMarks(symbologyOfCode(r.code)), r.marks) << "line " << r.line;
    EXPECT_EQ(eanUpcLength(symbologyOfCode(r.code)), r.length) << "line " << r.line;
    EXPECT_EQ(eanUpcLeftQuietModules(symbologyOfCode(r.code)), r.leftQuiet) << "line " << r.line;
    EXPECT_EQ(eanUpcRightQuietModules(symbologyOfCode(r.code)), r.rightQuiet) << "line " << r.line;
    // Only codes with a length have their entry looked up: 41 has none, and its null result must
    // not be dereferenced. For the others the function and both table fields must agree, such as
    // 13 three times for code 24.
    if (r.length > 0) {
      EXPECT_EQ(findSymbology(symbologyOfCode(r.code))->dataBoxMaxLength, r.length) << "line " << r.line;
      EXPECT_EQ(findSymbology(symbologyOfCode(r.code))->fixedInputLength, r.length) << "line " << r.line;
    }
  }
  // 0 selects the two-digit add-on, while 1 and 5 both select the five-digit one.
  EXPECT_EQ(addOnSymbology(0), Symbology::AddOn2);
  EXPECT_EQ(addOnSymbology(1), Symbology::AddOn5);
  EXPECT_EQ(addOnSymbology(5), Symbology::AddOn5);
}

// The names the code uses stand for the codes label files store, each the
// row of the symbology it says.
TEST(SymbologyTable, NamedCodesAreTheStoredCodesOfTheirRows) {
  // `named` comes from the enum and `stored` is the literal number, so renumbering an enum value
  // fails here even if the table moves along with it. That matters because label files hold the
  // number.
  struct Row {
    int named;
    int stored;
    const char* name;
  };
  const Row rows[] = {
      {storedCode(Symbology::Interleaved2of5), 10, "Interleaved 2of5"},
      {storedCode(Symbology::Industrial2of5), 11, "Industrial 2of5 "},
      {storedCode(Symbology::Matrix2of5), 12, "Matrix 25 (矩阵25码)"},
      {storedCode(Symbology::Code39), 13, "Code 39"},
      {storedCode(Symbology::Code39Extended), 14, "Code 39 Extended"},
      {storedCode(Symbology::Code128A), 15, "Code 128 A"},
      {storedCode(Symbology::Code128B), 16, "Code 128 B"},
      {storedCode(Symbology::Code128C), 17, "Code 128 C"},
      {storedCode(Symbology::Code93), 18, "Code 93"},
      {storedCode(Symbology::Code93Extended), 19, "Code 93 Extended"},
      {storedCode(Symbology::MsiPlessey), 20, "Code MSI Plessey"},
      {storedCode(Symbology::Postnet), 21, "Code PostNet"},
      {storedCode(Symbology::Codabar), 22, "Codabar (NW-7)"},
      {storedCode(Symbology::Ean8), 23, "EAN-8/JAN-8"},
      {storedCode(Symbology::Ean13), 24, "EAN-13/JAN-13"},
      {storedCode(Symbology::UpcA), 25, "UPC-A"},
      {storedCode(Symbology::UpcE), 26, "UPC-E"},
      {storedCode(Symbology::UpcE1), 27, "UPC-E Number system 1"},
      {storedCode(Symbology::AddOn2), 28, "UPC_Supp2"},
      {storedCode(Symbology::AddOn5), 29, "UPC_Supp5"},
      {storedCode(Symbology::Gs1128A), 30, "UCC/EAN(GS1)-128 A "},
      {storedCode(Symbology::Gs1128B), 31, "UCC/EAN(GS1)-128 B"},
      {storedCode(Symbology::Gs1128C), 32, "UCC/EAN(GS1)-128 C"},
      {storedCode(Symbology::Code128Auto), 33, "Code 128 Auto"},
      {storedCode(Symbology::Gs1128Auto), 34, "UCC/EAN(GS1)-128 Auto"},
      {storedCode(Symbology::Supervision), 35, "电子监管码"},
      {storedCode(Symbology::Itf14), 36, "ITF-14"},
      {storedCode(Symbology::Sscc18), 37, "SSCC-18"},
      {storedCode(Symbology::Ean14), 38, "EAN-14"},
      {storedCode(Symbology::Scc14Itf), 39, "SCC-14 (ITF)"},
      {storedCode(Symbology::Scc14Gs1128), 40, "SCC-14 (EAN-128)"},
      {storedCode(Symbology::Gs1128Multi), 43, "UCC/EAN(GS1)-128 Multi"},
      {storedCode(Symbology::DrugSupervision), 44, "药品监管码"},
      {storedCode(Symbology::Postal), 45, "邮件条码"},
      {storedCode(Symbology::Code11), 46, "Code 11 (USD-8)"},
      {storedCode(Symbology::Telepen), 47, "Telepen"},
      {storedCode(Symbology::Logmars), 48, "LOGMARS"},
  };
  // Collects the codes checked here for the reverse test at the end, where a listed symbology
  // without a line above is reported.
  std::set<int> named;
  for (const Row& r : rows) {
    EXPECT_EQ(r.named, r.stored) << r.name;
    // Stops before the next line reads the name through a null pointer.
    ASSERT_NE(findSymbology(symbologyOfCode(r.named)), nullptr) << r.name;
    // Every name goes through the conversion; it leaves plain ASCII names as they are, so one
    // comparison serves both kinds.
    EXPECT_EQ(findSymbology(symbologyOfCode(r.named))->name, platform::gbk(r.name)) << r.stored;
    named.insert(r.named);
  }
  // Every listed symbology has its name.
  for (const SymbologyInfo* info : symbologiesInListOrder())
    EXPECT_TRUE(named.count(storedCode(info->code))) << info->code;
}

// The families overlap without being equal: 10 is in the ITF family but is no ITF-14 symbol, while
// 36 and 39 are both. Fixed sets such as 15 offer no choice of Code 128 set, but 33, 43 and 45 do.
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
  // The last three rows lie outside the linear codes, 9 below them, 100 among the two-dimensional
  // ones and 1000 beyond both, and must answer false throughout.
  for (const Row& r : rows) {
    EXPECT_EQ(isLinearCode(symbologyOfCode(r.code)), r.linear) << r.code;
    EXPECT_EQ(isItfFamily(symbologyOfCode(r.code)), r.itfFamily) << r.code;
    EXPECT_EQ(isItf14Symbol(symbologyOfCode(r.code)), r.itf14) << r.code;
    EXPECT_EQ(choosesCheckMethod(symbologyOfCode(r.code)), r.checkMethod) << r.code;
    EXPECT_EQ(choosesCode128Set(symbologyOfCode(r.code)), r.code128Set) << r.code;
  }
  // A code whose check method is chosen has the methods to choose from.
  for (const SymbologyInfo* info : symbologiesInListOrder())
    EXPECT_EQ(choosesCheckMethod(info->code), !info->checkMethods.empty()) << info->code;
}

}  // namespace
}  // namespace qb::barcode
