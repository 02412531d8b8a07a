#include <gtest/gtest.h>

#include "barcode/gs1/ai_table.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/linear/encoder_state.h"
#include "barcode/linear/gs1_segments.h"

namespace qb::barcode {
namespace {

TEST(Gs1AiTable, RowsInOrderWithTheirLengths) {
  const auto& table = gs1AiTable();
  ASSERT_EQ(table.size(), 487u);
  EXPECT_EQ(table.front().code, "00");
  EXPECT_EQ(table.back().code, "8200");
  for (size_t i = 1; i < table.size(); ++i) {
    const std::string& a = table[i - 1].code;
    const std::string& b = table[i].code;
    EXPECT_TRUE(a.size() < b.size() || (a.size() == b.size() && a < b)) << a << " before " << b;
  }
  // The measure family 3100 … 3696 lies between 426 and 3900.
  int measures = 0;
  for (const Gs1AiRow& row : table)
    measures += row.code.size() == 4 && row.code < "3700" && row.code >= "3100";
  EXPECT_EQ(measures, 53 * 7);
}

TEST(Gs1AiTable, ComboItemsKeepTheIdentifierFirstAndTheLengthLast) {
  struct Row {
    int line;
    std::string ai, item;
  };
  const Row rows[] = {
      {__LINE__, "01", "01   SCC-14                            14"},
      {__LINE__, "3103", "3103 Net Weight, Kilograms             6"},
      {__LINE__, "8003", "8003 UPC/EAN # & Serial # of Asset     13-30"},
      {__LINE__, "8007", "8007 International Bank Account Number (IBAN)           1-30"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    int variable = 0, row = 0;
    ASSERT_GE(lookupGs1AiLength(r.ai, variable, row), 0);
    EXPECT_EQ(gs1AiItemText(gs1AiTable()[static_cast<size_t>(row - 1)]), r.item);
  }
  // Every row reads back as its identifier and its length.
  for (const Gs1AiRow& row : gs1AiTable()) {
    const std::string item = gs1AiItemText(row);
    EXPECT_EQ(item.substr(0, item.find(' ')), row.code);
    EXPECT_EQ(item.substr(item.rfind(' ') + 1), row.length);
    EXPECT_FALSE(row.description.empty()) << row.code;
  }
}

TEST(Gs1AiTable, LookupGivesLengthVariabilityAndRow) {
  struct Row {
    int line;
    std::string ai;
    int length;
    int variable;
  };
  const Row rows[] = {
      {__LINE__, "421", 12, 1},  {__LINE__, "8005", 6, 0}, {__LINE__, "99", 30, 1},
      {__LINE__, "7039", 30, 1}, {__LINE__, "43", 30, 0},  {__LINE__, "00", 18, 0},
      {__LINE__, "3696", 6, 0},  {__LINE__, "3103", 6, 0}, {__LINE__, "8003", 30, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    int variable = -5, row = -5;
    EXPECT_EQ(lookupGs1AiLength(r.ai, variable, row), r.length);
    EXPECT_EQ(variable, r.variable);
    ASSERT_GE(row, 1);
    EXPECT_EQ(gs1AiTable()[static_cast<size_t>(row - 1)].code, r.ai);
  }
  for (const char* unknown : {"999", "16", "253", "4300", "1", "01 ", "3107", "3170"}) {
    int variable = -5, row = -5;
    EXPECT_EQ(lookupGs1AiLength(unknown, variable, row), -1) << unknown;
    EXPECT_EQ(variable, -5);
    EXPECT_EQ(row, -5);
  }
}

TEST(Gs1ElementString, DisplayAndEncoderForms) {
  struct Row {
    int line;
    std::string data, layout;
    std::string display, encoder;
  };
  const Row rows[] = {
      {__LINE__,
       "0109501101530003"
       "10AB7Q9",
       "2-14,2-20", "(01)09501101530003(10)AB7Q9",
       "0109501101530003"
       "10AB7Q9"},
      {__LINE__,
       "10AB7Q9"
       "0109501101530003",
       "2-5,2-14", "(10)AB7Q9(01)09501101530003", "10AB7Q9[0109501101530003"},
      {__LINE__, "10ABC", "2-20", "(10)ABC", "10ABC"},
      {__LINE__, "0158", "2-14", "(01)58", "0158"},
      {__LINE__, "1010211010", "2-2,2-4", "(10)10(21)1010", "1010[211010"},
      {__LINE__, "plain", "", "plain", "plain"},
      {__LINE__, "ABCDEF", "3", "ABC", "ABC"},
      {__LINE__, "XY0112345678901231", "2,2-14", "XY(01)12345678901231", "XY0112345678901231"},
      // Separators after AIs outside the predefined-length list, and after unknown AIs.
      {__LINE__,
       "8005123456"
       "10ABC",
       "4-6,2-3", "(8005)123456(10)ABC", "8005123456[10ABC"},
      {__LINE__,
       "16251231"
       "10ABC",
       "2-6,2-3", "(16)251231(10)ABC", "16251231[10ABC"},
      {__LINE__,
       "17251231"
       "10ABC",
       "2-6,2-3", "(17)251231(10)ABC", "1725123110ABC"},
      {__LINE__,
       "4101234567890123"
       "10A",
       "3-13,2-1", "(410)1234567890123(10)A", "410123456789012310A"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(formatGs1ElementString(r.data, r.layout, false), r.display);
    EXPECT_EQ(formatGs1ElementString(r.data, r.layout, true), r.encoder);
  }
}

TEST(Gs1ElementString, SeparatorRule) {
  for (const char* fixed : {"00", "01", "02", "11", "13", "17", "20", "3103", "3300", "3650", "410", "414"})
    EXPECT_FALSE(gs1AiNeedsSeparator(fixed)) << fixed;
  for (const char* variable :
       {"10", "21", "22", "23", "230", "37", "90", "421", "7003", "8005", "8018", "16", "03", "999", ""})
    EXPECT_TRUE(gs1AiNeedsSeparator(variable)) << variable;
}

TEST(Gs1Segments, LinearFormsFollowTheGivenLayout) {
  std::string data =
      "10ABC123"
      "0109501101530003";
  EXPECT_EQ(splitGs1Segments(data, "2-6,2-14", true),
            "10ABC123\x1d"
            "0109501101530003");
  EXPECT_EQ(data, "");
  data =
      "0109501101530003"
      "10ABC123";
  EXPECT_EQ(splitGs1Segments(data, "2-14,2-6", true),
            "0109501101530003"
            "10ABC123");
  data =
      "0109501101530003"
      "10ABC123";
  EXPECT_EQ(splitGs1Segments(data, "2-14,2-6", false), "(01)09501101530003(10)ABC123");
  data =
      "0109501101530003"
      "10ABC123";
  EXPECT_EQ(splitGs1Segments(data, "2-14,2-6", false, true),
            "0109501101530003"
            "10ABC123");
  // A plain last element drops what lies beyond it and leaves it in the data.
  data = "1012ABCDEF";
  EXPECT_EQ(splitGs1Segments(data, "2-2,3", true),
            "1012\x1d"
            "ABC");
  EXPECT_EQ(data, "DEF");
}

TEST(Gs1ElementString, CheckDigitsAndLineBreaks) {
  EXPECT_EQ(aiHasCheckDigit("01"), 1);
  EXPECT_EQ(aiHasCheckDigit("8018"), 1);
  EXPECT_EQ(aiHasCheckDigit("10"), 0);
  EXPECT_EQ(aiHasCheckDigit("0"), 0);
  EXPECT_EQ(lastSegmentHasCheckDigit("0109501101530003", "2-14"), 1);
  EXPECT_EQ(lastSegmentHasCheckDigit("01095011015300031", "2-14"), 0);
  EXPECT_EQ(lastSegmentHasCheckDigit("10ABC0109501101530003", "2-3,2-14"), 1);
  EXPECT_EQ(lastSegmentHasCheckDigit("ABC", "3"), 0);
  EXPECT_EQ(breakBeforeGs1Ai("(01)123(10)AB"), "(01)123\r\n(10)AB");
  EXPECT_EQ(breakBeforeGs1Ai("x(01)"), "x\r\n(01)");
}

}  // namespace
}  // namespace qb::barcode
