/*
 * Checks the rules behind a page-number form: which captions its margin fields show, and how typed
 * text and chosen options become stored numbers. The functions need no window, so each test runs a
 * table of inputs through one of them. Bad text is not refused but turned into a usable value.
 */
#include "print/windows/page_number_form.h"

#include <gtest/gtest.h>

#include <string>

namespace qb::print {
namespace {

// Positions 0 and 1 measure the offset horizontally, 2 and 3 vertically. Alignment 2 measures it
// from the far end, right or bottom; the other alignments listed use left or top.
TEST(PageNumberForm, MarginCaptionsFollowPositionAndAlignment) {
  const struct {
    int position, alignment;
    const char* edge;
    const char* offset;
  } rows[] = {
      {0, 0, "底边距:", "左边距:"}, {0, 2, "底边距:", "右边距:"}, {1, 1, "顶边距:", "左边距:"},
      {1, 3, "顶边距:", "左边距:"}, {2, 0, "左边距:", "顶边距:"}, {2, 2, "左边距:", "底边距:"},
      {3, 1, "右边距:", "顶边距:"}, {3, 2, "右边距:", "底边距:"},
  };
  for (const auto& r : rows) {
    const PageNumberCaptions c = pageNumberCaptions(r.position, r.alignment);
    EXPECT_EQ(std::string(c.edge), r.edge) << r.position << "," << r.alignment;
    EXPECT_EQ(std::string(c.offset), r.offset) << r.position << "," << r.alignment;
  }
  EXPECT_EQ(std::string(alignmentEnds(2).first), "顶边");
  EXPECT_EQ(std::string(alignmentEnds(3).third), "底边");
  EXPECT_EQ(std::string(alignmentEnds(0).first), "左侧");
}

// Fractions are cut off, so 2.9 gives 2 while 0.5 falls to 0 and is raised to 1. Empty or
// unreadable text also gives 1.
TEST(PageNumberForm, StartNumberIsAWholeNumberFromOne) {
  const struct {
    const char* typed;
    int stored;
  } rows[] = {{"-3", 1}, {"0.5", 1}, {"0", 1}, {"", 1}, {"abc", 1}, {"2.9", 2}, {"7", 7}};
  for (const auto& r : rows) EXPECT_EQ(storedStartNumber(r.typed), r.stored) << r.typed;
}

// One number holds the whole choice: 0 for all pages, -1 odd, -2 even, a positive value for a
// step. A step of 0 therefore means all pages. With no choice made, the last argument, here 5, is
// kept.
TEST(PageNumberForm, PageRangeStoresItsFilter) {
  const struct {
    PageRangeChoice choice;
    const char* step;
    int stored;
  } rows[] = {{PageRangeChoice::All, "9", 0},   {PageRangeChoice::Odd, "9", -1},
              {PageRangeChoice::Even, "", -2},  {PageRangeChoice::Every, "2", 2},
              {PageRangeChoice::Every, "0", 0}, {PageRangeChoice::Every, "3.7", 3},
              {PageRangeChoice::None, "2", 5}};
  for (const auto& r : rows) EXPECT_EQ(storedPageFilter(r.choice, r.step, 5), r.stored) << r.step;
}

}  // namespace
}  // namespace qb::print
