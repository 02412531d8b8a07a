/*
 * Table tests of applyDataProcessingRule, which changes a text by the mode and fields of a
 * DataProcessingRule, and of processText, the form with a length limit that returns nothing when
 * the result would pass it. Most tests start from a default rule, set the mode and the fields that
 * mode reads, and compare the result. Chinese input and expectations go through gbk first, because
 * the functions work on GBK bytes and must not split a two-byte character.
 */
#include "text/data_processing.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::text {
namespace {

using platform::gbk;

// A caller may overwrite the mode afterwards to give the same fields to another numeric mode, as
// NumericModesLeaveChineseTextAlone does.
DataProcessingRule numberRule(int decimals, bool thousands, bool round) {
  DataProcessingRule rule;
  rule.mode = kProcessNumber;
  rule.decimals = decimals;
  rule.thousandsSeparator = thousands;
  rule.roundHalfUp = round;
  return rule;
}

TEST(TextDataProcessing, NumberFormatsRoundedAndCutOff) {
  struct Row {
    const char* input;
    int decimals;
    bool thousands;
    const char* rounded;
    const char* cut;
  };
  // 2.675 lies just below its decimal value as a double, yet must round to 2.68. Reading stops at
  // the first character that does not belong to a number, so 12kg counts as 12, 4,567.5 as 4 and
  // abc as 0. Thirteen significant digits are kept, even when cutting: 9876543210987.65 ends in
  // 988.00. A 14-digit value turns to exponent form, which cutting shortens to 9.87. Decimals of
  // -2 round 1234.5 to hundreds, while cutting only drops the fraction.
  const Row rows[] = {
      {"2.675", 2, false, "2.68", "2.67"},
      {"3.99", 0, false, "4", "3"},
      {"-2345.5", 2, true, "-2,345.50", "-2,345.50"},
      {"2345678", 2, true, "2,345,678.00", "2,345,678.00"},
      {"abc", 2, false, "0.00", "0.00"},
      {"9876543210987.65", 2, false, "9876543210988.00", "9876543210988.00"},
      {"98765432109876", 2, true, "9.876543210988e+013", "9.87"},
      {"12kg", 1, false, "12.0", "12.0"},
      {"4,567.5", 0, false, "4", "4"},
      {"1234.5", -2, false, "1200", "1234"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(applyDataProcessingRule(row.input, numberRule(row.decimals, row.thousands, true)), row.rounded);
    EXPECT_EQ(applyDataProcessingRule(row.input, numberRule(row.decimals, row.thousands, false)), row.cut);
  }
}

// One Chinese character is enough for these modes to return the text unchanged, although it begins
// with digits.
TEST(TextDataProcessing, NumericModesLeaveChineseTextAlone) {
  for (int mode : {1, 5, 6, 7, 8}) {
    DataProcessingRule rule = numberRule(2, false, true);
    rule.mode = mode;
    EXPECT_EQ(applyDataProcessingRule(gbk("12元"), rule), gbk("12元")) << mode;
  }
  // abc holds no Chinese character, so it is read as the number zero and not passed through.
  DataProcessingRule numerals;
  numerals.mode = kProcessNumeralsFinancial;
  EXPECT_EQ(applyDataProcessingRule("abc", numerals), gbk("零"));
}

TEST(TextDataProcessing, ChineseNumerals) {
  struct Row {
    const char* input;
    const char* financial;
    const char* ordinary;
  };
  // Digits are read in blocks of four, closed by 万 and 亿. A run of zeros inside the number gives a
  // single 零, as in 100010, and zeros at the end give none. The value is first rounded to two
  // decimals: 0.999 becomes 1, while -0.001 becomes zero but keeps its sign. Thirteen whole digits
  // are the most that fit, so 10000000000000 gives 溢出, and so does 9999999999999.999, which would
  // round up to it.
  const Row rows[] = {
      {"10", "壹拾", "一十"},
      {"101", "壹佰零壹", "一百零一"},
      {"100010", "壹拾万零壹拾", "一十万零一十"},
      {"10000001", "壹仟万零壹", "一千万零一"},
      {"1000010000", "壹拾亿零壹万", "一十亿零一万"},
      {"1000000000000", "壹万亿", "一万亿"},
      {"20345.67", "贰万零叁佰肆拾伍点陆柒", "二万零三百四十五点六七"},
      {"0.05", "零点零伍", "零点零五"},
      {"0.999", "壹", "一"},
      {"-1.5", "负壹点伍", "负一点五"},
      {"0", "零", "零"},
      {"-0.001", "负零", "负零"},
      {"9999999999999", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖",
       "九万九千九百九十九亿九千九百九十九万九千九百九十九"},
      {"10000000000000", "溢出", "溢出"},
      {"9999999999999.999", "溢出", "溢出"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    DataProcessingRule rule;
    rule.mode = kProcessNumeralsFinancial;
    EXPECT_EQ(applyDataProcessingRule(row.input, rule), gbk(row.financial));
    rule.mode = kProcessNumeralsOrdinary;
    EXPECT_EQ(applyDataProcessingRule(row.input, rule), gbk(row.ordinary));
  }
}

TEST(TextDataProcessing, ChineseMoneyAmounts) {
  struct Row {
    const char* input;
    const char* financial;
    const char* ordinary;
  };
  // 整 closes an amount that has no 分, and a zero 元 part is left out, so 0.05 is just 伍分. A 零
  // stands before the fraction when the 角 digit is zero, as in 10.05, or when the whole part ends
  // in zero, as in 20.5. Unlike the plain numerals above, -0.001 rounds to zero and loses its
  // sign.
  const Row rows[] = {
      {"20345.67", "贰万零叁佰肆拾伍元陆角柒分", "二万零三百四十五元六角七分"},
      {"1", "壹元整", "一元整"},
      {"1.5", "壹元伍角整", "一元五角整"},
      {"0.5", "伍角整", "五角整"},
      {"0.05", "伍分", "五分"},
      {"10.05", "壹拾元零伍分", "一十元零五分"},
      {"20.5", "贰拾元零伍角整", "二十元零五角整"},
      {"100.5", "壹佰元零伍角整", "一百元零五角整"},
      {"100000000.1", "壹亿元零壹角整", "一亿元零一角整"},
      {"0.004", "零", "零"},
      {"-1.5", "负壹元伍角整", "负一元五角整"},
      {"-0.001", "零", "零"},
      {"0.999", "壹元整", "一元整"},
      {"9999999999999.99", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分",
       "九万九千九百九十九亿九千九百九十九万九千九百九十九元九角九分"},
      {"10000000000000", "溢出", "溢出"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    DataProcessingRule rule;
    rule.mode = kProcessMoneyFinancial;
    EXPECT_EQ(applyDataProcessingRule(row.input, rule), gbk(row.financial));
    rule.mode = kProcessMoneyOrdinary;
    EXPECT_EQ(applyDataProcessingRule(row.input, rule), gbk(row.ordinary));
  }
}

TEST(TextDataProcessing, CharacterModes) {
  struct Row {
    int line;
    int mode;
    int lengthOrStyle;
    int middleLength;
    const char* input;
    const char* expected;
  };
  // Lengths count characters, not bytes: the left 3 of 中文ab are 中文a. A length of 0 keeps the whole
  // text. In the middle mode lengthOrStyle is the start, counted from 1, so 2 and 2 give 文a; a
  // start of 0 uses up one of the two characters before the text begins and gives only a. The
  // trimming and removing modes take plain and full-width spaces but leave tabs, and a tab also
  // stops the trimming.
  const Row rows[] = {
      {__LINE__, kProcessLeft, 3, 0, "中文ab", "中文a"},
      {__LINE__, kProcessLeft, 0, 0, "abc", "abc"},
      {__LINE__, kProcessLeft, -1, 0, "abc", "abc"},
      {__LINE__, kProcessLeft, 10, 0, "abc", "abc"},
      {__LINE__, kProcessRight, 3, 0, "中文ab", "文ab"},
      {__LINE__, kProcessRight, 0, 0, "abc", "abc"},
      {__LINE__, kProcessRight, 10, 0, "abc", "abc"},
      {__LINE__, kProcessMiddle, 2, 2, "中文ab", "文a"},
      {__LINE__, kProcessMiddle, 9, 2, "abc", ""},
      {__LINE__, kProcessMiddle, 1, 0, "abc", "abc"},
      {__LINE__, kProcessMiddle, 0, 2, "abc", "a"},
      {__LINE__, kProcessUpper, 0, 0, "ab中c", "AB中C"},
      {__LINE__, kProcessLower, 0, 0, "AB中C", "ab中c"},
      {__LINE__, kProcessTrimEnd, 0, 0, " a b 　 ", " a b"},
      {__LINE__, kProcessTrimBoth, 0, 0, "　 a b \t ", "a b \t"},
      {__LINE__, kProcessRemoveSpaces, 0, 0, " a　b\tc ", "ab\tc"},
      {__LINE__, kProcessTrimBoth, 0, 0, "  ", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    DataProcessingRule rule;
    rule.mode = row.mode;
    rule.lengthOrStyle = row.lengthOrStyle;
    rule.middleLength = row.middleLength;
    EXPECT_EQ(applyDataProcessingRule(gbk(row.input), rule), gbk(row.expected));
  }
}

TEST(TextDataProcessing, CaseChangeKeepsSecondBytesOfChineseCharacters) {
  // 'a' (0x61) .. 'z' occur as second bytes of GBK characters: 丁 is B6 A1,
  // 癅 is 0xB0 0x61 (a trail byte that looks like 'a').
  std::string text = "\xB0\x61x";
  DataProcessingRule rule;
  rule.mode = kProcessUpper;
  // Only the last byte is a letter of its own. Changing the 0x61 after 0xB0 to 0x41 would turn the
  // pair into a different character.
  EXPECT_EQ(applyDataProcessingRule(text, rule), "\xB0\x61X");
}

TEST(TextDataProcessing, Replacement) {
  DataProcessingRule rule;
  rule.mode = kProcessReplace;
  rule.findText = "aa";
  rule.replaceText = "b";
  // Matches are taken from the left and do not overlap: the first two of three a's become b, the
  // third stays.
  EXPECT_EQ(applyDataProcessingRule("aaaXaa", rule), "baXb");
  rule.findText = "A";
  // The search is case-sensitive, so the small a is kept.
  EXPECT_EQ(applyDataProcessingRule("aA", rule), "ab");
  rule.replaceText = "";
  EXPECT_EQ(applyDataProcessingRule("AxA", rule), "x");
  rule.findText = "";
  // An empty search text matches nowhere and leaves the input as it is.
  EXPECT_EQ(applyDataProcessingRule("AxA", rule), "AxA");
  // A match never starts on the second byte of a two-byte character.
  rule.findText = "\x61";
  rule.replaceText = "!";
  EXPECT_EQ(applyDataProcessingRule("\xB0\x61\x61", rule), "\xB0\x61!");
}

TEST(TextDataProcessing, DateAndTimeReformatting) {
  struct Row {
    int line;
    int mode;
    int style;
    const char* input;
    const char* expected;
  };
  // Input that cannot be read gives 100-01-01 as a date and midnight as a time. The year needs
  // four digits and the day must exist: 2024-02-29 is accepted, 2023-02-29 is not. A time is read
  // only after a date, so 12:30 alone gives 0:00:00. Eight digits in a row, full-width digits and
  // Chinese units are accepted as dates.
  const Row rows[] = {
      {__LINE__, kProcessDate, 0, "2024-01-02 08:30:00", "2024-01-02"},
      {__LINE__, kProcessDate, 3, "2024年1月2日", "20240102"},
      {__LINE__, kProcessDate, 0, "20240102", "2024-01-02"},
      {__LINE__, kProcessDate, 0, "２０２４／１／２", "2024-01-02"},
      {__LINE__, kProcessDate, 0, "12:30", "100-01-01"},
      {__LINE__, kProcessDate, 0, "24-01-02", "100-01-01"},
      {__LINE__, kProcessDate, 0, "2024-13-02", "100-01-01"},
      {__LINE__, kProcessDate, 0, "2023-02-29", "100-01-01"},
      {__LINE__, kProcessDate, 0, "2024-02-29", "2024-02-29"},
      {__LINE__, kProcessTime, 0, "2024-01-02 08:30:05", "8:30:05"},
      {__LINE__, kProcessTime, 0, "2024年1月2日8时30分5秒", "8:30:05"},
      {__LINE__, kProcessTime, 0, "12:30", "0:00:00"},
      {__LINE__, kProcessTime, 1, "2024-01-02 25:00", "0:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    DataProcessingRule rule;
    rule.mode = row.mode;
    rule.lengthOrStyle = row.style;
    EXPECT_EQ(applyDataProcessingRule(gbk(row.input), rule), gbk(row.expected));
  }
}

TEST(TextDataProcessing, UnknownModesGiveEmptyText) {
  DataProcessingRule rule;
  // The default mode passes the text through; only a mode number that stands for no processing
  // empties it.
  EXPECT_EQ(applyDataProcessingRule("abc", rule), "abc");
  rule.mode = 17;
  EXPECT_EQ(applyDataProcessingRule("abc", rule), "");
  rule.mode = -1;
  EXPECT_EQ(applyDataProcessingRule("abc", rule), "");
}

// A rule's result is bounded: a text of exactly the bound is made, one
// byte more is refused, whatever the rule that grows it.
TEST(TextDataProcessing, AResultPastTheBoundIsRefused) {
  DataProcessingRule replace;
  replace.mode = kProcessReplace;
  replace.findText = "a";
  replace.replaceText = "bbbb";
  DataProcessingRule upper;
  upper.mode = kProcessUpper;
  // Twenty-five a's grow to 100 b's and just fit, and the added c makes 101. The number 1 with 98
  // decimals takes 1 + 1 + 98 = 100 bytes. The largest 32-bit decimals count must be refused too,
  // whether rounding or cutting. Upper-casing 101 bytes is refused although nothing grows, but a
  // default rule returns them all, as the limit does not apply to it.
  const struct {
    const char* name;
    std::string input;
    DataProcessingRule rule;
    std::size_t limit;
    std::optional<std::size_t> length;  // nothing: refused
  } rows[] = {
      {"replacement at the bound", std::string(25, 'a'), replace, 100, 100},
      {"replacement one past it", std::string(25, 'a') + "c", replace, 100, std::nullopt},
      {"decimals at the bound", "1", numberRule(98, false, true), 100, 100},
      {"decimals past it", "1", numberRule(2147483647, false, true), 100, std::nullopt},
      {"cut decimals past it", "1", numberRule(2147483647, false, false), 100, std::nullopt},
      {"a long text upper-cased", std::string(101, 'x'), upper, 100, std::nullopt},
      {"a long text without a rule", std::string(101, 'x'), DataProcessingRule{}, 100, 101},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<std::string> result = processText(row.input, row.rule, row.limit);
    // A mismatch ends the test here, so below a result is present only together with an expected
    // length.
    ASSERT_EQ(result.has_value(), row.length.has_value());
    if (result) {
      EXPECT_EQ(result->size(), *row.length);
    }
  }
  // The views show nothing for a result past the default bound.
  replace.replaceText = std::string(kDefaultContentLimit, 'b');
  // One a would grow to exactly the default limit; two pass it, and the refusal arrives here as
  // empty text.
  EXPECT_EQ(applyDataProcessingRule("aa", replace), "");
}

}  // namespace
}  // namespace qb::text
