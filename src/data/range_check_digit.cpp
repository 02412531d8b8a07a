#include "data/range_check_digit.h"

#include "barcode/linear/check_digits.h"
#include "platform/numbers.h"

namespace qb::data {

std::string computeRangeCheckDigit(std::string_view data, std::string_view layout) {
  const size_t full = data.size() + 1;
  size_t sum = 0;
  while (!layout.empty()) {
    size_t comma = layout.find(',');
    std::string_view item = layout.substr(0, comma);
    layout = comma == std::string_view::npos ? std::string_view() : layout.substr(comma + 1);
    size_t dash = item.find('-');
    int a = platform::leadingInteger(item.substr(0, dash));
    int b = dash == std::string_view::npos ? 0 : platform::leadingInteger(item.substr(dash + 1));
    sum += static_cast<size_t>(std::max(a, 0) + std::max(b, 0));
    if (sum == full) {
      if (b < 1 || static_cast<size_t>(b - 1) > data.size()) return {};
      return barcode::computeMod10CheckDigit(data.substr(data.size() - (b - 1)));
    }
    if (sum > full) return {};
  }
  return {};
}

}  // namespace qb::data
