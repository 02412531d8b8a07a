#pragma once
// How long a statement may run and how much its result may hold, from the
// settings file ([Database] QueryTimeout in seconds, default 60;
// QueryResultLimit in megabytes, default 256; 0 or less takes the
// default). A label's statement can ask for anything, so every statement
// a backend runs has both; the backends refuse a statement that passes
// either with a message that says which.

#include <chrono>
#include <cstdint>
#include <string>

namespace qb::data::db {

struct QueryLimits {
  std::chrono::seconds timeout{60};
  std::int64_t resultBytes = 256LL << 20;
};

QueryLimits queryLimits();

// One statement's share of the limits: the time it started and the bytes
// its rows have taken so far.
class QueryBudget {
 public:
  explicit QueryBudget(const QueryLimits& limits)
      : limits_(limits), deadline_(std::chrono::steady_clock::now() + limits.timeout) {}
  const QueryLimits& limits() const { return limits_; }
  std::chrono::steady_clock::time_point deadline() const { return deadline_; }
  bool expired() const { return std::chrono::steady_clock::now() >= deadline_; }
  // Counts `bytes` more; false once the result is over its limit.
  bool take(std::int64_t bytes) {
    used_ += bytes;
    return used_ <= limits_.resultBytes;
  }
  bool overSize() const { return used_ > limits_.resultBytes; }
  // Why the statement was stopped (GBK).
  std::string refusal() const;

 private:
  QueryLimits limits_;
  std::chrono::steady_clock::time_point deadline_;
  std::int64_t used_ = 0;
};

}  // namespace qb::data::db
