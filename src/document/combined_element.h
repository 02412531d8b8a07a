#pragma once
// One element of the combined-data list of a text, linear barcode or
// two-dimensional code object, with its sub-records.

#include <cstdint>
#include <string>
#include <vector>

#include "document/data_processing_rule.h"
#include "document/date_time_settings.h"
#include "document/radix_counter.h"

namespace qb::document {

enum class CombinedElementKind : std::int32_t {
  ObjectValue = 0,
  FixedText = 1,
  SerialValue = 2,
  SourceField = 3,
  DateValue = 4,
  TimeValue = 5,
  CheckDigit = 6,
  ControlSymbol = 7,
};

// A serial element's settings, also the conversion of a data-source value
// used as a serial start.
struct CombinedSerial {
  std::string startText;
  std::int32_t style = 0;
  std::int32_t decrement = 0;
  std::int32_t step = 0;
  std::int32_t thresholdOn = 0;
  std::int32_t threshold = 0;
  std::int32_t updateAfterPrint = 0;
  std::string alphabet;
  std::int32_t internalSerial = 0;
  std::int32_t wrapBase = 0;  // run-time
  RadixCounter counter;       // run-time
  std::int32_t runReserved1 = 0;
  std::int32_t runReserved2 = 0;

  bool operator==(const CombinedSerial&) const = default;
};

struct CombinedSourceField {
  std::string sourceName;
  std::string fieldName;
  std::int32_t fieldNumber = 0;
  std::string currentValue;  // run-time: the field's value for the current row
  std::int32_t asSerialStart = 0;
  std::int32_t allowEmpty = 0;
  CombinedSerial conversion;
  DataProcessingRule processing;

  bool operator==(const CombinedSourceField&) const = default;
};

// Date and time elements carry the same records as date and time content.
using CombinedDate = DateSettings;
using CombinedTime = TimeSettings;

struct CombinedElement {
  std::int32_t kind = 0;
  std::int32_t objectIndex = 0;  // 1-based, kind ObjectValue
  std::string objectName;        // display name of the referenced object
  std::string fixedText;
  CombinedSerial serial;
  CombinedSourceField source;
  CombinedDate date;
  CombinedTime time;
  std::int32_t checkMethod = 0;
  std::int32_t controlSymbol = 0;
  std::string alias;

  bool operator==(const CombinedElement&) const = default;
};

// A fresh content record holds one blank element in its list.
using CombinedElementList = std::vector<CombinedElement>;
inline CombinedElementList freshCombinedList() { return CombinedElementList(1); }

}  // namespace qb::document
