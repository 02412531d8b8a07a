#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace qb::platform {
namespace {

TEST(PlatformNumbers, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(formatG(roundHalfAway(0.125, 2), 6), "0.13");
  EXPECT_EQ(formatG(roundHalfAway(-0.125, 2), 6), "-0.13");
  EXPECT_EQ(truncToInt(-2.7), -2);
}

TEST(PlatformNumbers, LeadingNumber) {
  EXPECT_DOUBLE_EQ(leadingNumber("  12.5abc"), 12.5);
  EXPECT_DOUBLE_EQ(leadingNumber("abc"), 0.0);
  EXPECT_DOUBLE_EQ(leadingNumber("\xA3\xB1\xA3\xB2"), 12.0);
}

}  // namespace
}  // namespace qb::platform

namespace qb::platform {
namespace {

TEST(PlatformNumbers, ThreeDigitExponent) {
  EXPECT_EQ(formatGThreeDigitExponent(98765432109876.0, 13), "9.876543210988e+013");
  EXPECT_EQ(formatGThreeDigitExponent(1.5e-7, 13), "1.5e-007");
  EXPECT_EQ(formatGThreeDigitExponent(1e300, 6), "1e+300");
  EXPECT_EQ(formatGThreeDigitExponent(2345.5, 13), "2345.5");
}

}  // namespace
}  // namespace qb::platform
