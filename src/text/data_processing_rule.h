#pragma once
// The one special data processing of a text, paragraph, barcode or
// two-dimensional code object (and of a data-source element of combined
// data): fields in their stored order.

#include <cstdint>
#include <string>

namespace qb::text {

// DataProcessingMode values.
enum DataProcessingMode : int32_t {
  kProcessNone = 0,
  kProcessNumber = 1,
  kProcessLeft = 2,
  kProcessUpper = 3,
  kProcessLower = 4,
  kProcessNumeralsFinancial = 5,
  kProcessNumeralsOrdinary = 6,
  kProcessMoneyFinancial = 7,
  kProcessMoneyOrdinary = 8,
  kProcessTrimEnd = 9,
  kProcessTrimBoth = 10,
  kProcessRemoveSpaces = 11,
  kProcessRight = 12,
  kProcessMiddle = 13,
  kProcessDate = 14,
  kProcessTime = 15,
  kProcessReplace = 16,
};

struct DataProcessingRule {
  int32_t mode = kProcessNone;
  int32_t decimals = 0;
  int32_t thousandsSeparator = 0;
  int32_t roundHalfUp = 0;
  int32_t lengthOrStyle = 0;
  int32_t middleLength = 0;
  std::string findText;
  std::string replaceText;

  bool operator==(const DataProcessingRule&) const = default;
};

}  // namespace qb::text
