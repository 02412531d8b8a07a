#include "document/counter_value.h"

#include <utility>

namespace qb::document {

CounterValue::CounterValue(std::int64_t value) : negative_(value < 0) {
  // The magnitude in unsigned arithmetic, which also holds that of INT64_MIN.
  const std::uint64_t bits = static_cast<std::uint64_t>(value);
  magnitude_.push_back(negative_ ? ~bits + 1 : bits);
  normalise();
}

CounterValue::CounterValue(bool negative, std::vector<std::uint64_t> magnitude)
    : negative_(negative), magnitude_(std::move(magnitude)) {
  normalise();
}

void CounterValue::normalise() {
  while (!magnitude_.empty() && magnitude_.back() == 0) magnitude_.pop_back();
  if (magnitude_.empty()) negative_ = false;
}

}  // namespace qb::document
