#include "data/object_serial.h"

#include "data/radix_counter.h"
#include "data/serial_step.h"

namespace qb::data {

std::string objectSerialText(document::SerialSettings& s, LabelRunState& run, int copyNumber) {
  const int64_t k = s.internalSerial == 1 ? copyNumber - 1 : run.dataRow - 1;
  const SerialRhythm rhythm{s.step, s.decrement != 0, s.thresholdOn != 0, s.threshold};
  run.serialText = counterValueAt(s.counter, serialStepCount(rhythm, k, s.wrapBase));
  return run.serialText;
}

std::string combinedSerialText(document::CombinedSerial& s, LabelRunState& run, int copyNumber,
                               bool asConversion) {
  const int64_t k = asConversion || s.internalSerial != 0 ? copyNumber - 1 : run.dataRow - 1;
  SerialRhythm rhythm{s.step, s.decrement != 0, s.thresholdOn != 0, s.threshold};
  if (asConversion) rhythm.thresholdOn = false;
  run.serialText = counterValueAt(s.counter, serialStepCount(rhythm, k, s.wrapBase));
  return run.serialText;
}

}  // namespace qb::data
