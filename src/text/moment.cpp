#include "text/moment.h"

#include <chrono>

namespace qb::text {

namespace {

using namespace std::chrono;

sys_days toDays(const Moment& m) {
  return sys_days(year(m.year) / month(static_cast<unsigned>(m.month)) / day(static_cast<unsigned>(m.day)));
}

Moment fromSeconds(sys_seconds at) {
  sys_days days = floor<std::chrono::days>(at);
  year_month_day date(days);
  hh_mm_ss<seconds> time(at - days);
  return Moment{int(date.year()),
                static_cast<int>(unsigned(date.month())),
                static_cast<int>(unsigned(date.day())),
                static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count())};
}

sys_seconds toSeconds(const Moment& m) {
  return sys_seconds(toDays(m)) + hours(m.hour) + minutes(m.minute) + seconds(m.second);
}

}  // namespace

bool isValidMoment(const Moment& m) {
  if (m.year < 100 || m.year > 9999 || m.month < 1 || m.month > 12 || m.day < 1) return false;
  if (!(year(m.year) / month(static_cast<unsigned>(m.month)) / day(static_cast<unsigned>(m.day))).ok())
    return false;
  return m.hour >= 0 && m.hour <= 23 && m.minute >= 0 && m.minute <= 59 && m.second >= 0 && m.second <= 59;
}

Moment addDays(const Moment& moment, int days) {
  return fromSeconds(toSeconds(moment) + std::chrono::days(days));
}

Moment addMinutes(const Moment& moment, int count) { return fromSeconds(toSeconds(moment) + minutes(count)); }

int weekday(const Moment& moment) {
  return static_cast<int>(std::chrono::weekday(toDays(moment)).c_encoding());
}

int dayOfYear(const Moment& moment) {
  sys_days first = sys_days(year(moment.year) / January / 1);
  return static_cast<int>((toDays(moment) - first).count()) + 1;
}

}  // namespace qb::text
