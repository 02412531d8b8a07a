// Every symbol a standard reader can read decodes back to its data with
// zxing-cpp, from a plain rasterisation of its element string.

#include <gtest/gtest.h>

#include <algorithm>

#include "barcode/linear/encoder_state.h"
#include "support/decode.h"
#include "support/element_raster.h"
#include "support/linear_encoding.h"

namespace qb::barcode {
namespace {

using test::LinearCase;

struct DecodeRow {
  DecodeRow(int line, LinearCase input, const char* format, std::string expected,
            test::DecodeOptions extra = {}, bool ratio = false, std::string identifier = {})
      : line(line),
        input(std::move(input)),
        format(format),
        expected(std::move(expected)),
        extra(extra),
        ratio(ratio),
        identifier(std::move(identifier)) {}
  int line;
  LinearCase input;
  const char* format;    // zxing-cpp's format name
  std::string expected;  // the decoded text
  test::DecodeOptions extra;
  bool ratio;              // wide elements at 2.5 narrow widths
  std::string identifier;  // expected symbology identifier, when it matters
};

// The name zxing-cpp reads a format restriction by ("EAN-13" → "EAN13").
std::string zxingFormatName(std::string name) {
  name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
  return name;
}

test::Decoded decodeRow(const DecodeRow& row) {
  ElementString elements = test::encodeLinear(row.input);
  EXPECT_FALSE(elements.empty());
  QImage image =
      test::rasterizeElements(elements, row.ratio ? test::ratioRaster() : test::ElementRasterOptions{});
  test::DecodeOptions options = row.extra;
  options.format = zxingFormatName(row.format);
  return test::decodeImage(image, options);
}

void expectDecodes(const DecodeRow& row) {
  SCOPED_TRACE("row at line " + std::to_string(row.line));
  test::Decoded decoded = decodeRow(row);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.format, row.format);
  EXPECT_EQ(decoded.text, row.expected);
  if (!row.identifier.empty()) {
    EXPECT_EQ(decoded.symbologyIdentifier, row.identifier);
  }
}

LinearEncodeOptions mode(Code128SetMode m) { return test::withMode(m); }

test::DecodeOptions code39Options(bool extended, bool validate) {
  test::DecodeOptions options;
  options.code39Extended = extended;
  options.validateCode39Check = validate;
  return options;
}

test::DecodeOptions addOnOptions() {
  test::DecodeOptions options;
  options.readEanAddOn = true;
  return options;
}

TEST(LinearDecode, Code128Family) {
  const DecodeRow rows[] = {
      {__LINE__, {15, "CODE 128 A\tTAB"}, "Code128", "CODE 128 A\tTAB"},
      {__LINE__, {15, "LINE<CR><LF>END"}, "Code128", "LINE\r\nEND"},
      {__LINE__, {16, "Code 128 b ~{|}"}, "Code128", "Code 128 b ~{|}"},
      {__LINE__, {17, "0123456789"}, "Code128", "0123456789"},
      {__LINE__, {17, "12345"}, "Code128", "012345"},  // the leading zero of odd data
      {__LINE__, {44, "12345678901234567890"}, "Code128", "12345678901234567890"},
      {__LINE__, {33, "AB1234cd\x01x"}, "Code128", "AB1234cd\x01x"},
      {__LINE__, {33, "12ab<CR>cd56789<HT>X"}, "Code128", "12ab\rcd56789\tX"},
      {__LINE__,
       {33, "ab<SOH>c<NAK>DE123456789"},
       "Code128",
       "ab\x01"
       "c\x15"
       "DE123456789"},
      {__LINE__, {33, "1234ABCD", mode(Code128SetMode::AutoB)}, "Code128", "1234ABCD"},
      {__LINE__, {33, "lower<GS>UPPER", mode(Code128SetMode::AutoA)}, "Code128", "lower\x1dUPPER"},
      {__LINE__, {33, "x<DEL>Y"}, "Code128", "x\x7fY"},
      {__LINE__, {45, "RR12345678CN"}, "Code128", "RR12345678CN"},
  };
  for (const DecodeRow& row : rows) expectDecodes(row);
}

TEST(LinearDecode, Gs1128WithIdentifierAndSeparators) {
  const DecodeRow rows[] = {
      {__LINE__, {34, "0109501101530003"}, "Code128", "0109501101530003", {}, false, "]C1"},
      {__LINE__, {30, "10ABC"}, "Code128", "10ABC", {}, false, "]C1"},
      {__LINE__, {31, "10abc"}, "Code128", "10abc", {}, false, "]C1"},
      {__LINE__, {32, "0109501101530003"}, "Code128", "0109501101530003", {}, false, "]C1"},
      // Odd GS1-128 C data keeps its last digit, encoded through code set B.
      {__LINE__, {32, "01095011015300031"}, "Code128", "01095011015300031", {}, false, "]C1"},
      {__LINE__, {35, "211234567890123456789"}, "Code128", "211234567890123456789", {}, false, "]C1"},
      {__LINE__,
       {37, "00950110153000003", test::withCheck()},
       "Code128",
       "00009501101530000038",
       {},
       false,
       "]C1"},
      {__LINE__, {38, "0950110153000", test::withCheck()}, "Code128", "0109501101530003", {}, false, "]C1"},
      {__LINE__, {40, "0950110153000", test::withCheck()}, "Code128", "0109501101530003", {}, false, "]C1"},
      // Variable AI 10 before AI 17: separator after the batch, none at the end.
      {__LINE__,
       {43, "10AB7Q9172512310109501101530003", {}, "2-5,2-6,2-14"},
       "Code128",
       "10AB7Q9\x1d"
       "172512310109501101530003",
       {},
       false,
       "]C1"},
      // GTIN (fixed) then serial (variable, last): no separator at all.
      {__LINE__,
       {43, "010950110153000321XYZ12345", {}, "2-14,2-20"},
       "Code128",
       "010950110153000321XYZ12345",
       {},
       false,
       "]C1"},
      // AI 8005 is fixed length in the table but outside GS1's predefined list.
      {__LINE__,
       {43, "800512345610ABC", {}, "4-6,2-3"},
       "Code128",
       "8005123456\x1d"
       "10ABC",
       {},
       false,
       "]C1"},
      // An AI the table does not know is taken as variable length.
      {__LINE__,
       {43, "7240ABC10XYZ", {}, "4-3,2-3"},
       "Code128",
       "7240ABC\x1d"
       "10XYZ",
       {},
       false,
       "]C1"},
  };
  for (const DecodeRow& row : rows) expectDecodes(row);
}

TEST(LinearDecode, EanUpc) {
  const DecodeRow rows[] = {
      {__LINE__, {24, "400638133393"}, "EAN-13", "4006381333931"},
      {__LINE__, {24, "012345678905"}, "EAN-13", "0123456789050"},
      {__LINE__, {23, "9638507"}, "EAN-8", "96385074"},
      {__LINE__, {25, "03600029145"}, "UPC-A", "036000291452"},
      {__LINE__, {26, "425261"}, "UPC-E", "04252614"},
      {__LINE__, {27, "425261"}, "UPC-E", "14252611"},
  };
  for (const DecodeRow& row : rows) expectDecodes(row);
}

// The painter draws a main symbol and its add-on from two encodes, the add-on
// after a gap; the test joins the two element strings the same way.
TEST(LinearDecode, EanUpcWithAddOns) {
  struct Row {
    int line;
    int mainCode;
    std::string main;
    int addOnCode;
    std::string addOn;
    const char* format;
    std::string expected;
  };
  const Row rows[] = {
      {__LINE__, 24, "978020137962", 28, "24", "EAN13", "9780201379624 24"},
      {__LINE__, 24, "978020137962", 29, "52495", "EAN13", "9780201379624 52495"},
      {__LINE__, 25, "03600029145", 29, "90000", "UPC-A", "036000291452 90000"},
      {__LINE__, 26, "425261", 28, "12", "UPC-E", "04252614 12"},
      {__LINE__, 26, "425261", 29, "86104", "UPC-E", "04252614 86104"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("row at line " + std::to_string(row.line));
    ElementString main = test::encodeLinear({row.mainCode, row.main});
    ElementString addOn;
    ASSERT_TRUE(encodeLinearSymbol(row.addOn, symbologyOfCode(row.addOnCode), {}, addOn));
    QImage image = test::rasterizeElements(main + "33" + addOn);
    test::DecodeOptions options = addOnOptions();
    options.format = zxingFormatName(row.format);
    test::Decoded decoded = test::decodeImage(image, options);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, row.expected);
  }
}

TEST(LinearDecode, Code39AndCode93) {
  const DecodeRow rows[] = {
      {__LINE__, {13, "CODE39 A-Z.$/+%"}, "Code39", "CODE39 A-Z.$/+%", {}, true},
      {__LINE__, {48, "LOGMARS-1"}, "Code39", "LOGMARS-1", {}, true},
      {__LINE__, {13, "CODE39", test::withCheck()}, "Code39", "CODE39", code39Options(false, true), true},
      {__LINE__,
       {14, "Full ascii: a+b=c!"},
       "Code39",
       "Full ascii: a+b=c!",
       code39Options(true, false),
       true},
      {__LINE__, {14, "line<CR>"}, "Code39", "line\r", code39Options(true, false), true},
      // The MOD 43 character over the full-ASCII pairs, as one Code 39 character.
      {__LINE__, {14, "Ab", test::withCheck()}, "Code39", "Ab", code39Options(true, true), true},
      {__LINE__, {14, "a", test::withCheck()}, "Code39", "a", code39Options(true, true), true},
      {__LINE__,
       {14, "lower case!", test::withCheck()},
       "Code39",
       "lower case!",
       code39Options(true, true),
       true},
      {__LINE__, {18, "TEST93"}, "Code93", "TEST93"},
      {__LINE__, {18, "CODE 93-$/+%."}, "Code93", "CODE 93-$/+%."},
      {__LINE__, {19, "Code 93 ext-1.x"}, "Code93", "Code 93 ext-1.x"},
  };
  for (const DecodeRow& row : rows) expectDecodes(row);
}

TEST(LinearDecode, TwoOfFiveAndCodabar) {
  test::DecodeOptions itfCheck;
  itfCheck.validateItfCheck = true;
  const DecodeRow rows[] = {
      {__LINE__, {10, "123456"}, "ITF", "123456", {}, true},
      {__LINE__, {10, "12345"}, "ITF", "012345", {}, true},
      {__LINE__, {10, "12345", test::withCheck()}, "ITF", "123457", {}, true},
      {__LINE__, {36, "1540014128876", test::withCheck()}, "ITF", "15400141288763", itfCheck, true},
      // Thirteen ITF-14 digits without the check flag still get their check digit.
      {__LINE__, {36, "1540014128876"}, "ITF", "15400141288763", itfCheck, true},
      {__LINE__, {39, "15400141288763"}, "ITF", "15400141288763", itfCheck, true},
      // zxing-cpp leaves the start and stop characters out of the text.
      {__LINE__, {22, "A40156B"}, "Codabar", "40156", {}, true},
      {__LINE__, {22, "C12-$:/.+D"}, "Codabar", "12-$:/.+", {}, true},
      {__LINE__, {22, "A4015B", test::withCheck()}, "Codabar", "40150", {}, true},
      {__LINE__, {22, "A4015B", test::withCheck(1)}, "Codabar", "40155", {}, true},
  };
  for (const DecodeRow& row : rows) expectDecodes(row);
}

}  // namespace
}  // namespace qb::barcode
