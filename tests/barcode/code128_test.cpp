#include "barcode/linear/code128.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "barcode/linear/code128_table.h"
#include "barcode/linear/pipeline.h"
#include "support/decode.h"
#include "support/element_raster.h"
#include "support/linear_encoding.h"

namespace qb::barcode {
namespace {

// The working record of an encode: its symbol values, start character first,
// without the check character, and the set the encoder ended in.
LinearEncoderState workOf(int code, const std::string& data, Code128SetMode mode = Code128SetMode::Automatic,
                          const std::string& layout = "") {
  LinearEncodeOptions options;
  options.code128Mode = mode;
  options.gs1Layout = layout;
  LinearEncodeResult result = encodeLinearResult(data, symbologyOfCode(code), options);
  EXPECT_TRUE(result);
  ElementString out;
  EXPECT_TRUE(encodeLinearSymbol(data, symbologyOfCode(code), options, out));
  EXPECT_EQ(out, result.elements);
  return result.work;
}

std::vector<int> valuesOf(int code, const std::string& data, Code128SetMode mode = Code128SetMode::Automatic,
                          const std::string& layout = "") {
  return workOf(code, data, mode, layout).symbolValues;
}

constexpr int kStartA = 103, kStartB = 104, kStartC = 105, kShift = 98, kCodeC = 99, kCodeB = 100,
              kCodeA = 101, kFnc1 = 102;

TEST(Code128, FixedSets) {
  struct Row {
    int line;
    int code;
    std::string data;
    std::vector<int> values;
  };
  const Row rows[] = {
      {__LINE__, 17, "12345", {kStartC, 1, 23, 45}},
      {__LINE__, 17, "1A34", {kStartC, 0, 34}},
      {__LINE__, 15, "Ab", {kStartA, 33, 0}},
      {__LINE__, 15, "<GS>", {kStartA, 93}},
      {__LINE__, 16, "a<CR>", {kStartB, 65, 0}},
      {__LINE__, 16, "\x7f", {kStartB, 95}},
      {__LINE__, 30, "10A", {kStartA, kFnc1, 17, 16, 33}},
      // In GS1 data the GS byte is the field separator: an FNC1 in any set.
      {__LINE__, 31, "<GS>", {kStartB, kFnc1, kFnc1}},
      {__LINE__, 30, "10A<FNC1>21B", {kStartA, kFnc1, 17, 16, 33, kFnc1, 18, 17, 34}},
      {__LINE__, 32, "1234", {kStartC, kFnc1, 12, 34}},
      // GS1-128 C keeps odd data and encodes the last digit in set B.
      {__LINE__, 32, "12345", {kStartC, kFnc1, 12, 34, kCodeB, 21}},
      {__LINE__, 17, "", {kStartC}},
      {__LINE__, 32, "", {kStartC, kFnc1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const LinearEncoderState work = workOf(r.code, r.data);
    EXPECT_EQ(work.symbolValues, r.values);
    EXPECT_EQ(work.symbology, symbologyOfCode(r.code));
  }
}

TEST(Code128, AutomaticSetChoices) {
  using M = Code128SetMode;
  struct Row {
    int line;
    int code;
    std::string data;
    M mode;
    std::vector<int> values;
  };
  const Row rows[] = {
      {__LINE__, 33, "12AB", M::Automatic, {kStartC, 12, kCodeB, 33, 34}},
      {__LINE__, 33, "12AB", M::AutoB, {kStartB, 17, 18, 33, 34}},
      {__LINE__, 33, "1234AB", M::AutoB, {kStartC, 12, 34, kCodeB, 33, 34}},
      {__LINE__, 33, "AB1234CD", M::Automatic, {kStartB, 33, 34, kCodeC, 12, 34, kCodeB, 35, 36}},
      {__LINE__, 33, "AB12345CD", M::Automatic, {kStartB, 33, 34, 17, kCodeC, 23, 45, kCodeB, 35, 36}},
      {__LINE__, 33, "AB123CD", M::Automatic, {kStartB, 33, 34, 17, 18, 19, 35, 36}},
      // Set A current: a lower-case letter before a control byte or the end is shifted.
      {__LINE__,
       33,
       "\x01"
       "a\x02"
       "a",
       M::Automatic,
       {kStartA, 65, kShift, 65, 66, kShift, 65}},
      // Set A current, lower case before a capital: Code B.
      {__LINE__,
       33,
       "\x01"
       "aB",
       M::Automatic,
       {kStartA, 65, kCodeB, 65, 34}},
      // Set B current: a control byte before lower case is shifted, otherwise Code A.
      {__LINE__,
       33,
       "ab\x01"
       "c",
       M::AutoA,
       {kStartB, 65, 66, kShift, 65, 67}},
      {__LINE__, 33, "ab\x01\x02", M::AutoA, {kStartB, 65, 66, kCodeA, 65, 66}},
      {__LINE__, 33, "AB", M::AutoA, {kStartA, 33, 34}},
      {__LINE__, 33, "<DEL>A", M::Automatic, {kStartB, 95, 33}},
      // Set C, odd run: the last digit goes to A only when the rest prefers A.
      {__LINE__, 33, "123<CR>", M::Automatic, {kStartC, 12, kCodeB, 19, kCodeA, 77}},
      {__LINE__, 33, "123<CR>a", M::Automatic, {kStartC, 12, kCodeA, 19, 77, kShift, 65}},
      {__LINE__, 33, "123a", M::Automatic, {kStartC, 12, kCodeB, 19, 65}},
      {__LINE__, 33, "12<CR>", M::Automatic, {kStartC, 12, kCodeA, 77}},
      {__LINE__, 45, "RR12345678CN", M::Automatic, {kStartB, 50, 50, kCodeC, 12, 34, 56, 78, kCodeB, 35, 46}},
      {__LINE__, 34, "0112", M::Automatic, {kStartC, kFnc1, 1, 12}},
      {__LINE__, 34, "10AB", M::Automatic, {kStartC, kFnc1, 10, kCodeB, 33, 34}},
      {__LINE__, 34, "10AB", M::AutoB, {kStartB, kFnc1, 17, 16, 33, 34}},
      // GS1 data: "<FNC1>" ends a variable field with an FNC1 of the symbol,
      // is left out after a field of predefined length, and a field a
      // reader cannot find the end of without one gets it.
      {__LINE__,
       34,
       "10ABC<FNC1>17261231",
       M::Automatic,
       {kStartC, kFnc1, 10, kCodeB, 33, 34, 35, kCodeC, kFnc1, 17, 26, 12, 31}},
      {__LINE__,
       34,
       "0109501101530003<FNC1>10AB",
       M::Automatic,
       {kStartC, kFnc1, 1, 9, 50, 11, 1, 53, 0, 3, 10, kCodeB, 33, 34}},
      {__LINE__,
       34,
       "40295011010000000018"
       "10ABC",
       M::Automatic,
       {kStartC, kFnc1, 40, 29, 50, 11, 1, 0, 0, 0, 0, 18, kFnc1, 10, kCodeB, 33, 34, 35}},
      {__LINE__, 33, "", M::Automatic, {kStartB}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(valuesOf(r.code, r.data, r.mode), r.values);
  }
  EXPECT_EQ(workOf(45, "12").symbology, Symbology::Code128Auto);
  EXPECT_EQ(workOf(37, "001234").symbology, Symbology::Gs1128Auto);
}

TEST(Code128, MultiElementGs1128EndsVariableFieldsWithFnc1) {
  // AI 10 (variable, not last) then AI 01.
  EXPECT_EQ(
      valuesOf(43, "10ABC0109501101530003", Code128SetMode::Automatic, "2-3,2-14"),
      (std::vector<int>{kStartC, kFnc1, 10, kCodeB, 33, 34, 35, kCodeC, kFnc1, 1, 9, 50, 11, 1, 53, 0, 3}));
  // AI 01 (fixed) then AI 10 as the last field: one run, no FNC1 between.
  EXPECT_EQ(valuesOf(43, "010950110153000310AB", Code128SetMode::Automatic, "2-14,2-2"),
            (std::vector<int>{kStartC, kFnc1, 1, 9, 50, 11, 1, 53, 0, 3, 10, kCodeB, 33, 34}));
  // Under "Auto B" the first field needs four digits to start in set C.
  const LinearEncoderState autoB = workOf(43, "10AB", Code128SetMode::AutoB, "2-2");
  EXPECT_EQ(autoB.symbolValues[0], kStartB);
  EXPECT_EQ(autoB.symbology, barcode::Symbology::Gs1128Multi);
  // Empty data: start, FNC1, check, stop.
  EXPECT_EQ(valuesOf(43, "", Code128SetMode::Automatic, "2-14"), (std::vector<int>{kStartB, kFnc1}));
}

// An independent reading of symbol values back into bytes.
std::string readValues(const std::vector<int>& values) {
  std::string text;
  int set = values[0] - kStartA;  // 0 A, 1 B, 2 C
  bool shifted = false;
  for (size_t i = 1; i < values.size(); ++i) {
    int v = values[i];
    int use = shifted ? 1 - set : set;
    shifted = false;
    if (set == 2 && v < 100) {
      text += static_cast<char>('0' + v / 10);
      text += static_cast<char>('0' + v % 10);
    } else if (v == kCodeA || v == kCodeB || v == kCodeC) {
      set = v == kCodeA ? 0 : v == kCodeB ? 1 : 2;
    } else if (v == kShift) {
      shifted = true;
    } else if (v == kFnc1) {
      text += '\x1d';
    } else {
      text += static_cast<char>(use == 0 && v >= 64 ? v - 64 : v + 32);
    }
  }
  return text;
}

TEST(Code128, AutomaticEncodingReadsBackForRandomAndLongData) {
  std::mt19937 random(20261216);
  const std::string alphabet = std::string("0123456789abcXYZ \x01\x02\x1b\x7f`~") + "0123456789";
  for (int round = 0; round < 300; ++round) {
    size_t length = round < 290 ? random() % 40 : 20000 + random() % 5000;
    std::string data;
    for (size_t i = 0; i < length; ++i) data += alphabet[random() % alphabet.size()];
    for (Code128SetMode mode : {Code128SetMode::Automatic, Code128SetMode::AutoA, Code128SetMode::AutoB}) {
      std::vector<int> values = valuesOf(33, data, mode);
      ASSERT_EQ(readValues(values), data) << "round " << round;
    }
  }
}

TEST(Code128, PatternsHaveElevenModules) {
  for (const char* pattern : kCode128Patterns) {
    int modules = 0;
    for (const char* p = pattern; *p; ++p) modules += *p - '0';
    EXPECT_EQ(modules, 11) << pattern;
  }
  EXPECT_EQ(code128CharValue(';', true), 27);
  EXPECT_EQ(code128CharValue(',', true), 12);
  EXPECT_EQ(code128CharValue(' ', true), 0);
  EXPECT_EQ(code128CharValue('\0', true), -1);
  EXPECT_EQ(code128PairValue("07"), 7);
  EXPECT_EQ(code128PairValue("7 "), -1);
}

TEST(Code128, RandomAutomaticSymbolsDecodeWithZxing) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    std::string data;
    size_t length = 1 + random() % 60;
    for (size_t i = 0; i < length; ++i)
      data += static_cast<char>(random() % 3 == 0 ? '0' + random() % 10 : 1 + random() % 126);
    ElementString e = test::encodeLinear({33, data});
    test::DecodeOptions options;
    options.format = "Code128";
    test::Decoded decoded = test::decodeImage(test::rasterizeElements(e), options);
    ASSERT_TRUE(decoded.ok) << round;
    EXPECT_EQ(decoded.bytes, data) << round;
  }
}

}  // namespace
}  // namespace qb::barcode
