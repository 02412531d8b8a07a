#include "data/serial_step.h"

namespace qb::data {

int64_t serialStepCount(const SerialRhythm& rhythm, int64_t k, int32_t& wrapBase) {
  const int64_t offset = rhythm.step * k;
  if (rhythm.thresholdOn && rhythm.threshold >= 2) {
    if (offset % rhythm.threshold == 0) wrapBase = static_cast<int32_t>(offset);
  } else {
    wrapBase = 0;
  }
  return rhythm.decrement ? wrapBase - offset : offset - wrapBase;
}

}  // namespace qb::data
