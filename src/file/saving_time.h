#pragma once

#include <string>

namespace qb::file {

struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The local time of the program's clock.
LocalDateTime currentLocalTime();

// "2019年3月5日14时7分" as GBK: the date, then as much of the time as is not
// zero from the right (nothing at exactly midnight).
std::string formatSavingTime(const LocalDateTime& when);

}  // namespace qb::file
