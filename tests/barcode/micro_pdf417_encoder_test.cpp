// MicroPDF417: blocks, text compaction, size choice and failures, and a
// structural read of the rows (row address patterns, clusters, Reed-Solomon
// syndromes, data words decoded back).

#include <gtest/gtest.h>

#include "barcode/twod/micro_pdf417_blocks.h"
#include "barcode/twod/micro_pdf417_module.h"
#include "barcode/twod/micro_pdf417_symbol.h"
#include "barcode/twod/micro_pdf417_tables.h"
#include "platform/text.h"
#include "support/micro_pdf417_reader.h"
#include "support/run_rows_image.h"

namespace qb::barcode {
namespace {

using Blocks = std::vector<MicroPdf417Block>;

TEST(MicroPdf417Blocks, CutAndSmoothed) {
  struct Row {
    int line;
    std::string text;
    Blocks expected;
  } rows[] = {
      {__LINE__, "ab12345678cd", {{2, 900}, {8, 902}, {2, 900}}},
      {__LINE__, "ab1234567cd", {{11, 900}}},
      {__LINE__,
       "ab\x01"
       "cd",
       {{2, 900}, {1, 901}, {2, 900}}},
      {__LINE__, "1234567ab", {{9, 900}}},
      {__LINE__, "12345678ab", {{8, 902}, {2, 900}}},
      {__LINE__, "ab123456", {{8, 900}}},
      {__LINE__, "ab1234567", {{2, 900}, {7, 902}}},
      {__LINE__,
       "\x80"
       "5",
       {{2, 901}}},
      {__LINE__,
       "\x80"
       "123\x81",
       {{5, 901}}},
      {__LINE__,
       "\x80"
       "ab\x81",
       {{4, 901}}},
      {__LINE__,
       "\x80\x81"
       "abcd",
       {{2, 901}, {4, 900}}},
      {__LINE__,
       "\x80\x81"
       "a",
       {{3, 901}}},
      {__LINE__, "tab\there", {{8, 900}}},
  };
  for (const Row& row : rows) EXPECT_EQ(microPdf417Blocks(row.text), row.expected) << "line " << row.line;
}

TEST(MicroPdf417Compaction, CodeWordVectors) {
  struct Row {
    int line;
    std::string text;
    std::vector<int> expected;
  } rows[] = {
      {__LINE__, "AB", {0 * 30 + 1}},
      {__LINE__, "ab", {27 * 30 + 0, 1 * 30 + 29}},
      // a lone capital in lower case is shifted, punctuation too
      {__LINE__, "aBc", {27 * 30 + 0, 27 * 30 + 1, 2 * 30 + 29}},
      {__LINE__, "A!", {0 * 30 + 29, 10 * 30 + 29}},
      // latch targets prefer the set the next character shares
      {__LINE__, "A,1", {0 * 30 + 28, 13 * 30 + 1}},
      {__LINE__,
       "ab12345678cd",
       {27 * 30 + 0, 1 * 30 + 29, 902, 138, 628, 478, 900, 27 * 30 + 2, 3 * 30 + 29}},
      {__LINE__,
       "ab\x01"
       "cd",
       {27 * 30 + 0, 1 * 30 + 29, 913, 1, 900, 27 * 30 + 2, 3 * 30 + 29}},
      {__LINE__, "\x80\x81\x82\x83\x84\x85", {924, 215, 318, 502, 193, 33}},
  };
  for (const Row& row : rows) {
    std::optional<std::vector<int>> words = microPdf417DataWords(row.text);
    ASSERT_TRUE(words) << "line " << row.line;
    EXPECT_EQ(*words, row.expected) << "line " << row.line;
  }
}

TEST(MicroPdf417Size, ChoiceFromColumnsAndRows) {
  struct Row {
    int line;
    int words, columns, rows;
    int expected;  // size number, 0 = refused
  } rows[] = {
      {__LINE__, 25, 1, 0, 0},   // one column cannot hold 25 words
      {__LINE__, 25, 0, 0, 11},  // automatic: 2 columns, 20 rows
      {__LINE__, 4, 0, 0, 1},    {__LINE__, 5, 0, 0, 14},  {__LINE__, 126, 0, 0, 34},
      {__LINE__, 127, 0, 0, 0},  {__LINE__, 37, 2, 0, 13}, {__LINE__, 38, 2, 0, 0},
      {__LINE__, 82, 3, 0, 23},  {__LINE__, 83, 3, 0, 0},  {__LINE__, 9, 4, 0, 25},
      {__LINE__, 1, 4, 20, 30},                             // given columns and rows: that size
      {__LINE__, 54, 4, 20, 30}, {__LINE__, 55, 4, 20, 0},  // too small for the data: refused
      {__LINE__, 3, 1, 12, 6},  // rows that one column does not offer: the largest
      {__LINE__, 3, 3, 7, 23},
  };
  for (const Row& row : rows)
    EXPECT_EQ(chooseMicroPdf417Size(row.words, row.columns, row.rows), row.expected) << "line " << row.line;
}

TEST(MicroPdf417Module, RequestChecksAndFailures) {
  EXPECT_FALSE(enMicropdf417({nullptr, 0, 0}));
  EXPECT_FALSE(enMicropdf417({"", 0, 0}));
  EXPECT_FALSE(enMicropdf417({"ABC", 0, 10}));  // rows without columns
  EXPECT_TRUE(enMicropdf417({"ABC", 7, 50}));   // both out of range: automatic
  std::string tooLong(300, 'x');                // 150 data words
  EXPECT_FALSE(enMicropdf417({tooLong.c_str(), 0, 0}));
  ModuleRunRows out{"kept"};
  EXPECT_EQ(encodeMicroPdf417(std::string(120, 'A'), 20, 4, out), 0);  // 60 words, room for 54
  EXPECT_EQ(out, ModuleRunRows{"kept"});
  EXPECT_EQ(encodeMicroPdf417("<GS>AB", 0, 0, out), 1);
  EXPECT_EQ(out, splitRawRunRows(*enMicropdf417({"\x1d"
                                                 "AB",
                                                 0, 0})));
}

TEST(MicroPdf417Read, EverySizeReadsBack) {
  // capacities of the standard's 34 sizes (columns x rows - check words)
  const int capacity[34] = {4,  7,  10, 12, 16, 20, 8, 13, 19, 24, 29, 33, 37, 6,  10, 14,  18,
                            24, 34, 46, 58, 70, 82, 8, 12, 18, 24, 30, 39, 54, 72, 90, 108, 126};
  for (int number = 1; number <= 34; ++number) {
    const MicroPdf417Size& size = microPdf417Size(number);
    ASSERT_EQ(size.capacity(), capacity[number - 1]) << "size " << number;
    std::string data = "S" + std::to_string(number);
    const ModuleRawText raw = enMicropdf417({data.c_str(), size.columns, size.rows});
    ASSERT_TRUE(raw) << "size " << number;
    ModuleRunRows rows = splitRawRunRows(*raw);
    test::MicroPdf417Reading reading = test::readMicroPdf417(rows, size.checkWords);
    EXPECT_TRUE(reading.ok) << "size " << number << ": " << reading.error;
    EXPECT_EQ(reading.rows, size.rows);
    EXPECT_EQ(reading.columns, size.columns);
    EXPECT_EQ(test::runRowWidth(rows[0]), 38 + 17 * (size.columns - 1) + (size.columns >= 3 ? 10 : 0));
    EXPECT_EQ(reading.data.substr(0, data.size()), data) << "size " << number;
  }
}

TEST(MicroPdf417Read, DataOfEveryKindReadsBack) {
  const std::string texts[] = {
      "MicroPDF417",
      "lower case and UPPER case, with 123 digits.",
      "12345678901234567890123456789012345678901234567890",
      "ab12345678cd",
      std::string("ctl\x01"
                  "byte",
                  8),
      platform::gbk("条码标签"),
      "\t{tabs}\r\n[punct] @ ~ ? ^ = \"quoted\"",
      std::string(20, '\xA1') + "tail",
  };
  for (const std::string& text : texts) {
    ModuleRunRows rows;
    ASSERT_EQ(encodeMicroPdf417(text, 0, 0, rows), 1) << text;
    test::MicroPdf417Reading reading = test::readMicroPdf417(rows);
    ASSERT_TRUE(reading.ok) << text << ": " << reading.error;
    // padding 900 may follow the data
    EXPECT_EQ(reading.data, text) << text;
  }
}

}  // namespace
}  // namespace qb::barcode
