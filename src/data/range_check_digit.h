#pragma once
// The GS1 check digit that closes the last segment of serial GS1-128 data.

#include <string>
#include <string_view>

namespace qb::data {

// The layout's items "a-b" (AI length a, data length b) are summed in order
// until the sum equals the data's length + 1; the GS1 mod-10 check digit of
// the last b - 1 characters of the data. Empty when no item ends there.
std::string computeRangeCheckDigit(std::string_view data, std::string_view layout);

}  // namespace qb::data
