#include <gtest/gtest.h>

#include <string>

#include "barcode/linear/check_digits.h"
#include "barcode/linear/element_string.h"
#include "barcode/linear/pipeline.h"
#include "support/linear_encoding.h"

namespace qb::barcode {
namespace {

TEST(LinearPipeline, PrepareCompletesDataBySymbology) {
  struct Row {
    int line;
    int code;
    std::string data;
    bool addCheck;
    int method;
    std::string expected;
  };
  const Row rows[] = {
      // EAN/UPC gain their check digit whatever the flag says; full data is left alone.
      {__LINE__, 24, "400638133393", false, 0, "4006381333931"},
      {__LINE__, 24, "4006381333930", true, 0, "4006381333930"},
      {__LINE__, 23, "9638507", false, 0, "96385074"},
      {__LINE__, 25, "03600029145", false, 0, "036000291452"},
      {__LINE__, 26, "425261", false, 0, "4252614"},
      {__LINE__, 27, "425261", false, 0, "4252611"},
      // Interleaved 2 of 5.
      {__LINE__, 10, "12345", false, 0, "012345"},
      {__LINE__, 10, "1234", false, 0, "1234"},
      {__LINE__, 10, "12345", true, 0, "123457"},
      {__LINE__, 10, "1234", true, 0, "012348"},
      {__LINE__, 10, "", true, 0, "00"},
      // ITF-14 / SCC-14: thirteen digits gain the check digit even without the flag.
      {__LINE__, 36, "1540014128876", true, 0, "15400141288763"},
      {__LINE__, 36, "1540014128876", false, 0, "15400141288763"},
      {__LINE__, 39, "1540014128876", false, 0, "15400141288763"},
      {__LINE__, 36, "15400141288760", true, 0, "15400141288760"},
      // EAN-14 and SSCC-18 with their AI.
      {__LINE__, 38, "0950110153000", true, 0, "0109501101530003"},
      {__LINE__, 38, "09501101530003", true, 0, "0109501101530003"},
      {__LINE__, 38, "010950110153000", true, 0, "0109501101530003"},
      {__LINE__, 38, "0950110153000", false, 0, "0950110153000"},
      {__LINE__, 40, "0950110153000", true, 0, "0109501101530003"},
      {__LINE__, 37, "00950110153000003", true, 0, "00009501101530000038"},
      {__LINE__, 37, "009501101530000038", true, 0, "00009501101530000038"},
      {__LINE__, 37, "0000950110153000003", true, 0, "00009501101530000038"},
      // Code 39 family by method; Code 39 Extended sums over the replaced names.
      {__LINE__, 13, "CODE39", true, 0, "CODE39W"},
      {__LINE__, 13, "CODE39", true, 7, "CODE39"},
      {__LINE__, 14, "AB<CR>", true, 1, "AB<CR>" + computeCheckDigit(Symbology::Code39Extended, "AB<CR>", 1)},
      {__LINE__, 14, "a", true, 0, "a8"},
      // MSI: method 0 is the MSI mod 10, not the GS1 one; MOD 11 of 10 is "10".
      {__LINE__, 20, "7046", true, 0, "70466"},
      {__LINE__, 20, "7046", true, 1, "704668"},
      {__LINE__, 20, "99", true, 2, "9910"},
      {__LINE__, 20, "99", true, 3, "99101"},
      {__LINE__, 20, "7046", true, 9, "7046"},
      {__LINE__, 46, "407-52", true, 0, "407-5267"},
      {__LINE__, 11, "1234", true, 0, "12348"},
      {__LINE__, 12, "1234", true, 0, "12348"},
      // The mail barcode: the check digit goes between characters 10 and 11.
      {__LINE__, 45, "RR47312482CN", true, 0, "RR473124829CN"},
      {__LINE__, 45, "RR47312482C", true, 0, "RR47312482C"},
      {__LINE__, 45, "RR473124829CN", true, 0, "RR473124829CN"},
      // Codabar: the check digit of the body before the stop character.
      {__LINE__, 22, "A7046B", true, 0, "A70461B"},
      {__LINE__, 22, "A7046B", true, 1, "A70461B"},
      {__LINE__, 22, "A7046B", true, 2, "A7046B"},
      {__LINE__, 1000, "7046", true, kMod10And10Msi, "704668"},
      {__LINE__, 1000, "7046", false, kMod10, "7046"},
      {__LINE__, 33, "<GS>12", true, 0, "<GS>12"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(prepareLinearData(symbologyOfCode(r.code), r.data, r.addCheck, r.method), r.expected);
  }
}

TEST(LinearPipeline, EncodeFailsWithoutEncoderAndKeepsOutput) {
  for (int code : {41, 42, 1000, 100, 0}) {
    ElementString out = "kept";
    EXPECT_FALSE(encodeLinearSymbol("123", symbologyOfCode(code), {}, out)) << code;
    EXPECT_EQ(out, "kept");
  }
  ElementString out = "kept";
  EXPECT_FALSE(encodeLinearSymbol("", Symbology::Codabar, {}, out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(encodeLinearResult("123", Symbology::Code128Auto, {}).work.workingText.empty());
}

// The GS1 layout is an option of each encode: what one object's encode was
// given never reaches the next one.
TEST(LinearPipeline, Gs1LayoutTravelsWithEachEncode) {
  buildLinearSymbolTables();
  const std::string data =
      "10ABC123"
      "0109501101530003";
  LinearEncodeOptions split, none;
  split.gs1Layout = "2-6,2-14";
  ElementString before, withLayout, after;
  const bool plain = encodeLinearSymbol(data, Symbology::Gs1128Multi, none, before);
  ASSERT_TRUE(encodeLinearSymbol(data, Symbology::Gs1128Multi, split, withLayout));
  EXPECT_EQ(encodeLinearSymbol(data, Symbology::Gs1128Multi, none, after), plain);
  EXPECT_EQ(after, before);
  EXPECT_NE(withLayout, before);
  ElementString again;
  ASSERT_TRUE(encodeLinearSymbol(data, Symbology::Gs1128Multi, split, again));
  EXPECT_EQ(again, withLayout);
}

TEST(LinearPipeline, SupervisionCodesEncodeAsTheirCode128Sets) {
  ElementString a, b;
  ASSERT_TRUE(encodeLinearSymbol("21123456789012345678", Symbology::Supervision, {}, a));
  ASSERT_TRUE(encodeLinearSymbol("21123456789012345678", Symbology::Gs1128C, {}, b));
  EXPECT_EQ(a, b);
  ASSERT_TRUE(encodeLinearSymbol("12345678901234567890", Symbology::DrugSupervision, {}, a));
  ASSERT_TRUE(encodeLinearSymbol("12345678901234567890", Symbology::Code128C, {}, b));
  EXPECT_EQ(a, b);
}

TEST(LinearPipeline, WidthsBecomeElements) {
  EXPECT_EQ(widthsToElementString("1234"), "5173");
  EXPECT_EQ(widthsToElementString("4321"), "8260");
  EXPECT_EQ(widthsToElementString(""), "");
}

}  // namespace
}  // namespace qb::barcode
