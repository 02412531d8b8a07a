#pragma once
// The rhythm of a serial from label to label: a step per count, counting up
// or down, starting again from the start value whenever the offset reaches a
// multiple of the restart interval.

#include <cstdint>

namespace qb::data {

struct SerialRhythm {
  int64_t step = 1;
  bool decrement = false;
  bool thresholdOn = false;
  int64_t threshold = 0;  // effective from 2 on
};

// The step count to ask the counter for at count k (0 for the first label),
// given the restart base of the labels before; `wrapBase` is updated: set to
// the offset when it is a multiple of the interval, 0 when no restart applies.
int64_t serialStepCount(const SerialRhythm& rhythm, int64_t k, int32_t& wrapBase);

}  // namespace qb::data
