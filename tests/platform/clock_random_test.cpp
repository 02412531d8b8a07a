#include <gtest/gtest.h>

#include <set>

#include "platform/clock.h"
#include "platform/random_source.h"

namespace qb::platform {
namespace {

TEST(PlatformClock, AFixedClockStandsInForTheSystemClock) {
  QDateTime before = QDateTime::currentDateTime();
  QDateTime now = activeClock().now();
  EXPECT_GE(now, before);
  EXPECT_LE(now.secsTo(QDateTime::currentDateTime()), 1);

  FixedClock fixed(QDateTime(QDate(2005, 8, 11), QTime(7, 9, 1)));
  {
    ClockOverride use(fixed);
    EXPECT_EQ(activeClock().now(), QDateTime(QDate(2005, 8, 11), QTime(7, 9, 1)));
    fixed.advanceMilliseconds(86'400'000);
    EXPECT_EQ(activeClock().now().date(), QDate(2005, 8, 12));
    FixedClock inner(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    {
      ClockOverride nested(inner);
      EXPECT_EQ(activeClock().now().date().year(), 2000);
    }
    EXPECT_EQ(activeClock().now().date(), QDate(2005, 8, 12));
  }
  EXPECT_NE(activeClock().now().date().year(), 2005);
}

TEST(PlatformRandom, ScriptedDrawsComeInTurnAndStayInRange) {
  ScriptedRandom scripted({3, 300, -5});
  RandomOverride use(scripted);
  RandomSource& random = activeRandom();
  EXPECT_EQ(random.between(0, 255), 3);
  EXPECT_EQ(random.between(0, 255), 255);
  EXPECT_EQ(random.between(1, 10), 1);
  EXPECT_EQ(random.between(0, 255), 3);  // starts again
  EXPECT_EQ(random.between(7, 7), 7);
  EXPECT_EQ(scripted.draws(), 5u);
}

TEST(PlatformRandom, SystemDrawsCoverTheWholeRange) {
  SystemRandom random;
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    int32_t v = random.between(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(random.between(5, 2), 5);
}

}  // namespace
}  // namespace qb::platform
