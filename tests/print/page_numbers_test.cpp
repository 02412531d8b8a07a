/*
 * Checks what a page number says and where it is printed. formatPageNumber turns a page into text
 * by style, start number and surrounding texts; pageFilterKeeps decides whether a page gets a
 * number; placePageNumbers combines text and position into one mark per column. A frame describes
 * the space in hundredths of a millimetre, and a measuring function supplies the text size, so the
 * results can be worked out by hand.
 */
#include "print/layout/page_numbers.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::print {
namespace {

// Page numbers are switched on here because formatPageNumber returns an empty text without that.
document::LabelSettings numbered(int style, int start = 1) {
  document::LabelSettings s;
  s.printPageNumbers = 1;
  s.pageNumbers.numberStyle = style;
  s.pageNumbers.startNumber = start;
  return s;
}

TEST(PrintPageNumbers, TextsByStyle) {
  struct Row {
    int line;
    int style, start, page;
    const char* utf8;
  };
  // The number shown is start + page - 1, so start 5 on page 3 gives 7. Letters count in base 26
  // with A as zero: 27 is 26 + 0 after subtracting one, hence BA and not AA. In Chinese, 10 to 19
  // drop the leading one, but 110 keeps it.
  const Row rows[] = {
      {__LINE__, 0, 1, 1, "1"},          {__LINE__, 0, 5, 1, "5"},
      {__LINE__, 0, 5, 3, "7"},          {__LINE__, 1, 1, 2, " - 2 - "},
      {__LINE__, 3, 1, 1, "A"},          {__LINE__, 3, 1, 26, "Z"},
      {__LINE__, 3, 1, 27, "BA"},        {__LINE__, 3, 1, 53, "CA"},
      {__LINE__, 2, 1, 27, "ba"},        {__LINE__, 2, 1, 53, "ca"},
      {__LINE__, 4, 1, 9, "九"},         {__LINE__, 4, 1, 10, "十"},
      {__LINE__, 4, 1, 11, "十一"},      {__LINE__, 4, 1, 20, "二十"},
      {__LINE__, 4, 1, 21, "二十一"},    {__LINE__, 4, 1, 105, "一百零五"},
      {__LINE__, 4, 1, 110, "一百一十"}, {__LINE__, 4, 1, 10001, "一万零一"},
      {__LINE__, 5, 1, 9, "玖"},         {__LINE__, 5, 1, 10, "拾"},
      {__LINE__, 5, 1, 11, "拾壹"},      {__LINE__, 5, 1, 20, "贰拾"},
      {__LINE__, 5, 1, 21, "贰拾壹"},
  };
  for (const Row& row : rows) {
    // The formatter returns GBK, so the table's UTF-8 text has to be converted before comparing.
    EXPECT_EQ(formatPageNumber(numbered(row.style, row.start), row.page), platform::gbk(row.utf8))
        << "line " << row.line;
  }
}

TEST(PrintPageNumbers, HeadTailAndProductionMark) {
  auto s = numbered(0);
  s.pageNumbers.headText = platform::gbk("第");
  s.pageNumbers.tailText = platform::gbk("页");
  EXPECT_EQ(formatPageNumber(s, 4), platform::gbk("第4页"));
  s.printPageNumbers = 0;
  EXPECT_EQ(formatPageNumber(s, 4), "");

  s = numbered(0);
  s.pageNumbers.productionMark = 1;
  s.pageNumbers.connector = " - ";
  std::string last = "00024";
  auto marks = placePageNumbers(s, PageNumberFrame{}, 3, "00001", last, {});
  ASSERT_EQ(marks.size(), 1u);
  // The range of serials comes first, then three spaces and the page number.
  EXPECT_EQ(marks[0].text, "00001 - 00024   3");
  s.pageNumbers.hideNumber = 1;
  last.clear();
  marks = placePageNumbers(s, PageNumberFrame{}, 3, "00001", last, {});
  // An empty last serial is replaced by the first one. Hiding the number leaves the three spaces
  // in place.
  EXPECT_EQ(marks[0].text, "00001 - 00001   ");
}

TEST(PrintPageNumbers, FilterAndPlacement) {
  EXPECT_TRUE(pageFilterKeeps(-1, 3));
  EXPECT_FALSE(pageFilterKeeps(-1, 2));
  EXPECT_TRUE(pageFilterKeeps(-2, 4));
  // A positive filter is a step: 7 fits a count in threes from page 1 (1, 4, 7), 5 does not.
  EXPECT_TRUE(pageFilterKeeps(3, 7));
  EXPECT_FALSE(pageFilterKeeps(3, 5));

  auto s = numbered(0);
  s.pageNumbers.alignment = 1;
  PageNumberFrame frame;
  frame.columnWidth = 21000;
  frame.columnHeight = 29700;
  frame.edgeMargin = 500;
  // A fixed text size of 1000 x 350 makes the positions independent of fonts.
  auto measure = [](const std::string&) { return TextExtent{1000, 350}; };
  std::string last;
  auto marks = placePageNumbers(s, frame, 1, "", last, measure);
  ASSERT_EQ(marks.size(), 1u);
  // Centred: (21000 - 1000) / 2.
  EXPECT_EQ(marks[0].x, 10000);
  // Up from the bottom edge by margin and text height: 29700 - 500 - 350.
  EXPECT_EQ(marks[0].y, 28850);

  s.pageNumbers.position = 3;
  s.pageNumbers.alignment = 0;
  frame.alignOffset = 1000;
  marks = placePageNumbers(s, frame, 1, "", last, measure);
  // On the right edge the text is turned by 270 degrees, given in tenths. x is 21000 - 500, and
  // the alignment offset now runs down the page.
  EXPECT_EQ(marks[0].escapement, 2700);
  EXPECT_EQ(marks[0].x, 20500);
  EXPECT_EQ(marks[0].y, 1000);

  // Three roll columns: page 2 carries 4, 5, 6.
  s = numbered(0);
  frame = PageNumberFrame{};
  frame.columns = 3;
  frame.labelPrinter = true;
  // Numbers count per column on a roll, so page 2 starts at (2 - 1) * 3 + 1 = 4.
  marks = placePageNumbers(s, frame, 2, "", last, measure);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].text, "4");
  EXPECT_EQ(marks[2].text, "6");
}

}  // namespace
}  // namespace qb::print
