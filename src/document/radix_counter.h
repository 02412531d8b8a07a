#pragma once
// The serial counter embedded in serial settings and in serial elements of
// combined data. Only its state lives here; label files never hold it. The
// counting operations belong to the variable-data code.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "document/counter_value.h"

namespace qb::document {

struct RadixCounter {
  std::int32_t initialised = 0;
  std::map<std::string, std::int32_t> digitTable;  // digit -> 1-based position
  std::vector<std::string> digits;                 // the alphabet, in order
  CounterValue startValue = 0;
  std::string startText;
  std::string prefix;
  std::string digitPart;
  std::int32_t leadingZeros = 0;
  // The constants 0 and 1; a freshly built counter already holds them.
  CounterValue zero = 0;
  CounterValue one = 1;
  std::map<std::string, std::int32_t> emptyTable;
  std::string lastResult;

  bool operator==(const RadixCounter&) const = default;
};

}  // namespace qb::document
