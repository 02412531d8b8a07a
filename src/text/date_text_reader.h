#pragma once
// Reads a text that holds a date and optionally a time of day, as the date
// and time reformatting of the data processing needs it.

#include <string_view>

#include "text/moment.h"

namespace qb::text {

// 1 January of the year 100, 00:00:00: the value of a text that holds no date.
inline constexpr Moment kUnreadableDate{100, 1, 1, 0, 0, 0};

// Reads year, month and day (1-4, 1-2, 1-2 digits), then optionally hour,
// minute and second, each part followed by a separator ("-", ".", "/", ":"),
// a Chinese date or time word (年 月 日 时 分 秒) or, after the day, a
// space. Full-width digits and signs count as their ASCII forms. The values
// must form a real date from the year 100 on; anything else gives
// kUnreadableDate.
Moment readDateText(std::string_view gbk);

}  // namespace qb::text
