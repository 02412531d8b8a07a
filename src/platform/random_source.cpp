#include "platform/random_source.h"

#include <algorithm>

namespace qb::platform {

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

int32_t SystemRandom::between(int32_t low, int32_t high) {
  if (high <= low) return low;
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::uniform_int_distribution<int32_t>(low, high)(engine_);
}

int32_t ScriptedRandom::between(int32_t low, int32_t high) {
  size_t draw = draws_++;
  if (high <= low || values_.empty()) return low;
  return std::clamp(values_[draw % values_.size()], low, high);
}

Overridable<RandomSource>& randomSlot() {
  static SystemRandom standard;
  static Overridable<RandomSource> slot(standard);
  return slot;
}

RandomSource& activeRandom() { return randomSlot().current(); }

}  // namespace qb::platform
