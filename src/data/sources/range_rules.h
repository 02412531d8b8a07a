#pragma once
// The three forms of a data source's record range: empty (all records),
// "a-b" (records a to b, counted from 1, both included) and "sql|" followed
// by a statement whose rows take part.

#include <cstdint>
#include <string>
#include <string_view>

namespace qb::data {

// A query range holds "sql|" anywhere (letter case counts); "" never is one.
bool isQueryRange(std::string_view range);

// The statement of a query range: the text without its first four characters.
std::string rangeStatement(std::string_view range);

struct RangeBounds {
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// The two numbers of an "a-b" range: the text split at its first "-", each
// piece read as a leading number and truncated.
RangeBounds rangeBounds(std::string_view range);

// b - a + 1 records; a range whose end lies before its start counts none.
std::int32_t rangeCount(const RangeBounds& bounds);

// The offset added to a label's record number: a - 1 for "a-b", else 0.
// A kind without a query form reads every non-empty range as "a-b".
std::int32_t rangeStartOffset(std::string_view range, bool queryForm = true);

}  // namespace qb::data
