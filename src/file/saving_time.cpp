/*
 * Reads the program's clock into plain fields and writes such a time as Chinese text without its
 * trailing zero parts.
 */
#include "file/saving_time.h"

#include "platform/clock.h"
#include "platform/text.h"

namespace qb::file {

LocalDateTime currentLocalTime() {
  // The clock is read once, so date and time belong to the same instant even around midnight.
  const QDateTime now = platform::activeClock().now();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

std::string formatSavingTime(const LocalDateTime& when) {
  using platform::gbk;
  std::string text = std::to_string(when.year) + gbk("年") + std::to_string(when.month) + gbk("月") +
                     std::to_string(when.day) + gbk("日");
  // Only zeros on the right are dropped: 14:00:00 ends after the hour, while 14:00:05 keeps its
  // zero minutes.
  if (when.hour == 0 && when.minute == 0 && when.second == 0) return text;
  text += std::to_string(when.hour) + gbk("时");
  if (when.minute == 0 && when.second == 0) return text;
  text += std::to_string(when.minute) + gbk("分");
  if (when.second == 0) return text;
  return text + std::to_string(when.second) + gbk("秒");
}

}  // namespace qb::file
