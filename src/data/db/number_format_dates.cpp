#include "data/db/number_format_dates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace qb::data::db {

namespace {

using Kind = FormatToken::Kind;
using Role = ShownPiece::Role;

constexpr double kLastSerial = 2958465.99999;  // 9999-12-31 23:59:59
constexpr int kMostSecondDecimals = 3;
constexpr std::int64_t kSecondsPerDay = 86400;

struct DateParts {
  int year = 0, month = 0, day = 0, weekday = 0;  // weekday 0 Sunday
  std::int64_t hour = 0, minute = 0, second = 0;  // of the day
  std::int64_t totalUnits = 0;                    // the serial in units of the shown precision
  std::int64_t unitsPerSecond = 1;
  std::int64_t subsecond = 0;
};

// Days from 1970-01-01 to a civil date (H. Hinnant's algorithm).
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// The serial rounded to the shown precision (whole seconds, or the
// decimals of ss.00), then cut into its parts.
DateParts dateParts(double serial, bool date1904, int secondDecimals) {
  DateParts p;
  for (int i = 0; i < secondDecimals; ++i) p.unitsPerSecond *= 10;
  const std::int64_t unitsPerDay = kSecondsPerDay * p.unitsPerSecond;
  p.totalUnits = std::llround(serial * double(unitsPerDay));
  const std::int64_t days = p.totalUnits / unitsPerDay;
  const std::int64_t unitOfDay = p.totalUnits % unitsPerDay;
  const std::int64_t secondOfDay = unitOfDay / p.unitsPerSecond;
  p.subsecond = unitOfDay % p.unitsPerSecond;
  p.hour = secondOfDay / 3600;
  p.minute = secondOfDay / 60 % 60;
  p.second = secondOfDay % 60;
  constexpr std::int64_t kFalseLeapDay = 60;  // the 29 February 1900 the 1900 system counts
  if (!date1904 && days == kFalseLeapDay) {
    p.year = 1900, p.month = 2, p.day = 29, p.weekday = 3;  // a Wednesday
    return p;
  }
  // 1904 system: serial 0 is 1904-01-01, on the calendar's weekdays.
  if (date1904) {
    const std::int64_t unixDays = days - 24107;
    civilFromDays(unixDays, p.year, p.month, p.day);
    p.weekday = int(((unixDays % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return p;
  }
  // 1900 system: serial 1 is 1900-01-01, serial 0 the day before it as
  // 1900-01-00, and every serial after the false leap day is one day late.
  // Its weekdays count from serial 1 as a Sunday throughout, so that they
  // are the calendar's from 1 March 1900 on.
  if (days == 0) {
    p.year = 1900, p.month = 1, p.day = 0;
  } else {
    civilFromDays(days - (days > kFalseLeapDay ? 25569 : 25568), p.year, p.month, p.day);
  }
  p.weekday = int((days + 6) % 7);
  return p;
}

std::string twoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kChineseMonths[] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                          "七月", "八月", "九月", "十月", "十一月", "十二月"};
constexpr const char* kChineseWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
constexpr std::string_view kChineseWeek = "星期";
constexpr std::size_t kUtf8Hanzi = 3;

// Whether the m-run at `i` means minutes: after an hour or before a second.
bool minutesAt(const std::vector<FormatToken>& t, std::size_t i) {
  for (std::size_t j = i; j-- > 0;) {
    if (t[j].kind != Kind::Date) continue;
    if (t[j].unit == 'h') return true;
    break;
  }
  for (std::size_t j = i + 1; j < t.size(); ++j) {
    if (t[j].kind != Kind::Date) continue;
    return t[j].unit == 's';
  }
  return false;
}

std::string monthName(const DateParts& p, int n, FormatLocale locale) {
  if (locale == FormatLocale::Chinese) {
    if (n == 3) return std::to_string(p.month) + "月";
    const std::string full = kChineseMonths[p.month - 1];
    return n == 5 ? full.substr(0, kUtf8Hanzi) : full;
  }
  const std::string full = kMonths[p.month - 1];
  return n == 3 ? full.substr(0, 3) : n == 5 ? full.substr(0, 1) : full;
}

std::string weekdayName(const DateParts& p, int n, FormatLocale locale) {
  if (locale == FormatLocale::Chinese)
    return (n >= 4 ? std::string(kChineseWeek) : std::string()) + kChineseWeekdays[p.weekday];
  const std::string full = kWeekdays[p.weekday];
  return n == 3 ? full.substr(0, 3) : full;
}

void elapsed(const FormatToken& c, const DateParts& p, ShownText& out) {
  const std::int64_t seconds = p.totalUnits / p.unitsPerSecond;
  const std::int64_t total = c.unit == 'h' ? seconds / 3600 : c.unit == 'm' ? seconds / 60 : seconds;
  std::string text = std::to_string(total);
  while (int(text.size()) < c.count) text.insert(text.begin(), '0');
  out.addField(Role::Number, text);
}

void dateCode(const std::vector<FormatToken>& t, std::size_t i, const DateParts& p, bool twelveHour,
              FormatLocale locale, ShownText& out) {
  const FormatToken& c = t[i];
  const int n = c.count;
  if (c.elapsed) return elapsed(c, p, out);
  switch (c.unit) {
    case 'y':
    case 'e':
      return out.addField(Role::Digits,
                          n <= 2 && c.unit == 'y' ? twoDigits(p.year % 100) : std::to_string(p.year));
    case 'm':
      if (n <= 2 && minutesAt(t, i))
        return out.addField(Role::Number, n == 1 ? std::to_string(p.minute) : twoDigits(p.minute));
      if (n <= 2)
        return out.addField(Role::DayOrMonth, n == 1 ? std::to_string(p.month) : twoDigits(p.month));
      return out.literal(monthName(p, n, locale));
    case 'd':
      if (n <= 2) return out.addField(Role::DayOrMonth, n == 1 ? std::to_string(p.day) : twoDigits(p.day));
      return out.literal(weekdayName(p, n, locale));
    case 'a':
      return out.literal((n >= 4 ? std::string(kChineseWeek) : std::string()) + kChineseWeekdays[p.weekday]);
    case 'h': {
      const std::int64_t h = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
      return out.addField(Role::Number, n == 1 ? std::to_string(h) : twoDigits(h));
    }
    case 's':
      return out.addField(Role::Number, n == 1 ? std::to_string(p.second) : twoDigits(p.second));
  }
}

// AM/PM shows AM or PM, am/pm am or pm, A/P A or P, a/p a or p.
std::string amPm(const std::string& written, bool morning) {
  if (written == "上午/下午") return morning ? "上午" : "下午";
  const std::size_t slash = written.find('/');
  return morning ? written.substr(0, slash) : written.substr(slash + 1);
}

// The decimals of seconds the section shows: the 0s after the point of ss.
int secondDecimals(const std::vector<FormatToken>& t) {
  int most = 0, run = 0;
  bool afterPoint = false;
  for (const FormatToken& token : t) {
    if (token.kind == Kind::Point) {
      afterPoint = true, run = 0;
    } else if (token.kind == Kind::Digit && afterPoint) {
      most = std::max(most, ++run);
    } else {
      afterPoint = false;
    }
  }
  return std::min(most, kMostSecondDecimals);
}

}  // namespace

ShownText formatDateSection(double serial, const FormatSection& section, bool date1904) {
  ShownText out;
  // The 1904 system shows a date or time before its epoch as the one after
  // it by as much, with a minus sign (-12:00); the 1900 system cannot.
  if (date1904 && serial < 0.0 && -serial <= kLastSerial) {
    out.literal("-");
    out.append(formatDateSection(-serial, section, date1904));
    return out;
  }
  if (!(serial >= 0.0 && serial <= kLastSerial)) {
    out.literal("#######");
    return out;
  }
  const std::vector<FormatToken>& t = section.tokens;
  const int decimals = secondDecimals(t);
  const DateParts p = dateParts(serial, date1904, decimals);
  const bool twelveHour = section.has(Kind::AmPm);
  std::string subsecond = std::to_string(p.subsecond);
  while (int(subsecond.size()) < decimals) subsecond.insert(subsecond.begin(), '0');
  std::size_t nextDecimal = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const FormatToken& token = t[i];
    if (token.kind == Kind::Date) {
      dateCode(t, i, p, twelveHour, section.locale, out);
    } else if (token.kind == Kind::AmPm) {
      out.literal(amPm(token.text, p.hour < 12));
    } else if (token.kind == Kind::Digit) {
      out.add(Role::Digits, nextDecimal < subsecond.size() ? subsecond.substr(nextDecimal++, 1) : "0");
    } else if (token.kind != Kind::Text && token.kind != Kind::General) {
      if (token.kind == Kind::Point) nextDecimal = 0;
      out.literal(token.text);
    }
  }
  return out;
}

}  // namespace qb::data::db
