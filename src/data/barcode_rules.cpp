/*
 * Binds the content computation's rules to the barcode library, one forwarding lambda per rule,
 * and hands out a single shared table.
 */
#include "data/barcode_rules.h"

#include "barcode/gs1/element_strings.h"
#include "barcode/linear/check_digits.h"
#include "barcode/linear/control_symbols.h"
#include "data/range_check_digit.h"

namespace qb::data {

const BarcodeRules& defaultBarcodeRules() {
  // Built on the first call, which C++ runs once even when several threads arrive together; later
  // calls return the same object.
  static const BarcodeRules rules = [] {
    BarcodeRules r;
    r.checkDigit = [](barcode::Symbology code, const std::string& data, int method) {
      return barcode::computeCheckDigit(code, data, method);
    };
    r.checkDigitByMethod = [](const std::string& text, int method) {
      return barcode::computeCheckDigitByMethod(text, method);
    };
    r.rangeCheckDigit = [](const std::string& data, const std::string& layout) {
      return computeRangeCheckDigit(data, layout);
    };
    r.lastSegmentHasCheckDigit = [](const std::string& data, const std::string& layout) {
      // The library answers with a number; a result other than 1 counts as no check digit.
      return barcode::lastSegmentHasCheckDigit(data, layout) == 1;
    };
    r.replaceControlSymbols = [](const std::string& text) { return barcode::replaceControlSymbols(text); };
    return r;
  }();
  return rules;
}

}  // namespace qb::data
