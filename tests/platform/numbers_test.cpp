#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/c_locale_scope.h"
#include "platform/text.h"

namespace qb::platform {
namespace {

struct RoundCase {
  int line;
  double value;
  int decimals;
  double expected;
};

TEST(PlatformNumbers, RoundsHalvesAwayFromZero) {
  const RoundCase cases[] = {
      {__LINE__, 0.125, 2, 0.13},     {__LINE__, -0.125, 2, -0.13},
      {__LINE__, 2.675, 2, 2.68},     {__LINE__, 1.005, 2, 1.01},
      {__LINE__, 0.165, 2, 0.17},     {__LINE__, 3.99, 0, 4.0},
      {__LINE__, 2.5, 0, 3.0},        {__LINE__, -2.5, 0, -3.0},
      {__LINE__, 2.4999, 0, 2.0},     {__LINE__, 0.0, 3, 0.0},
      {__LINE__, 1250.0, -2, 1300.0}, {__LINE__, -1249.0, -2, -1200.0},
      {__LINE__, 12.7, 0, 13.0},      {__LINE__, 9876543210987.65, 2, 9876543210987.65},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(roundHalfAway(c.value, c.decimals), c.expected) << "line " << c.line;
  }
  EXPECT_EQ(formatG(roundHalfAway(0.125, 2), 6), "0.13");
  EXPECT_TRUE(std::signbit(roundHalfAway(-0.001, 2)));  // the sign is put back on a zero result
}

TEST(PlatformNumbers, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(truncToInt(-2.7), -2);
  EXPECT_EQ(truncToInt(2.999), 2);
  EXPECT_EQ(truncToInt(12.7), 12);
  EXPECT_EQ(truncToInt(1e20), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(truncToInt(-1e20), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(truncToInt(std::nan("")), 0);
  EXPECT_EQ(truncToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
}

struct ReadCase {
  int line;
  std::string text;
  double expected;
};

TEST(PlatformNumbers, LeadingNumberReadsTheLongestDecimalPrefix) {
  const ReadCase cases[] = {
      {__LINE__, "  12.5abc", 12.5},
      {__LINE__, "150%", 150},
      {__LINE__, "12kg", 12},
      {__LINE__, "4,567.5", 4},
      {__LINE__, "abc", 0},
      {__LINE__, "", 0},
      {__LINE__, "-", 0},
      {__LINE__, "+", 0},
      {__LINE__, ".", 0},
      {__LINE__, "-.5", -0.5},
      {__LINE__, "+7", 7},
      {__LINE__, "5.", 5},
      {__LINE__, "1.2.3", 1.2},
      {__LINE__, "1e3", 1000},
      {__LINE__, "1E-2x", 0.01},
      {__LINE__, "1e", 1},
      {__LINE__, "1e+", 1},
      {__LINE__, "2e+x", 2},
      {__LINE__, "\t\r\n 8", 8},
      {__LINE__, "- 3", 0},
      {__LINE__, "x12", 0},
      {__LINE__, "0x1A", 0},
      {__LINE__, "inf", 0},
      {__LINE__, "nan", 0},
      {__LINE__, "1,5", 1},
      {__LINE__, "12.7", 12.7},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << "line " << c.line << " text '" << c.text << "'";
  }
  EXPECT_TRUE(std::isinf(leadingNumber("1e999")));
  EXPECT_EQ(leadingNumber("1e-999"), 0.0);
}

TEST(PlatformNumbers, LeadingNumberTakesFullWidthForms) {
  const ReadCase cases[] = {
      {__LINE__, gbk("１２"), 12},
      {__LINE__, gbk("　－３．５ｍｍ"), -3.5},  // ideographic blank, full-width sign and point
      {__LINE__, gbk("＋１ｅ２"), 100},
      {__LINE__, gbk("１2３"), 123},  // full-width and ASCII digits mixed
      {__LINE__, gbk("宋体12"), 0},   // a Chinese character is no number
      {__LINE__, gbk("１５０％"), 150},
      {__LINE__, std::string("\xA3"), 0},   // a lone lead byte
      {__LINE__, std::string("7\xA3"), 7},  // truncated full-width character after a digit
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << "line " << c.line;
  }
}

TEST(PlatformNumbers, LeadingIntegerStopsAtTheFirstNonDigit) {
  const struct {
    int line;
    std::string text;
    int32_t expected;
  } cases[] = {
      {__LINE__, "3.5", 3},
      {__LINE__, "3x", 3},
      {__LINE__, "  -42 ", -42},
      {__LINE__, "+8", 8},
      {__LINE__, "x", 0},
      {__LINE__, "", 0},
      {__LINE__, "1e5", 1},
      {__LINE__, gbk("６"), 6},
      {__LINE__, gbk("　－１２"), -12},
      {__LINE__, "99999999999", std::numeric_limits<int32_t>::max()},
      {__LINE__, "-2147483648", std::numeric_limits<int32_t>::min()},
      {__LINE__, "-99999999999", std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(leadingInteger(c.text), c.expected) << "line " << c.line;
  }
}

TEST(PlatformNumbers, FormatsLikePrintfGeneralWithThreeDigitExponents) {
  const struct {
    int line;
    double value;
    int precision;
    std::string expected;
  } cases[] = {
      {__LINE__, 100.0, 6, "100"},
      {__LINE__, 250.0, 6, "250"},
      {__LINE__, 12.5, 6, "12.5"},
      {__LINE__, 0.1f, 6, "0.1"},  // a float32 shown with six digits
      {__LINE__, 1234567.0, 6, "1.23457e+006"},
      {__LINE__, 0.0001, 6, "0.0001"},
      {__LINE__, 0.00001, 6, "1e-005"},
      {__LINE__, -0.0, 6, "-0"},
      {__LINE__, 0.0, 13, "0"},
      {__LINE__, 9876543210988.0, 13, "9876543210988"},
      {__LINE__, 98765432109876.0, 13, "9.876543210988e+013"},
      {__LINE__, 1e100, 13, "1e+100"},
      {__LINE__, 1.5e-300, 6, "1.5e-300"},
      {__LINE__, 1.5e-7, 13, "1.5e-007"},
      {__LINE__, 1e300, 6, "1e+300"},
      {__LINE__, 2345.5, 13, "2345.5"},
      {__LINE__, 2.675, 13, "2.675"},
      {__LINE__, 1.0 / 3.0, 13, "0.3333333333333"},
      {__LINE__, 5.0, 0, "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatG(c.value, c.precision), c.expected) << "line " << c.line;
  }
}

TEST(PlatformNumbers, DecimalValueReadsAsStrtodInTheCLocale) {
  const ReadCase cases[] = {
      {__LINE__, "12.75", 12.75},     {__LINE__, " -0.5e2xyz", -50.0}, {__LINE__, "1e308", 1e308},
      {__LINE__, "0x10", 16.0},       {__LINE__, ".5", 0.5},           {__LINE__, "5.", 5.0},
      {__LINE__, "12,75", 12.0},      {__LINE__, "abc", 0.0},          {__LINE__, "", 0.0},
      {__LINE__, "-1.5E-3", -0.0015}, {__LINE__, "7 8", 7.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(decimalValue(c.text), c.expected) << "line " << c.line;
  }
  EXPECT_TRUE(std::isinf(decimalValue("inf")));
  EXPECT_TRUE(std::isnan(decimalValue("nan")));
  // A view that ends inside a longer text reads only its own characters.
  EXPECT_DOUBLE_EQ(decimalValue(std::string_view("1.25,3.5").substr(0, 4)), 1.25);
}

TEST(PlatformNumbers, WholeDecimalValueTakesOnlyATextThatIsOneNumber) {
  struct Case {
    int line;
    std::string text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {__LINE__, "12.75", 12.75},        {__LINE__, "-3", -3.0},
      {__LINE__, "1e3", 1000.0},         {__LINE__, "", std::nullopt},
      {__LINE__, " 1", std::nullopt},    {__LINE__, "1 ", std::nullopt},
      {__LINE__, "12,75", std::nullopt}, {__LINE__, "1e999", std::nullopt},
      {__LINE__, "x", std::nullopt},     {__LINE__, "1.5kg", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wholeDecimalValue(c.text), c.expected) << "line " << c.line;
  }
}

TEST(PlatformNumbers, FormatsFixedDecimalsLikePrintf) {
  struct Case {
    int line;
    double value;
    int decimals;
    std::string expected;
  };
  const Case cases[] = {
      {__LINE__, 10.0, 1, "10.0"},  {__LINE__, 2.675, 2, "2.67"},  // the double below 2.675, as printf
      {__LINE__, 2.5, 0, "2"},      {__LINE__, 3.5, 0, "4"},       // halves to even on the exact value
      {__LINE__, -0.25, 1, "-0.2"}, {__LINE__, 9.2e18, 0, "9200000000000000000"},
      {__LINE__, 2.0, 2, "2.00"},   {__LINE__, 1e-7, 3, "0.000"},
      {__LINE__, -1.0, 0, "-1"},    {__LINE__, 0.1, 20, "0.10000000000000000555"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected) << "line " << c.line;
  }
  EXPECT_EQ(formatFixed(-1.7976931348623157e308, 0).size(), 310u);
}

// A locale that writes and reads a decimal comma: an installed one, or one
// compiled from the system's locale sources into `folder` (found via LOCPATH).
const char* chooseCommaLocale(const std::string& folder) {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
    if (const char* chosen = std::setlocale(LC_ALL, name)) return chosen;
  }
  std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return nullptr;
  setenv("LOCPATH", folder.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8");
}

TEST(PlatformNumbers, IgnoresTheProcessLocale) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::string saved = std::setlocale(LC_ALL, nullptr);
  if (chooseCommaLocale(dir.path().toStdString()) == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma can be had here";
  }
  char probe[32];
  std::snprintf(probe, sizeof probe, "%.1f", 12.5);
  EXPECT_STREQ(probe, "12,5");  // the locale is really in force
  {
    // What a C library writes with printf inside a scope has a point.
    const CLocaleScope cNumbers;
    std::snprintf(probe, sizeof probe, "%.1f", 12.5);
    EXPECT_STREQ(probe, "12.5");
  }
  std::snprintf(probe, sizeof probe, "%.1f", 12.5);
  EXPECT_STREQ(probe, "12,5");  // and the scope gives the thread its locale back
  EXPECT_EQ(formatG(12.5, 6), "12.5");
  EXPECT_EQ(formatG(1234567.0, 6), "1.23457e+006");
  EXPECT_DOUBLE_EQ(leadingNumber("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(leadingNumber("12,5"), 12.0);
  EXPECT_DOUBLE_EQ(decimalValue("12.75"), 12.75);
  EXPECT_EQ(wholeDecimalValue("12.75"), 12.75);
  EXPECT_EQ(wholeDecimalValue("12,75"), std::nullopt);
  EXPECT_EQ(formatFixed(10.0, 1), "10.0");
  EXPECT_EQ(formatFixed(1234.5, 1), "1234.5");
  std::setlocale(LC_ALL, saved.c_str());
  unsetenv("LOCPATH");
}

}  // namespace
}  // namespace qb::platform
