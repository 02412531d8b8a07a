#include "data/radix_counter.h"

#include <gtest/gtest.h>

#include "data/serial_style.h"
#include "platform/text.h"

namespace qb::data {
namespace {

using platform::gbk;

struct CounterRow {
  int line;
  const char* start;
  int radix;
  int64_t n;
  const char* expected;
};

TEST(DataRadixCounter, ValuesAtOffsets) {
  const CounterRow rows[] = {
      {__LINE__, "A001", 10, 0, "A001"},
      {__LINE__, "A001", 10, 9, "A010"},
      {__LINE__, "A001", 10, 999, "A1000"},
      {__LINE__, "0000", 10, 5, "0005"},
      {__LINE__, "0", 10, 12, "12"},
      {__LINE__, "A", 26, 25, "Z"},
      {__LINE__, "A", 26, 26, "AA"},
      {__LINE__, "Z", 26, 1, "AA"},
      {__LINE__, "AA", 26, -1, "0Z"},
      {__LINE__, "ZZ", 26, 1, "AAA"},
      {__LINE__, "A", 26, -1, "-1"},
      {__LINE__, "5", 10, -6, "-1"},
      {__LINE__, "X5", 10, -6, "-1"},
      {__LINE__, "5", 10, -5, "0"},
      {__LINE__, "12", 16, 14, "20"},
      {__LINE__, "FF", 16, 1, "100"},
      {__LINE__, "0Z", 36, 1, "10"},
      {__LINE__, "0Z", 32, 1, "10"},
      {__LINE__, "HZ", 32, 1, "J0"},
      {__LINE__, "9", 34, 9, "J"},
      {__LINE__, "9", 320, 19, "W"},
      {__LINE__, "LOT-0099", 10, 1, "LOT-0100"},
      {__LINE__, "1-2-3", 10, 7, "1-2-10"},
      {__LINE__, "99999999999999999999", 10, 1, "100000000000000000000"},
      {__LINE__, "123456789012345678901234567890", 10, -1, "123456789012345678901234567889"},
  };
  for (const CounterRow& row : rows) {
    SCOPED_TRACE(row.line);
    RadixCounter counter;
    std::string alphabet;
    ASSERT_TRUE(counterInit(counter, row.start, row.radix, alphabet));
    EXPECT_EQ(counterValueAt(counter, row.n), row.expected);
  }
}

TEST(DataRadixCounter, StartTextsThatCannotCount) {
  for (const char* start : {"1f", "AB-", "", "a"}) {
    RadixCounter counter;
    std::string alphabet;
    EXPECT_FALSE(counterInit(counter, start, 16, alphabet)) << start;
    EXPECT_FALSE(counter.initialised);
    EXPECT_EQ(counterValueAt(counter, 3), start);
  }
  RadixCounter single;
  std::string zeroOnly = "0";
  EXPECT_FALSE(counterInit(single, "00", -1, zeroOnly)) << "a positional alphabet of one digit cannot count";
}

TEST(DataRadixCounter, CustomAlphabetsWithTwoByteDigits) {
  RadixCounter counter;
  std::string alphabet = gbk("甲乙丙");
  ASSERT_TRUE(counterInit(counter, gbk("号甲乙"), -1, alphabet));
  EXPECT_EQ(alphabet, gbk("甲乙丙")) << "a custom alphabet is kept";
  EXPECT_EQ(counter.prefix, gbk("号"));
  EXPECT_EQ(counterValueAt(counter, 0), gbk("号甲乙"));
  EXPECT_EQ(counterValueAt(counter, 1), gbk("号甲丙"));
  EXPECT_EQ(counterValueAt(counter, 2), gbk("号乙甲"));
  EXPECT_EQ(counterValueAt(counter, -1), gbk("号甲甲"));
  EXPECT_EQ(counterValueAt(counter, -3), gbk("号0乙")) << "padding is always 0";

  RadixCounter positional;
  std::string binary = "01";
  ASSERT_TRUE(counterInit(positional, "0011", -1, binary));
  EXPECT_EQ(positional.leadingZeros, 2);
  EXPECT_EQ(counterValueAt(positional, 1), "0100");
  EXPECT_EQ(counterValueAt(positional, 5), "1000");
}

TEST(DataRadixCounter, BuiltInAlphabetOverwritesTheCallersAndInitIsSticky) {
  RadixCounter counter;
  std::string alphabet = "XYZ";
  ASSERT_TRUE(counterInit(counter, "7", 10, alphabet));
  EXPECT_EQ(alphabet, "0123456789");
  std::string other;
  EXPECT_TRUE(counterInit(counter, "100", 10, other)) << "a second init keeps the old state";
  EXPECT_EQ(counterValueAt(counter, 1), "8");
  EXPECT_EQ(counterStep(counter, 2), "9");
  EXPECT_EQ(counter.lastResult, "9");
  counterReset(counter);
  EXPECT_EQ(counter, RadixCounter());
  ASSERT_TRUE(counterInit(counter, "100", 10, other));
  EXPECT_EQ(counterValueAt(counter, 1), "101");
}

TEST(DataRadixCounter, DigitConversionsAreInverse) {
  RadixCounter letters;
  std::string alphabet;
  ASSERT_TRUE(counterInit(letters, "A", 26, alphabet));
  EXPECT_EQ(counterToDigits(letters, 0), "A");
  EXPECT_EQ(counterToDigits(letters, 25), "Z");
  EXPECT_EQ(counterToDigits(letters, 26), "AA");
  EXPECT_EQ(counterToDigits(letters, 701), "ZZ");
  EXPECT_EQ(counterToDigits(letters, -1), "-1");
  EXPECT_EQ(counterFromDigits(letters, "AZ"), 52);
  for (int v = 0; v < 2000; v += 37)
    EXPECT_EQ(counterFromDigits(letters, counterToDigits(letters, v)), v + 1);
}

// The records hold a counter's values in a form of their own; the counting
// converts at its edges, losing nothing at limb boundaries or in the sign.
TEST(DataRadixCounter, RecordValuesConvertBothWays) {
  const BigInteger limb = BigInteger(1) << 64;
  const BigInteger values[] = {
      0, 1, -1, limb - 1, limb, -limb, limb * limb + 7, -(limb * 3 + 1), INT64_MIN, INT64_MAX};
  for (const BigInteger& value : values) {
    SCOPED_TRACE(value.str());
    const document::CounterValue held = counterValueOf(value);
    EXPECT_EQ(bigIntegerOf(held), value);
    EXPECT_EQ(held == counterValueOf(value + 1), false);
  }
  // A value from a 64-bit integer is the one the counting gives.
  EXPECT_EQ(document::CounterValue(INT64_MIN), counterValueOf(BigInteger(INT64_MIN)));
  EXPECT_EQ(document::CounterValue(-5), counterValueOf(BigInteger(-5)));
  EXPECT_EQ(document::CounterValue(0), counterValueOf(BigInteger(0)));
  EXPECT_EQ(counterValueOf(-BigInteger(0)), document::CounterValue());
}

TEST(DataSerialStyle, StylesAndCharacterChecks) {
  const int radix[] = {10, 16, 26, 36, 32, 320, 34, -1};
  for (int style = 0; style < kSerialStyleCount; ++style)
    EXPECT_EQ(radixCodeOfSerialStyle(style), radix[style]);
  EXPECT_EQ(radixCodeOfSerialStyle(8), -1);
  EXPECT_STREQ(alphabetOfSerialStyle(4), "0123456789ABCDEFGHJKMNPRSTUVWXYZ");
  EXPECT_STREQ(alphabetOfSerialStyle(5), "0123456789ABCDEFGHJKLMNPRSTVWXYZ");
  EXPECT_EQ(alphabetOfSerialStyle(7), nullptr);
  EXPECT_EQ(serialStyleCaption(1), gbk("16进制(0～9,A～F)"));

  EXPECT_FALSE(serialCharacterProblem("12a", 2, 0));
  EXPECT_EQ(serialCharacterProblem("12a", 2, 3), gbk("输入数据不合法，应该在 0123456789;A~Z 范围内！"));
  EXPECT_EQ(serialCharacterProblem("12G", 2, 1), gbk("输入数据不合法，应该在 0123456789ABCDEF 范围内！"));
  EXPECT_EQ(serialCharacterProblem("A1", 2, 2), gbk("输入数据不合法，应该在 A~Z 范围内！"));
  EXPECT_FALSE(serialCharacterProblem("A1", 0, 2)) << "only serial content is checked";
}

}  // namespace
}  // namespace qb::data
