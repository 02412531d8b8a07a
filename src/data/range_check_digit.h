#pragma once
// The GS1 check digit that closes the last segment of serial GS1-128 data.

#include <string>
#include <string_view>

namespace qb::data {

// The layout's items "a-b" (AI length a, data length b with its check digit)
// are summed in order until the sum equals the data's length + 1; that item
// is the segment the data completes. When no item does, the last item stands
// for it all the same, so a digit always comes back. The result is the GS1
// mod-10 check digit of the last b - 1 characters of the data (none when
// b - 1 is 0 or less, the whole data when it is longer). An item of one
// number is plain text of that length: it counts as "0-n".
std::string computeRangeCheckDigit(std::string_view data, std::string_view layout);

}  // namespace qb::data
