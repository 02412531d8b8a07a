#pragma once

#include <cstdint>
#include <string>

#include "text/data_processing_rule.h"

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

// The special data processing applied to an object's text; the record is the
// text layer's, which carries the transformation itself.
using DataProcessingRule = text::DataProcessingRule;

}  // namespace qb::document
