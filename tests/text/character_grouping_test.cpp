/*
 * Checks applyCharacterGrouping, which splits a text into groups of the lengths a rule lists and
 * puts a separator between them. One test compares results row by row, the other watches what
 * happens to the caller's separator.
 */
#include "text/character_grouping.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::text {
namespace {

using platform::gbk;

TEST(TextCharacterGrouping, Rules) {
  struct Row {
    int line;
    const char* text;
    const char* rule;
    const char* separator;
    const char* expected;
  };
  // A group that finds no characters left still gets the separator before it: 98765 by 4,4,4 gives
  // 9876, 5 and an empty third group, so the result ends in a space. An empty entry between commas
  // acts alike, as the two spaces from 3,,3 show. Full-width commas and digits count as plain
  // ones, and a Chinese character counts as one.
  const Row rows[] = {
      {__LINE__, "9090808070706060", "4,4,4", "", "9090 8080 7070 6060"},
      {__LINE__, "98765", "4,4,4", "", "9876 5 "},
      {__LINE__, "abcdef", "2", "", "ab cdef"},
      {__LINE__, "abcdef", "3,,3", "", "abc  def"},
      {__LINE__, "abcdef", "0", "", "abcdef"},
      {__LINE__, "abcdef", "", "", "abcdef"},
      {__LINE__, "abc", ",,", "", "   abc"},
      {__LINE__, "abcdef", "3,", "", "abc def"},
      {__LINE__, "abcdef", ",3", "", " abc def"},
      {__LINE__, "中文ab", "1,1", "-", "中-文-ab"},
      {__LINE__, "12345678", "4，4", "", "1234 5678"},
      {__LINE__, "12345678", " 4 , ４ ", "", "1234 5678"},
      {__LINE__, "", "3,3", "", " "},
      {__LINE__, "", "3", "", ""},
      {__LINE__, "6902000000988", "4,4", "|||", "6902|||0000|||00988"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // The call may change its separator, so each row starts with a string of its own.
    std::string separator = gbk(row.separator);
    EXPECT_EQ(applyCharacterGrouping(gbk(row.text), gbk(row.rule), separator), gbk(row.expected));
  }
}

// An empty separator is set to a space even when an empty rule leaves nothing to group; one that
// was given comes back unchanged.
TEST(TextCharacterGrouping, EmptySeparatorBecomesOneSpaceForTheCaller) {
  std::string separator;
  applyCharacterGrouping("abc", "", separator);
  EXPECT_EQ(separator, " ");
  separator = "-";
  applyCharacterGrouping("abc", "1", separator);
  EXPECT_EQ(separator, "-");
}

}  // namespace
}  // namespace qb::text
