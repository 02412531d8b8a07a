#include <gtest/gtest.h>

#include "barcode/gs1/ai_table.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/linear/encoder_state.h"
#include "barcode/linear/gs1_segments.h"

namespace qb::barcode {
namespace {

// The rows are the dictionary's AIs, a run of AIs listed AI by AI.
TEST(Gs1AiTable, RowsAreTheDictionarysAis) {
  const auto& table = gs1AiTable();
  EXPECT_EQ(table.front().code, "00");
  EXPECT_EQ(table.back().code, "99");
  for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].code, table[i].code);
  // AIs the old table lacked or held to other lengths, and some it had that GS1 no longer defines.
  int variable = 0, row = 0;
  for (const char* current : {"03", "16", "235", "253", "254", "255", "417", "710", "717", "4300", "4333",
                              "7006", "7011", "7240", "8012", "8013", "3105", "3955"})
    EXPECT_GE(lookupGs1AiLength(current, variable, row), 0) << current;
  for (const char* withdrawn : {"23", "43", "3106", "3696", "8100", "8102", "999"})
    EXPECT_EQ(lookupGs1AiLength(withdrawn, variable, row), -1) << withdrawn;
}

TEST(Gs1AiTable, ComboItemsKeepTheIdentifierFirstAndTheLengthLast) {
  struct Row {
    int line;
    std::string ai, item;
  };
  const Row rows[] = {
      {__LINE__, "01", "01   GTIN                              14"},
      {__LINE__, "3103", "3103 NET WEIGHT (kg)                   6"},
      {__LINE__, "3143", "3143 AREA (m2)                         6"},
      {__LINE__, "8003", "8003 GRAI                              14-30"},
      {__LINE__, "8007", "8007 IBAN                              1-34"},
      {__LINE__, "423", "423  COUNTRY - INITIAL PROCESS         3-15"},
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
      {__LINE__, "421", 12, 1},  {__LINE__, "8005", 6, 0},  {__LINE__, "99", 90, 1},
      {__LINE__, "7039", 30, 1}, {__LINE__, "4300", 35, 1}, {__LINE__, "00", 18, 0},
      {__LINE__, "3695", 6, 0},  {__LINE__, "3103", 6, 0},  {__LINE__, "8003", 30, 1},
      {__LINE__, "8001", 14, 0}, {__LINE__, "7007", 12, 1}, {__LINE__, "8030", 90, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    int variable = -5, row = -5;
    EXPECT_EQ(lookupGs1AiLength(r.ai, variable, row), r.length);
    EXPECT_EQ(variable, r.variable);
    ASSERT_GE(row, 1);
    EXPECT_EQ(gs1AiTable()[static_cast<size_t>(row - 1)].code, r.ai);
  }
  for (const char* unknown : {"999", "23", "43", "1", "01 ", "3107", "3170", "8100"}) {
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
      // Separators after AIs not of predefined length, and after unknown AIs.
      {__LINE__,
       "8005123456"
       "10ABC",
       "4-6,2-3", "(8005)123456(10)ABC", "8005123456[10ABC"},
      {__LINE__,
       "16251231"
       "10ABC",
       "2-6,2-3", "(16)251231(10)ABC", "1625123110ABC"},
      {__LINE__,
       "7006251231"
       "10ABC",
       "4-6,2-3", "(7006)251231(10)ABC", "7006251231[10ABC"},
      {__LINE__,
       "23AB"
       "10ABC",
       "2-2,2-3", "(23)AB(10)ABC", "23AB[10ABC"},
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
  for (const char* fixed :
       {"00", "01", "02", "03", "11", "13", "16", "17", "20", "3103", "3300", "3650", "410", "414", "417"})
    EXPECT_FALSE(gs1AiNeedsSeparator(fixed)) << fixed;
  for (const char* variable :
       {"10", "21", "22", "23", "235", "37", "90", "421", "7003", "8005", "8018", "4300", "7006", "999", ""})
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
