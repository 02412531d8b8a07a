#pragma once

#include <cstdint>
#include <string>

namespace qb::document {

enum class DataProcessingMode : std::int32_t {
  None = 0,
  FixedDecimals = 1,
  LeftPart = 2,
  ToUpper = 3,
  ToLower = 4,
  FinancialNumerals = 5,
  OrdinaryNumerals = 6,
  FinancialAmount = 7,
  OrdinaryAmount = 8,
  TrimTrailing = 9,
  TrimBoth = 10,
  RemoveSpaces = 11,
  RightPart = 12,
  MiddlePart = 13,
  DateFormat = 14,
  TimeFormat = 15,
  Replace = 16,
};

// The special data processing applied to an object's text.
struct DataProcessingRule {
  std::int32_t mode = 0;
  std::int32_t decimals = 0;
  std::int32_t thousandsSeparator = 0;
  std::int32_t roundHalfUp = 0;
  std::int32_t lengthOrStyle = 0;
  std::int32_t middleLength = 0;
  std::string findText;
  std::string replaceText;

  bool operator==(const DataProcessingRule&) const = default;
};

}  // namespace qb::document
