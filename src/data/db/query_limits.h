#pragma once
// How long a statement may run and how much its result may hold, from the
// settings file ([Database] QueryTimeout in seconds, default 60;
// QueryResultLimit in megabytes, default 256; 0 or less takes the
// default), and how long one of its values may be (TextLineLimit, the
// bound of every content value: a value no label may print is not held). A label's statement can ask for
// anything, so every statement a backend runs has both; the backends refuse a statement that passes either
// with a message that says which.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qb::data::db {

struct QueryLimits {
  std::chrono::seconds timeout{60};
  std::int64_t resultBytes = 256LL << 20;
  std::int64_t valueBytes = 1LL << 20;
};

QueryLimits queryLimits();

// One statement's share of the limits: the time it started and the bytes
// its rows have taken so far.
class QueryBudget {
 public:
  static constexpr std::int64_t kUtf8BytesPerGbkByte = 4;

  explicit QueryBudget(const QueryLimits& limits)
      : limits_(limits), deadline_(std::chrono::steady_clock::now() + limits.timeout) {}
  const QueryLimits& limits() const { return limits_; }
  std::chrono::steady_clock::time_point deadline() const { return deadline_; }
  bool expired() const { return std::chrono::steady_clock::now() >= deadline_; }
  // Marks the deadline as passed (the server stopped the statement at it).
  void expire() { deadline_ = std::chrono::steady_clock::now(); }
  // Counts `bytes` more; false once the result is over its limit.
  bool take(std::int64_t bytes) {
    used_ += bytes;
    return used_ <= limits_.resultBytes;
  }
  // Whether `bytes` more would still be within the limit (nothing is counted).
  bool fits(std::int64_t bytes) const { return used_ + bytes <= limits_.resultBytes; }
  // Whether one value of `bytes` may be held; marks the statement as
  // stopped by the bound when it may not.
  bool valueFits(std::int64_t bytes) {
    if (bytes <= limits_.valueBytes) return true;
    valueTooLong_ = true;
    return false;
  }
  // The same for a value that is still UTF-8 and becomes GBK: a character
  // takes at most four bytes of UTF-8 and at least one of GBK, so a value
  // four times the bound cannot fit; the GBK text is checked again.
  bool utf8ValueFits(std::int64_t bytes) { return valueFits(bytes / kUtf8BytesPerGbkByte); }
  bool valueTooLong() const { return valueTooLong_; }
  // Marks the result as over its limit (the engine refused a value that
  // large itself).
  void exhaust() { used_ = limits_.resultBytes + 1; }
  bool overSize() const { return used_ > limits_.resultBytes; }
  // Why the statement was stopped (GBK).
  std::string refusal() const;

 private:
  QueryLimits limits_;
  std::chrono::steady_clock::time_point deadline_;
  std::int64_t used_ = 0;
  bool valueTooLong_ = false;
};

struct DbValue;

// Whether every value of a row read is within the bound on one value
// (QueryBudget::valueFits).
bool heldValuesFit(const std::vector<DbValue>& row, QueryBudget& budget);

// Runs `onDeadline` from a thread of its own when the deadline passes
// before the watch ends (and, with `again`, at that interval after it until
// the watch ends): the engines' own timeouts hold for each wait on the
// server, not for a statement whose rows keep coming, and not every driver
// keeps to them; every engine stops when its statement is cancelled from
// another thread.
class DeadlineWatch {
 public:
  DeadlineWatch(std::chrono::steady_clock::time_point deadline, std::function<void()> onDeadline,
                std::chrono::milliseconds again = std::chrono::milliseconds::zero());
  ~DeadlineWatch();
  DeadlineWatch(const DeadlineWatch&) = delete;
  DeadlineWatch& operator=(const DeadlineWatch&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

// Why a connection was given up at the statement deadline (GBK):
// "连接超过 60 秒".
std::string connectRefusal(const QueryLimits& limits);

// Whether a backend's message is one of QueryBudget::refusal's: the
// statement was stopped by its deadline or its ceiling, not failed by the
// engine. A run cannot go on with what such a statement gave.
bool isLimitRefusal(std::string_view message);

}  // namespace qb::data::db
