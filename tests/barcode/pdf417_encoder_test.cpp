// PDF417: segmentation, code words, size and level choice, row structure, and
// decoding of rendered symbols with zxing-cpp.

#include <gtest/gtest.h>

#include "barcode/twod/gf929_reed_solomon.h"
#include "barcode/twod/pdf417_compaction.h"
#include "barcode/twod/pdf417_module.h"
#include "barcode/twod/pdf417_patterns.h"
#include "barcode/twod/pdf417_segmentation.h"
#include "barcode/twod/pdf417_symbol.h"
#include "platform/text.h"
#include "support/run_rows_image.h"

namespace qb::barcode {
namespace {

using platform::gbk;
using Segs = std::vector<Pdf417Segment>;

TEST(Pdf417Segmentation, CutsTextIntoCompactionSegments) {
  struct Row {
    int line;
    std::string text;
    Segs expected;
  } rows[] = {
      {__LINE__, "ab1234567890123cd", {{'T', 0, 2}, {'N', 2, 13}, {'T', 15, 2}}},
      {__LINE__, "ab123456789012cd", {{'T', 0, 16}}},
      {__LINE__, "12345678", {{'N', 0, 8}}},
      {__LINE__, "123456789012", {{'N', 0, 12}}},
      {__LINE__, "1234567", {{'T', 0, 7}}},
      {__LINE__,
       "a\x80"
       "bc",
       {{'T', 0, 4}}},
      {__LINE__,
       "a\x80"
       "b",
       {{'B', 0, 3}}},
      {__LINE__, "abcdef\x80\x81", {{'T', 0, 6}, {'B', 6, 2}}},
      {__LINE__, "abcde\x80", {{'T', 0, 6}}},
      {__LINE__,
       "\x80\x81"
       "abcd\x82",
       {{'B', 0, 7}}},
      {__LINE__, "", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(segmentPdf417Text(row.text), row.expected) << "line " << row.line;
}

TEST(Pdf417Compaction, CodeWordVectors) {
  struct Row {
    int line;
    std::string text;
    std::vector<int> expected;  // after the length descriptor's place
  } rows[] = {
      // A=0 B=1 C=2, padded with 29
      {__LINE__, "ABC", {1, 89}},
      // a..: latch 27 to Lower
      {__LINE__, "Ab", {0 * 30 + 27, 1 * 30 + 29}},
      // Lower to Alpha for one character: shift 27; for two or more: 28 28
      {__LINE__, "aBc", {27 * 30 + 0, 27 * 30 + 1, 2 * 30 + 29}},
      {__LINE__, "aBCD", {27 * 30 + 0, 28 * 30 + 28, 1 * 30 + 2, 3 * 30 + 29}},
      // Mixed by 28; punctuation after a letter by shift 29, a run of three by 28 25
      {__LINE__, "A1", {0 * 30 + 28, 1 * 30 + 29}},
      {__LINE__, "A@B", {0 * 30 + 29, 3 * 30 + 1}},
      {__LINE__, "A@@@", {0 * 30 + 28, 25 * 30 + 3, 3 * 30 + 3}},
      // digits: 13 in letters go numeric; a lone digit run of 8 too
      {__LINE__, "AB1234567890123", {0 * 30 + 1, 902, 17, 110, 836, 811, 223}},
      {__LINE__, "12345678", {902, 138, 628, 478}},
      // a non-text byte inside text: 913 after an even number of values
      {__LINE__,
       "AB\x80"
       "CD",
       {0 * 30 + 1, 913, 0x80, 2 * 30 + 3}},
      {__LINE__,
       "A\x80"
       "CD",
       {0 * 30 + 29, 913, 0x80, 2 * 30 + 3}},
      // bytes: 901 unless a multiple of six, then 924 and base 900
      {__LINE__, "\x80", {901, 0x80}},
      {__LINE__, std::string("\x01\x02\x03\x04\x05\x06", 6), {924, 1, 620, 89, 74, 846}},
  };
  for (const Row& row : rows) {
    Pdf417DataWords words = compactPdf417Text(row.text);
    ASSERT_FALSE(words.tooBig) << "line " << row.line;
    std::vector<int> data(words.codewords.begin() + 1, words.codewords.end());
    EXPECT_EQ(data, row.expected) << "line " << row.line;
  }
}

TEST(Pdf417Compaction, NumericGroupsInBase900) {
  // 1 followed by the digits, in base 900: 112345678 = 138 x 900^2 + 628 x 900 + 478
  std::vector<int> words;
  appendNumericCompaction("12345678", words);
  EXPECT_EQ(words, (std::vector<int>{138, 628, 478}));
  // 44 digits make 15 code words; a group of 45 digits is split after 44
  words.clear();
  appendNumericCompaction(std::string(45, '9'), words);
  EXPECT_EQ(words.size(), 15u + 1u);
}

TEST(Pdf417Compaction, ChineseTextIsByteCompacted) {
  std::string six = gbk("中文字");      // 6 bytes
  std::string eight = gbk("中文字符");  // 8 bytes
  EXPECT_EQ(compactPdf417Text(six).codewords[1], kLatchByteSix);
  EXPECT_EQ(compactPdf417Text(eight).codewords[1], kLatchByte);
}

TEST(Pdf417Compaction, TooBigTexts) {
  EXPECT_TRUE(compactPdf417Text(std::string(1200, '\x80')).tooBig);
  EXPECT_FALSE(compactPdf417Text(std::string(1100, '\x80')).tooBig);
  EXPECT_FALSE(pdf417Code(std::string(5421, '1').c_str(), -1, -1, -1, false));
}

TEST(Pdf417Layout, SizeAndLevelChoice) {
  struct Row {
    int line;
    int dataWords;
    Pdf417Request request;
    Pdf417Layout expected;  // rows, columns, final level
  } rows[] = {
      {__LINE__, 40, {}, {16, 3, 2}},
      {__LINE__, 41, {}, {19, 3, 3}},
      {__LINE__, 10, {-1, -1, 31, false}, {3, 30, 5}},
      {__LINE__, 10, {-1, 2, -1, false}, {3, 6, 2}},
      {__LINE__, 5, {-1, 95, -1, false}, {90, 1, 5}},
      {__LINE__, 5, {-1, 90, -1, false}, {90, 1, 5}},
      // Rows and columns asked are both kept; the room goes to error
      // correction at an automatic level.
      {__LINE__, 10, {-1, 5, 10, false}, {5, 10, 4}},
      {__LINE__, 10, {0, -1, 0, false}, {12, 1, 0}},
      // A level asked is the least the symbol gives: the room rows asked
      // leave over raises it (never padding at the level asked).
      {__LINE__, 10, {2, 90, -1, false}, {90, 1, 5}},
      {__LINE__, 10, {0, 5, 10, false}, {5, 10, 4}},
      {__LINE__, 40, {2, -1, -1, false}, {16, 3, 2}},
      {__LINE__, 40, {6, -1, -1, false}, {28, 6, 6}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(choosePdf417Layout(row.dataWords, row.request), row.expected) << "line " << row.line;
  // What does not fit the level, rows or columns asked is refused instead of
  // printed at a lower level or another size: 920 code words at level 2 in
  // 3 rows (310 columns), 1,850 letters at level 2 in one column (rows past
  // 90), 500 code words at level 8, 60 code words in 5 rows of 10.
  for (const auto& [dataWords, request] : {std::pair{920, Pdf417Request{2, 3, -1, false}},
                                           {926, {2, -1, 1, false}},
                                           {500, {8, -1, -1, false}},
                                           {60, {-1, 5, 10, false}},
                                           {927, {-1, -1, -1, false}}})
    EXPECT_FALSE(choosePdf417Layout(dataWords, request)) << dataWords;
  EXPECT_EQ(pdf417MaxLevel(3), 0);
  EXPECT_EQ(pdf417MaxLevel(4), 1);
  EXPECT_EQ(pdf417MaxLevel(1000), 8);
}

TEST(Pdf417Symbol, FreeRoomGoesToErrorCorrection) {
  // 90 rows, L = 5: one column, 90 code words, level 5 = 64 check words, 21 pads
  Pdf417Symbol symbol = buildPdf417Symbol("ABCDEFG", {-1, 90, -1, false});
  ASSERT_TRUE(symbol.ok);
  EXPECT_EQ(symbol.layout, (Pdf417Layout{90, 1, 5}));
  ASSERT_EQ(symbol.codewords.size(), 90u);
  EXPECT_EQ(symbol.codewords[0], 26);
  EXPECT_EQ(std::count(symbol.codewords.begin() + 5, symbol.codewords.begin() + 26, 900), 21);
}

TEST(Pdf417ReedSolomon, GeneratorsOfTheStandard) {
  EXPECT_EQ(gf929Generator(2), (std::vector<int>{27, 917, 1}));
  std::vector<int> g7 = gf929Generator(7);
  EXPECT_EQ(std::vector<int>(g7.begin(), g7.end() - 1), (std::vector<int>{76, 925, 537, 597, 784, 691, 437}));
  std::vector<int> g8 = gf929Generator(8);
  EXPECT_EQ(std::vector<int>(g8.begin(), g8.end() - 1),
            (std::vector<int>{237, 308, 436, 284, 646, 653, 428, 379}));
}

TEST(Pdf417ReedSolomon, CodeWordPolynomialHasTheRoots) {
  std::vector<int> data{5, 453, 178, 121, 239};
  std::vector<int> check = gf929CheckWords(data, 8);
  std::vector<int> all = data;
  all.insert(all.end(), check.begin(), check.end());
  int root = 1;
  for (int i = 1; i <= 8; ++i) {
    root = root * 3 % 929;
    long long value = 0;
    for (int word : all) value = (value * root + word) % 929;
    EXPECT_EQ(value, 0) << "root 3^" << i;
  }
}

TEST(Pdf417Rows, NormalAndTruncatedRowWidths) {
  for (bool truncated : {false, true}) {
    ModuleRunRows rows = splitRawRunRows(*pdf417Code("PDF417 row widths", 2, -1, 4, truncated));
    Pdf417Symbol symbol = buildPdf417Symbol("PDF417 row widths", {2, -1, 4, truncated});
    ASSERT_EQ(rows.size(), static_cast<size_t>(symbol.layout.rows));
    int expected = truncated ? (4 + 2) * 17 + 1 : 17 * (4 + 4) + 1;
    for (const std::string& row : rows) {
      EXPECT_EQ(test::runRowWidth(row), expected);
      if (truncated)
        EXPECT_TRUE(row.ends_with(",1")) << row;
      else
        EXPECT_TRUE(row.starts_with("8,-1,1,-1,1,-1,1,-3,")) << row;
    }
  }
}

TEST(Pdf417Module, NullTextAndFailures) {
  EXPECT_EQ(pdf417Code(nullptr, -1, -1, -1, false), "");
  ModuleRunRows out{"kept"};
  EXPECT_EQ(encodePdf417(std::string(5421, 'A'), -1, -1, -1, 0, out), 0);
  EXPECT_EQ(out, ModuleRunRows{"kept"});
  EXPECT_EQ(encodePdf417("ABC", -1, -1, -1, 0, out), 1);
  EXPECT_EQ(out, splitRawRunRows(*pdf417Code("ABC", -1, -1, -1, false)));
  EXPECT_EQ(out.size(), 11u);  // one column: 3 data + 8 check words
}

struct DecodeCase {
  int line;
  std::string data;
  Pdf417Request request;
};

TEST(Pdf417Decode, RenderedSymbolsDecodeWithZxing) {
  const std::string gbkText = gbk("条码打印软件 PDF417 测试");
  const DecodeCase cases[] = {
      {__LINE__, "Hello, PDF417!", {}},
      {__LINE__, "Hello, PDF417!", {-1, -1, -1, true}},
      {__LINE__, "01234567890123456789012345678901234567890123456789", {}},
      {__LINE__, "Part 1234567890123456 of lot ab-cd/ef", {-1, -1, -1, true}},
      {__LINE__, "mixed Case text; with @punctuation! {braces} ~tilde~ and\ttabs\r\n", {}},
      {__LINE__, gbkText, {}},
      {__LINE__, std::string("bin\x01\x02\x03\xff\xfe text", 13), {}},
      {__LINE__, "Level zero", {0, -1, -1, false}},
      {__LINE__, "Level eight", {8, -1, -1, false}},
      {__LINE__, "Fixed rows and columns", {3, 12, 5, false}},
      {__LINE__, "Fixed columns only", {-1, -1, 2, false}},
      {__LINE__, "Fixed rows only", {-1, 20, -1, true}},
      {__LINE__,
       "A\x80"
       "CD",
       {}},
      {__LINE__, std::string(300, 'x') + std::string(200, '7') + std::string(100, '\xb0'), {}},
  };
  for (const DecodeCase& c : cases) {
    const ModuleRawText raw = pdf417Code(c.data.c_str(), c.request.errorLevel, c.request.rows,
                                         c.request.columns, c.request.truncated);
    ASSERT_TRUE(raw) << "line " << c.line;
    ModuleRunRows rows = splitRawRunRows(*raw);
    test::Decoded decoded =
        test::decodeRunRows(rows, 3, {.format = "PDF417", .pure = false, .characterSet = ""});
    EXPECT_TRUE(decoded.ok) << "line " << c.line << " " << decoded.error;
    EXPECT_EQ(decoded.bytes, c.data) << "line " << c.line;
  }
}

// The first data code word of row 0, the length descriptor: the symbol
// character after the start pattern and the left row indicator (cluster 0).
int lengthDescriptor(const ModuleRunRows& rows) {
  const std::vector<bool> modules = test::runRowsToModules({rows.front()}).front();
  uint32_t pattern = 0;
  for (size_t m = 34; m < 51; ++m) pattern = (pattern << 1) | (modules[m] ? 1u : 0u);
  for (int word = 0; word < kPdf417Modulus; ++word)
    if (pdf417Pattern(0, word) == pattern) return word;
  return -1;
}

// Letters compact two to a code word after the length descriptor.
int lettersFilling(int dataWords) { return (dataWords - 1) * 2; }

// Every fixed column count at every level, with data near its capacity: the
// most letters that fit read back at exactly the level asked (zxing-cpp
// reads it from the row indicators, and the code words past the length
// descriptor are its check words), two letters more are refused.
TEST(Pdf417Decode, FixedColumnsKeepTheLevelAskedNearCapacity) {
  for (int columns = 1; columns <= 30; ++columns)
    for (int level = 0; level <= 8; ++level) {
      SCOPED_TRACE(std::to_string(columns) + " columns, level " + std::to_string(level));
      const int checkWords = 2 << level;
      const int room = std::min(90, 928 / columns) * columns - checkWords;
      ModuleRunRows rows;
      if (room < 2) {
        EXPECT_EQ(encodePdf417("AB", level, -1, columns, 0, rows), 0);
        continue;
      }
      const std::string full(static_cast<size_t>(lettersFilling(room)), 'Q');
      ASSERT_EQ(encodePdf417(full, level, -1, columns, 0, rows), 1);
      EXPECT_EQ(test::runRowWidth(rows.front()), 17 * (columns + 4) + 1);
      const int codewords = static_cast<int>(rows.size()) * columns;
      EXPECT_EQ(codewords - lengthDescriptor(rows), checkWords);
      const test::Decoded decoded = test::decodeRunRows(rows, 3, {.format = "PDF417", .characterSet = ""}, 1);
      EXPECT_EQ(decoded.text, full) << decoded.error;
      EXPECT_EQ(decoded.ecLevel, std::to_string(level));
      ModuleRunRows kept{"kept"};
      EXPECT_EQ(encodePdf417(full + "QQ", level, -1, columns, 0, kept), 0);
      EXPECT_EQ(kept, ModuleRunRows{"kept"});
    }
}

// A level asked in a symbol of more room than it needs reads back at the
// highest level the room holds: the rows asked
// (or the column choice) decide the size, the check words fill it.
TEST(Pdf417Decode, AskedLevelRisesToFillTheRoom) {
  const struct {
    int level, rows, columns;
    const char* data;
    int readLevel;
  } cases[] = {
      {2, 90, -1, "ABCDEFG", 5},
      {0, 30, 4, "PDF417 level zero asked", 5},
      {3, 12, 2, "Level three", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    ModuleRunRows rows;
    ASSERT_EQ(encodePdf417(c.data, c.level, c.rows, c.columns, 0, rows), 1);
    const test::Decoded decoded = test::decodeRunRows(rows, 3, {.format = "PDF417", .characterSet = ""}, 1);
    EXPECT_EQ(decoded.text, c.data) << decoded.error;
    EXPECT_EQ(decoded.ecLevel, std::to_string(c.readLevel));
    EXPECT_GE(c.readLevel, c.level);
    // The code words past the length descriptor are the check words of that level.
    const int codewords = static_cast<int>(rows.size()) * (c.columns > 0 ? c.columns : 1);
    EXPECT_EQ(codewords - lengthDescriptor(rows), 2 << c.readLevel);
  }
}

TEST(Pdf417Decode, AllErrorLevels) {
  for (int level = 0; level <= 8; ++level) {
    std::string data = "Error level " + std::to_string(level);
    ModuleRunRows rows;
    ASSERT_EQ(encodePdf417(data, level, -1, -1, level % 2, rows), 1);
    test::Decoded decoded = test::decodeRunRows(rows, 3, {.format = "PDF417", .characterSet = ""});
    EXPECT_EQ(decoded.text, data) << "level " << level << " " << decoded.error;
  }
}

}  // namespace
}  // namespace qb::barcode
