#pragma once
// The random numbers the system draws (random colours, shuffled orders).
// Code asks activeRandom(); tests put a ScriptedRandom in place with a
// RandomOverride so that every draw is known.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

#include "platform/overridable.h"

namespace qb::platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from low to high, both included; low when high < low.
  virtual int32_t between(int32_t low, int32_t high) = 0;
};

// Uniform draws from a generator seeded once from the operating system.
// Page workers draw random colours on several threads at once: each draw
// takes the generator's lock.
class SystemRandom final : public RandomSource {
 public:
  SystemRandom();
  int32_t between(int32_t low, int32_t high) override;

 private:
  std::mutex mutex_;
  std::mt19937_64 engine_;
};

// Gives its values in turn, starting again after the last; a value outside
// the asked range is clamped into it. With no values every draw gives low.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int32_t> values) : values_(std::move(values)) {}
  int32_t between(int32_t low, int32_t high) override;
  // How many draws have been made.
  size_t draws() const { return draws_; }

 private:
  std::vector<int32_t> values_;
  std::atomic<size_t> draws_ = 0;
};

// The random source in use: the system's unless an override is in place.
RandomSource& activeRandom();

// The slot that holds the random source in use.
Overridable<RandomSource>& randomSlot();

// Puts a random source in place for its lifetime and then restores the previous one.
class RandomOverride : public Overridable<RandomSource>::Override {
 public:
  explicit RandomOverride(RandomSource& replacement) : Override(randomSlot(), replacement) {}
};

}  // namespace qb::platform
