// A user's --gtest_filter beside a ctest test's file: the test main narrows
// the file's cases by gtest's own filter syntax.
#include "support/main/test_filter.h"

#include <gtest/gtest.h>

namespace qb::test {
namespace {

struct FilterRow {
  const char* filter;
  const char* name;
  bool matches;
};

constexpr FilterRow kFilterRows[] = {
    {"", "Suite.Case", true},  // no positive pattern: every case
    {"*", "Suite.Case", true},
    {"Suite.*", "Suite.Case", true},
    {"Other.*", "Suite.Case", false},
    {"Suite.Case", "Suite.CaseTwo", false},  // a name without wildcards is exact
    {"Suite.Ca?e", "Suite.Case", true},
    {"Suite.C?", "Suite.Case", false},
    {"*.Case", "Suite.Case", true},
    {"S*e*e", "Suite.Case", true},  // a star gives back what a later star needs
    {"A.*:Suite.*", "Suite.Case", true},
    {"-Suite.Case", "Suite.Case", false},
    {"-Other.*", "Suite.Case", true},
    {"*-Other.*:*.Case", "Suite.Case", false},
    {"*Case*", "Prefix/Suite.Case/0", true},  // parameterised and typed names
};

TEST(GtestFilter, MatchesAsGtestDoes) {
  for (const FilterRow& row : kFilterRows) {
    SCOPED_TRACE(std::string(row.filter) + " on " + row.name);
    EXPECT_EQ(matchesGtestFilter(row.filter, row.name), row.matches);
  }
}

}  // namespace
}  // namespace qb::test
