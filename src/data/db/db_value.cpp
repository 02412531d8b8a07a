#include "data/db/db_value.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

// Whole numbers below 2^63 print as plain digits.
bool printsAsDigits(double value) {
  return std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9.2e18;
}

std::string wholeDigits(double value) { return platform::formatFixed(value, 0); }

std::int32_t low32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t toward0(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 9.2e18) return INT64_MAX;
  if (value <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(value);
}

// The whole part of a decimal text ("-12.75" gives -12), every digit kept.
std::int64_t leadingWhole(const std::string& digits) {
  std::int64_t whole = 0;
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == ' ') ++i;
  const bool negative = i < digits.size() && digits[i] == '-';
  if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) ++i;
  for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
    whole = whole * 10 + (digits[i] - '0');  // wraps like the 64-bit forms it stands for
  return negative ? -whole : whole;
}

}  // namespace

std::string fieldText(const DbValue& value) {
  switch (value.type) {
    case DbType::Null:
      return {};
    case DbType::Integer:
    case DbType::Decimal:
    case DbType::Text:
    case DbType::Other:
      return value.text;
    case DbType::Single: {
      if (!value.text.empty()) return value.text;
      const float single = static_cast<float>(value.number);
      return printsAsDigits(single) ? wholeDigits(single) : platform::formatG(single, 6);
    }
    case DbType::Double:
      if (!value.text.empty()) return value.text;
      return printsAsDigits(value.number) ? wholeDigits(value.number) : platform::formatG(value.number, 13);
    case DbType::Boolean:
      return platform::gbk(value.number != 0.0 ? "真" : "假");
  }
  return {};
}

double fieldDouble(const DbValue& value) {
  switch (value.type) {
    case DbType::Single:
    case DbType::Double:
    case DbType::Boolean:
      return value.number;
    case DbType::Integer:
    case DbType::Decimal:
    case DbType::Text:
      return platform::leadingNumber(value.text);
    default:
      return 0.0;
  }
}

std::int32_t fieldWholeNumber(const DbValue& value) {
  switch (value.type) {
    case DbType::Integer:
    case DbType::Decimal:
      return low32(leadingWhole(value.text));
    case DbType::Single:
    case DbType::Double:
    case DbType::Boolean:
      return low32(toward0(value.number));
    case DbType::Text:
      return platform::leadingInteger(value.text);
    default:
      return 0;
  }
}

}  // namespace qb::data::db
