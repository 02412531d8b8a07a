#pragma once
// The 46 date styles and 10 time styles in which date and time contents, the
// date and time elements of combined data and the date reformatting of the
// data processing write a moment.

#include <string>
#include <vector>

#include "text/moment.h"

namespace qb::text {

inline constexpr int kDateStyleCount = 46;
inline constexpr int kTimeStyleCount = 10;
// Styles from these on show Chinese words and are not offered in English.
inline constexpr int kFirstChineseDateStyle = 39;
inline constexpr int kFirstChineseTimeStyle = 4;

// The date of the moment in `DateStyle` `style`; empty for an unknown style.
std::string formatDate(int style, const Moment& moment);
// The time of day of the moment in `TimeStyle` `style`; empty for an unknown style.
std::string formatTime(int style, const Moment& moment);

// The date of `now` moved by whole calendar days.
std::string formatDateWithOffset(int style, int dayOffset, const Moment& now);
// The time of `now` moved by whole minutes.
std::string formatTimeWithOffset(int style, int minuteOffset, const Moment& now);

// The items of a date-style or time-style choice list, all built from one
// moment; the position of an item is its style. English leaves out the
// Chinese styles.
std::vector<std::string> dateStyleChoices(const Moment& now, bool english);
std::vector<std::string> timeStyleChoices(const Moment& now, bool english);

}  // namespace qb::text
