#include "data/db/query_limits.h"

#include "data/db/db_value.h"
#include "data/db/text_file_table.h"
#include "platform/settings_table.h"
#include "platform/text.h"

namespace qb::data::db {

QueryLimits queryLimits() {
  QueryLimits limits;
  const double seconds = platform::settingNumber(platform::setting::kQueryTimeout);
  const double megabytes = platform::settingNumber(platform::setting::kQueryResultLimit);
  if (seconds > 0 && seconds < 86400)
    limits.timeout = std::chrono::seconds(static_cast<std::int64_t>(seconds));
  if (megabytes > 0 && megabytes < 1 << 20)
    limits.resultBytes = static_cast<std::int64_t>(megabytes * 1024 * 1024);
  limits.valueBytes = static_cast<std::int64_t>(textLineLimit());
  return limits;
}

namespace {

constexpr const char* kOverTime = "查询超过 ";
constexpr const char* kOverSize = "查询结果超过 ";
constexpr const char* kValueOverSize = "查询结果的值超过 ";
constexpr const char* kConnectOverTime = "连接超过 ";

}  // namespace

std::string QueryBudget::refusal() const {
  if (valueTooLong_) return platform::gbk(kValueOverSize) + std::to_string(limits_.valueBytes >> 10) + " KB";
  if (overSize()) return platform::gbk(kOverSize) + std::to_string(limits_.resultBytes >> 20) + " MB";
  return platform::gbk(kOverTime) + std::to_string(limits_.timeout.count()) + platform::gbk(" 秒");
}

std::string connectRefusal(const QueryLimits& limits) {
  return platform::gbk(kConnectOverTime) + std::to_string(limits.timeout.count()) + platform::gbk(" 秒");
}

bool heldValuesFit(const std::vector<DbValue>& row, QueryBudget& budget) {
  for (const DbValue& value : row)
    if (!budget.valueFits(static_cast<std::int64_t>(value.text.size()))) return false;
  return true;
}

DeadlineWatch::DeadlineWatch(std::chrono::steady_clock::time_point deadline, std::function<void()> onDeadline,
                             std::chrono::milliseconds again)
    : thread_([this, deadline, again, action = std::move(onDeadline)] {
        std::unique_lock lock(mutex_);
        if (done_.wait_until(lock, deadline, [this] { return finished_; })) return;
        action();
        while (again > std::chrono::milliseconds::zero() &&
               !done_.wait_for(lock, again, [this] { return finished_; }))
          action();
      }) {}

DeadlineWatch::~DeadlineWatch() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_one();
  thread_.join();
}

bool isLimitRefusal(std::string_view message) {
  return message.starts_with(platform::gbk(kOverTime)) || message.starts_with(platform::gbk(kOverSize)) ||
         message.starts_with(platform::gbk(kValueOverSize));
}

}  // namespace qb::data::db
