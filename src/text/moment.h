#pragma once
// A local calendar date and time of day in whole seconds, without a time
// zone, with the calendar arithmetic the date and time contents need
// (proleptic Gregorian calendar).

namespace qb::text {

struct Moment {
  int year = 100;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const Moment&) const = default;
};

// True when the parts form a real date (year 100..9999) and time of day.
bool isValidMoment(const Moment& moment);

// Whole days added by calendar arithmetic; the time of day is kept.
Moment addDays(const Moment& moment, int days);

// Whole minutes added; the date follows across midnight.
Moment addMinutes(const Moment& moment, int minutes);

// 0 Sunday .. 6 Saturday.
int weekday(const Moment& moment);

// 1 for 1 January.
int dayOfYear(const Moment& moment);

}  // namespace qb::text
