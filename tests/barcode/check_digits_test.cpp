#include "barcode/linear/check_digits.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::barcode {
namespace {

// The worked examples: data, then MOD 10, MOD 10_MSI, MOD 10_UNISON, MOD 11,
// MOD 11,2, MOD 11,10, MOD 36, MOD 43 and MOD 34.
TEST(CheckDigits, WorkedExamplesOfEveryMethod) {
  struct Row {
    int line;
    std::string data;
    std::string mod10, msi, unison, mod11, mod11_2, mod11_10, mod36, mod43, mod34;
  };
  const Row rows[] = {
      {__LINE__, "40721", "2", "3", "3", "6", "5", "7", "O", "E", "W"},
      {__LINE__, "7046", "1", "6", "1", "7", "4", "1", "4", "H", "5"},
      {__LINE__, "", "0", "0", "0", "0", "", "1", "0", "0", "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(computeMod10CheckDigit(r.data), r.mod10);
    EXPECT_EQ(computeMod10MsiCheckDigit(r.data), r.msi);
    EXPECT_EQ(computeMod10UnisonCheckDigit(r.data), r.unison);
    EXPECT_EQ(computeMod11CheckDigit(r.data), r.mod11);
    EXPECT_EQ(computeMod11_2CheckDigit(r.data), r.mod11_2);
    EXPECT_EQ(computeMod11_10CheckDigit(r.data), r.mod11_10);
    EXPECT_EQ(computeMod36CheckDigit(r.data), r.mod36);
    EXPECT_EQ(computeMod43CheckDigit(r.data), r.mod43);
    EXPECT_EQ(computeMod34CheckDigit(r.data), r.mod34);
  }
  EXPECT_EQ(computeMod36CheckDigit("AB12"), "H");
  EXPECT_EQ(computeMod34CheckDigit("AB12"), "J");
}

TEST(CheckDigits, GenericMethodsByIndex) {
  struct Row {
    int line;
    std::string data;
    int method;
    std::string expected;
  };
  const Row rows[] = {
      {__LINE__, "40721", kMod10, "2"},
      {__LINE__, "40721", kMod11_2, "5"},
      {__LINE__, "7046", kMod10And10Msi, "68"},
      {__LINE__, "7046", kMod11And10Msi, "76"},
      {__LINE__, "40721", kMod36, "O"},
      {__LINE__, "40721", kMod43, "E"},
      {__LINE__, "40721", kMod34, "W"},
      {__LINE__, "40721", 11, ""},
      {__LINE__, "40721", -1, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(computeCheckDigitByMethod(r.data, r.method), r.expected);
    EXPECT_EQ(computeCheckDigit(Symbology::GenericData, r.data, r.method), r.expected);
  }
  EXPECT_EQ(genericCheckMethodNames().size(), 11u);
  EXPECT_EQ(genericCheckMethodNames()[10], platform::gbk("MOD 34(去I,O)"));
}

TEST(CheckDigits, SpecialRoutines) {
  EXPECT_EQ(computeMod43CheckDigit("CODE39"), "W");
  EXPECT_EQ(computeCode11CheckDigits("407-52", 0), "67");
  EXPECT_EQ(computeCode11CheckDigits("407-52", 1), "6");
  EXPECT_EQ(computeCode11CheckDigits("", 0), "00");
  // Ten and more characters: C's weights restart after 10, K's after 9; 10 is "-".
  EXPECT_EQ(computeCode11CheckDigits("12345678901", 0), "4-");
  EXPECT_EQ(computeCode11CheckDigits("123", 1), "-");
  EXPECT_EQ(computeMailCheckDigit("47312482"), "9");
  EXPECT_EQ(computeMailCheckDigit(""), "5");
  EXPECT_EQ(computeMod11CheckDigit("99"), "X");
  EXPECT_EQ(expandUpcEToUpcABody("425261"), "4210000526");
  EXPECT_EQ(expandUpcEToUpcABody("425267"), "4252600007");
  EXPECT_EQ(expandUpcEToUpcABody("123453"), "1230000045");
  EXPECT_EQ(expandUpcEToUpcABody("123454"), "1234000005");
}

TEST(CheckDigits, CharactersOutsideAMethodsAlphabet) {
  // A full-width character adds nothing to MOD 43.
  EXPECT_EQ(computeMod43CheckDigit(platform::gbk("CODE39") + platform::gbk("Ａ")), "W");
  // MOD 36 ignores everything after the eleventh character.
  EXPECT_EQ(computeMod36CheckDigit("12345678901"), computeMod36CheckDigit("12345678901ZZZ"));
}

TEST(CheckDigits, BySymbology) {
  struct Row {
    int line;
    int code;
    std::string data;
    int method;
    std::string expected;
  };
  const Row rows[] = {
      {__LINE__, 24, "400638133393", 0, "1"},
      {__LINE__, 23, "9638507", 0, "4"},
      {__LINE__, 25, "03600029145", 0, "2"},
      {__LINE__, 26, "425261", 0, "4"},
      {__LINE__, 27, "425261", 0, "1"},
      {__LINE__, 36, "1540014128876", 0, "3"},
      {__LINE__, 10, "1234", 0, computeMod10CheckDigit("1234")},
      {__LINE__, 13, "CODE39", 0, "W"},
      {__LINE__, 13, "CODE39", 1, computeMod10CheckDigit("CODE39")},
      {__LINE__, 13, "CODE39", 4, ""},
      {__LINE__, 48, "CODE39", 0, "W"},
      // Code 39 Extended sums its MOD 43 over the full-ASCII pairs: "a" is "+A".
      {__LINE__, 14, "a", 0, "8"},
      {__LINE__, 14, "<CR>", 0, computeMod43CheckDigit("$M")},
      {__LINE__, 46, "407-52", 0, "67"},
      {__LINE__, 46, "407-52", 1, "6"},
      {__LINE__, 22, "7046", 0, "1"},
      {__LINE__, 22, "7046", 1, "1"},
      {__LINE__, 22, "7046", 2, ""},
      {__LINE__, 20, "7046", 0, "6"},
      {__LINE__, 20, "7046", 1, "68"},
      {__LINE__, 20, "7046", 2, "7"},
      // MSI writes a MOD 11 value of 10 as the two digits "10".
      {__LINE__, 20, "99", 2, "10"},
      {__LINE__, 20, "99", 3, "101"},
      {__LINE__, 45, "47312482", 0, "9"},
      {__LINE__, 38, "0950110153000", 0, "3"},
      {__LINE__, 38, "010950110153000", 0, "3"},
      {__LINE__, 38, "09501101530003", 0, ""},
      {__LINE__, 37, "00950110153000003", 0, "8"},
      {__LINE__, 37, "0000950110153000003", 0, "8"},
      {__LINE__, 37, "000950110153000003", 0, ""},
      {__LINE__, 33, "12345", 0, ""},
      {__LINE__, 47, "12345", 0, ""},
      {__LINE__, 41, "12345", 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(computeCheckDigit(symbologyOfCode(r.code), r.data, r.method), r.expected);
  }
}

}  // namespace
}  // namespace qb::barcode
