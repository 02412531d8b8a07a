#pragma once
// Patterns of the date styles: %Y year, %y its last two characters, %m / %n
// month padded / unpadded, %d / %j day padded / unpadded, %w week of the year,
// %A weekday, %B month name, %b short month name. Styles whose pattern is
// null are built in code because they hold translated Chinese words.

namespace qb::text {

extern const char* const kDatePatterns[46];
extern const char* const kWeekdayNames[7];
extern const char* const kMonthNames[12];
extern const char* const kShortMonthNames[12];

}  // namespace qb::text
