#include "file/saving_time.h"

#include <ctime>

#include "platform/text.h"

namespace qb::file {

LocalDateTime currentLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string formatSavingTime(const LocalDateTime& when) {
  using platform::gbk;
  std::string text = std::to_string(when.year) + gbk("年") + std::to_string(when.month) + gbk("月") +
                     std::to_string(when.day) + gbk("日");
  if (when.hour == 0 && when.minute == 0 && when.second == 0) return text;
  text += std::to_string(when.hour) + gbk("时");
  if (when.minute == 0 && when.second == 0) return text;
  text += std::to_string(when.minute) + gbk("分");
  if (when.second == 0) return text;
  return text + std::to_string(when.second) + gbk("秒");
}

}  // namespace qb::file
