/*
 * Checks how a Moment is written in each numbered date and time style, how day and minute offsets
 * move it, and which choices are offered for the styles. A style number outside the range gives
 * empty text. Chinese words in a result pass through a translator that is set for the whole
 * program, so the test that sets one also clears it.
 */
#include "text/date_time_format.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::text {
namespace {

using platform::gbk;

// Month, day, minute and second have one digit, so the expectations show which styles pad with a
// zero; the hour shows which ones count to twelve.
const Moment kSaturday{2009, 2, 7, 14, 5, 9};

TEST(TextDateTimeFormat, AllDateStyles) {
  // The position in this array is the style number, so entries must stay in order.
  const char* expected[kDateStyleCount] = {
      "2009-02-07",
      "2009.02.07",
      "02,07,2009",
      "20090207",
      "02-07-09",
      "07-02-09",
      "02/07/09",
      "07/02/09",
      "02.07.09",
      "07.02.09",
      "020709",
      "070209",
      "2009-02",
      "02-2009",
      "200902",
      "022009",
      "09-02",
      "02-09",
      "09/02",
      "02/09",
      "2009",
      "2",
      "Saturday",
      "Saturday, February 07, 2009",
      "February 7, 2009",
      "7-Feb-09",
      "Feb. 7, 09",
      "7 February 2009",
      "February 09",
      "Feb-09",
      "02-07",
      "07-02",
      "02/07",
      "07/02",
      "02.07",
      "07.02",
      "06",
      "0906",
      "200906",
      "2009年2月7日",
      "星期六",
      "2009年2月",
      "2009年",
      "2月",
      "7日",
      "7",
  };
  for (int style = 0; style < kDateStyleCount; ++style)
    EXPECT_EQ(formatDate(style, kSaturday), gbk(expected[style])) << "style " << style;
  // 46 is the first number past the last style.
  for (int style : {-1, 46}) EXPECT_EQ(formatDate(style, kSaturday), "");
}

TEST(TextDateTimeFormat, AllTimeStyles) {
  struct Row {
    int style;
    const char* afternoon;  // 14:05:09
    const char* morning;    // 09:30:00
  };
  // Style 4 leaves out parts that are zero, so 9:30:00 loses its seconds, and style 5 pads the
  // minutes. Styles 6 and 7 put the word for the half of the day beside a 24-hour time, 8 and 9
  // beside a 12-hour one.
  const Row rows[] = {
      {0, "14:05:09", "9:30:00"},           {1, "14:05", "9:30"},
      {2, "PM 2:05:09", "AM 9:30:00"},      {3, "PM 2:05", "AM 9:30"},
      {4, "14时5分9秒", "9时30分"},         {5, "14时05分", "9时30分"},
      {6, "下午 14:05:09", "上午 9:30:00"}, {7, "下午 14:05", "上午 9:30"},
      {8, "下午 2:05:09", "上午 9:30:00"},  {9, "下午 2:05", "上午 9:30"},
  };
  const Moment morning{2009, 2, 7, 9, 30, 0};
  for (const Row& row : rows) {
    EXPECT_EQ(formatTime(row.style, kSaturday), gbk(row.afternoon)) << row.style;
    EXPECT_EQ(formatTime(row.style, morning), gbk(row.morning)) << row.style;
  }
  for (int style : {-1, 10}) EXPECT_EQ(formatTime(style, kSaturday), "");
}

TEST(TextDateTimeFormat, TwelveHourEdges) {
  EXPECT_EQ(formatTime(3, Moment{2009, 1, 1, 0, 5, 0}), "AM 0:05");
  // The afternoon starts at 13 here: noon is still AM 12, and midnight is written as 0, not 12.
  EXPECT_EQ(formatTime(2, Moment{2009, 1, 1, 12, 0, 0}), "AM 12:00:00");
  EXPECT_EQ(formatTime(2, Moment{2009, 1, 1, 13, 0, 0}), "PM 1:00:00");
  EXPECT_EQ(formatTime(8, Moment{2009, 1, 1, 12, 30, 0}), gbk("上午 12:30:00"));
  // With hour, minute and second all zero, style 4 has no part left to write.
  EXPECT_EQ(formatTime(4, Moment{2009, 1, 1, 0, 0, 0}), "");
  EXPECT_EQ(formatTime(4, Moment{2009, 1, 1, 12, 0, 0}), gbk("12时"));
}

TEST(TextDateTimeFormat, OffsetsFollowTheCalendar) {
  EXPECT_EQ(formatDateWithOffset(0, -1, Moment{2008, 3, 1, 10, 0, 0}), "2008-02-29");
  EXPECT_EQ(formatDateWithOffset(0, 1, Moment{2009, 12, 31, 10, 0, 0}), "2010-01-01");
  // 2008 has 366 days, so 365 days after its first day is still the same year.
  EXPECT_EQ(formatDateWithOffset(0, 365, Moment{2008, 1, 1, 10, 0, 0}), "2008-12-31");
  // Time offsets count minutes and wrap round midnight: 0:10 less 30 is 23:40, and 1,441 minutes
  // move the clock on by one.
  EXPECT_EQ(formatTimeWithOffset(1, -30, Moment{2009, 1, 1, 0, 10, 0}), "23:40");
  EXPECT_EQ(formatTimeWithOffset(0, 24 * 60 + 1, Moment{2009, 1, 1, 0, 10, 0}), "0:11:00");
}

TEST(TextDateTimeFormat, WeekOfYearAndMonthNames) {
  // Week 1 is the first seven days of the year, whatever their weekdays: 8 January opens week 2,
  // and day 365 gives 364 / 7 + 1 = 53.
  EXPECT_EQ(formatDate(36, Moment{2009, 1, 1}), "01");
  EXPECT_EQ(formatDate(36, Moment{2009, 1, 7}), "01");
  EXPECT_EQ(formatDate(36, Moment{2009, 1, 8}), "02");
  EXPECT_EQ(formatDate(36, Moment{2009, 12, 31}), "53");
  EXPECT_EQ(formatDate(36, Moment{2008, 12, 31}), "53");
  EXPECT_EQ(formatDate(28, Moment{2009, 5, 3}), "May 09");
  EXPECT_EQ(formatDate(29, Moment{2009, 5, 3}), "May-09");
  EXPECT_EQ(formatDate(0, Moment{100, 1, 1}), "100-01-01");
}

TEST(TextDateTimeFormat, ChineseWordsPassThroughTheTranslation) {
  // The brackets show which pieces are translated as a unit: style 39 hands over the whole date,
  // style 41 only the words between the numbers.
  setTranslator([](std::string_view text) { return "[" + std::string(text) + "]"; });
  EXPECT_EQ(formatDate(39, kSaturday), "[" + gbk("2009年2月7日") + "]");
  EXPECT_EQ(formatDate(41, kSaturday), "2009[" + gbk("年") + "]2[" + gbk("月") + "]");
  EXPECT_EQ(formatTime(7, kSaturday), "[" + gbk("下午 ") + "]14:05");
  EXPECT_EQ(formatDate(0, kSaturday), "2009-02-07");
  // Without this, later tests in the program would get bracketed words.
  setTranslator(nullptr);
  EXPECT_EQ(formatDate(42, kSaturday), gbk("2009年"));
}

TEST(TextDateTimeFormat, StyleChoices) {
  // With the flag true, 39 dates and 4 times are left, as many as there are styles before the
  // first Chinese one in the tables above.
  auto dates = dateStyleChoices(kSaturday, false);
  ASSERT_EQ(dates.size(), 46u);
  EXPECT_EQ(dates[36], "06 (01-54 Week of year)");
  EXPECT_EQ(dates[38], "200906 (01-54 Week of year)");
  EXPECT_EQ(dates[40], gbk("星期六"));
  EXPECT_EQ(dateStyleChoices(kSaturday, true).size(), 39u);
  EXPECT_EQ(timeStyleChoices(kSaturday, false).size(), 10u);
  EXPECT_EQ(timeStyleChoices(kSaturday, true).size(), 4u);
}

}  // namespace
}  // namespace qb::text
