/*
 * Checks how a typed page range becomes a sorted list of page numbers, or no list at all when any
 * part of it is invalid.
 */
#include "print/windows/page_range.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::print {
namespace {

TEST(PrintPageRange, ExpandsAndSorts) {
  struct Row {
    int line;
    const char* utf8;
    std::vector<int> pages;
  };
  // A reversed range is turned round and a repeated page stays repeated. Full-width commas,
  // slashes and dots separate pages too.
  const Row rows[] = {
      {__LINE__, "1,3,5-12", {1, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
      {__LINE__, "1-3,5-7", {1, 2, 3, 5, 6, 7}},
      {__LINE__, "8-5", {5, 8}},
      {__LINE__, "3,3", {3, 3}},
      {__LINE__, "2 - 4", {2, 3, 4}},
      {__LINE__, "1，２/3.4", {1, 2, 3, 4}},
  };
  for (const Row& row : rows) {
    auto pages = parsePageRange(platform::gbk(row.utf8), 20);
    ASSERT_TRUE(pages.has_value()) << "line " << row.line;
    EXPECT_EQ(*pages, row.pages) << "line " << row.line;
  }
}

TEST(PrintPageRange, Refusals) {
  // The limit is 20 pages, so 21 is refused. A full-width digit is refused as the first character,
  // although the table above accepts one after a separator.
  for (const char* utf8 : {"", "0,1", "a", "２", "3-", "1--3", "-2", "1,x", "1,21", "1-999999999"}) {
    EXPECT_FALSE(parsePageRange(platform::gbk(utf8), 20).has_value()) << utf8;
  }
  EXPECT_EQ(pageRangeRefusal(), platform::gbk("页码范围无效！"));
}

}  // namespace
}  // namespace qb::print
