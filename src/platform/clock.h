#pragma once
// The clock the system reads for dates, times and serial stamps. Code asks
// activeClock(); tests put a FixedClock in place with a ClockOverride.

#include <QDateTime>

#include "platform/overridable.h"

namespace qb::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local date and time.
  virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
};

// A clock that shows a set time until it is set or advanced.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(QDateTime time) : time_(std::move(time)) {}
  QDateTime now() const override { return time_; }
  void set(QDateTime time) { time_ = std::move(time); }
  void advanceMilliseconds(qint64 milliseconds) { time_ = time_.addMSecs(milliseconds); }

 private:
  QDateTime time_;
};

// The clock in use: the system clock unless an override is in place.
Clock& activeClock();

// The slot that holds the clock in use.
Overridable<Clock>& clockSlot();

// Puts a clock in place for its lifetime and then restores the previous one.
class ClockOverride : public Overridable<Clock>::Override {
 public:
  explicit ClockOverride(Clock& replacement) : Override(clockSlot(), replacement) {}
};

}  // namespace qb::platform
