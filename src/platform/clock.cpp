#include "platform/clock.h"

namespace qb::platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

Overridable<Clock>& clockSlot() {
  static SystemClock standard;
  static Overridable<Clock> slot(standard);
  return slot;
}

Clock& activeClock() { return clockSlot().current(); }

}  // namespace qb::platform
