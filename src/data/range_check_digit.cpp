#include "data/range_check_digit.h"

#include <algorithm>

#include "barcode/linear/check_digits.h"
#include "platform/numbers.h"

namespace qb::data {

namespace {

struct RangeItem {
  int identifier = 0;  // length of the application identifier
  int data = 0;        // length of the data, check digit included
};

RangeItem rangeItemOf(std::string_view item) {
  const size_t dash = item.find('-');
  if (dash == std::string_view::npos) return {0, std::max(platform::leadingInteger(item), 0)};
  const std::string_view second = item.substr(dash + 1);
  return {std::max(platform::leadingInteger(item.substr(0, dash)), 0),
          std::max(platform::leadingInteger(second.substr(0, second.find('-'))), 0)};
}

}  // namespace

std::string computeRangeCheckDigit(std::string_view data, std::string_view layout) {
  const long long full = static_cast<long long>(data.size()) + 1;
  long long sum = 0;
  int segment = 0;
  // Every piece between commas is an item, an empty one too.
  for (size_t start = 0;;) {
    const size_t comma = layout.find(',', start);
    const RangeItem item = rangeItemOf(layout.substr(start, comma - start));
    segment = item.data;
    sum += item.identifier + item.data;
    if (sum == full || comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const size_t digits = std::min(static_cast<size_t>(std::max(segment - 1, 0)), data.size());
  return barcode::computeMod10CheckDigit(data.substr(data.size() - digits));
}

}  // namespace qb::data
