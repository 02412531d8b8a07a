#pragma once
// What the content computation needs of the linear barcode encoders:
// check characters, the GS1 range check digit and control symbols. Callers
// (and tests) may hand in their own; an empty function means "nothing to
// add" (no check character, no change, no check digit).

#include <functional>
#include <string>

#include "barcode/symbology.h"

namespace qb::data {

struct BarcodeRules {
  // The check character(s) of data in a symbology, by check method index.
  std::function<std::string(barcode::Symbology symbology, const std::string& data, int method)> checkDigit;
  // The check character(s) of a text by one of the eleven check methods.
  std::function<std::string(const std::string& text, int method)> checkDigitByMethod;
  // The GS1 mod-10 check digit of the data's last segment of a GS1 layout.
  std::function<std::string(const std::string& data, const std::string& layout)> rangeCheckDigit;
  // True when the data's last GS1 segment ends in a check digit.
  std::function<bool(const std::string& data, const std::string& layout)> lastSegmentHasCheckDigit;
  // Control-symbol tokens ("<STX>") turned into the control characters.
  std::function<std::string(const std::string& text)> replaceControlSymbols;
};

// The rules of the linear barcode library (check digits, control symbols,
// GS1 segments).
const BarcodeRules& defaultBarcodeRules();

}  // namespace qb::data
