#include "data/db/query_limits.h"

#include "platform/ini.h"
#include "platform/text.h"

namespace qb::data::db {

QueryLimits queryLimits() {
  QueryLimits limits;
  const double seconds = platform::readSettingNumber("Database", "QueryTimeout", "60");
  const double megabytes = platform::readSettingNumber("Database", "QueryResultLimit", "256");
  if (seconds > 0 && seconds < 86400)
    limits.timeout = std::chrono::seconds(static_cast<std::int64_t>(seconds));
  if (megabytes > 0 && megabytes < 1 << 20)
    limits.resultBytes = static_cast<std::int64_t>(megabytes * 1024 * 1024);
  return limits;
}

std::string QueryBudget::refusal() const {
  if (overSize()) return platform::gbk("查询结果超过 ") + std::to_string(limits_.resultBytes >> 20) + " MB";
  return platform::gbk("查询超过 ") + std::to_string(limits_.timeout.count()) + platform::gbk(" 秒");
}

}  // namespace qb::data::db
