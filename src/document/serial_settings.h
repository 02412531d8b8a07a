#pragma once

#include <cstdint>
#include <string>

#include "document/radix_counter.h"

namespace qb::document {

// Index of the radix/alphabet item of the panels' radix combos.
enum class SerialStyle : std::int32_t {
  Decimal = 0,
  Hex = 1,
  Letters = 2,
  Base36 = 3,
  Base32NoILOQ = 4,
  Base32NoIOQU = 5,
  Base34 = 6,
  Custom = 7,
};

// Serial-number settings of text, linear barcode and two-dimensional code
// objects. The start value is the owner's content text.
struct SerialSettings {
  std::int32_t style = 0;
  std::int32_t decrement = 0;
  std::int32_t step = 0;
  // Carried by barcode and code files; nothing computes with these three.
  std::int32_t reservedOn = 0;
  std::string reservedText1;
  std::string reservedText2;
  std::int32_t thresholdOn = 0;
  std::int32_t threshold = 0;
  std::int32_t wrapBase = 0;  // run-time
  std::int32_t updateAfterPrint = 0;
  std::string alphabet;             // custom alphabet of style 7
  RadixCounter counter;             // run-time
  std::int32_t rangeCheck = 0;      // run-time
  std::int32_t internalSerial = 0;  // run-time

  bool operator==(const SerialSettings&) const = default;
};

}  // namespace qb::document
