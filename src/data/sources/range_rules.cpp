#include "data/sources/range_rules.h"

#include <algorithm>

#include "platform/numbers.h"

namespace qb::data {

bool isQueryRange(std::string_view range) {
  return !range.empty() && range.find("sql|") != std::string_view::npos;
}

std::string rangeStatement(std::string_view range) {
  return range.size() <= 4 ? std::string() : std::string(range.substr(4));
}

RangeBounds rangeBounds(std::string_view range) {
  const auto dash = range.find('-');
  const std::string_view head = range.substr(0, dash);
  const std::string_view tail = dash == std::string_view::npos ? std::string_view() : range.substr(dash + 1);
  return {platform::truncToInt(platform::leadingNumber(head)),
          platform::truncToInt(platform::leadingNumber(tail))};
}

std::int32_t rangeCount(const RangeBounds& bounds) {
  const std::int64_t count = static_cast<std::int64_t>(bounds.last) - bounds.first + 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, INT32_MAX));
}

std::int32_t rangeStartOffset(std::string_view range, bool queryForm) {
  if (range.empty() || (queryForm && isQueryRange(range))) return 0;
  return rangeBounds(range).first - 1;
}

}  // namespace qb::data
