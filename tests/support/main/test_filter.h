#pragma once
// gtest's filter syntax, for narrowing a file's cases by a --gtest_filter the
// user gave: "POSITIVE[-NEGATIVE]", each a ':'-separated list of patterns in
// which '*' matches any text and '?' one character; an empty positive list
// means "*".

#include <string_view>

namespace qb::test {

bool matchesGtestFilter(std::string_view filter, std::string_view name);

}  // namespace qb::test
