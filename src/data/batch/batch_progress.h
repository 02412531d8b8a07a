#pragma once
// Long batch work reports how far it is and may be stopped: the callback
// gets the units done and the units in all, and answers false to stop.

#include <cstdint>
#include <functional>

namespace qb::data {

using BatchProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Calls the callback every `stride` units (and never when it is empty);
// false once the callback asked to stop.
class BatchProgressStep {
 public:
  BatchProgressStep(const BatchProgress& progress, std::int64_t total, std::int64_t stride = 2048)
      : progress_(progress), total_(total), stride_(stride) {}
  bool step(std::int64_t done) {
    if (!progress_ || done % stride_ != 0) return true;
    return progress_(done, total_);
  }

 private:
  const BatchProgress& progress_;
  std::int64_t total_;
  std::int64_t stride_;
};

}  // namespace qb::data
