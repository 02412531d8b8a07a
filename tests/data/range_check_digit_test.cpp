// The check digit of the GS1 segment that a serial text completes.

#include "data/range_check_digit.h"

#include <gtest/gtest.h>

namespace qb::data {
namespace {

struct RangeCase {
  int line;
  const char* layout;
  const char* text;
  const char* digit;
};

template <size_t N>
void expectDigits(const RangeCase (&cases)[N]) {
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(computeRangeCheckDigit(c.text, c.layout), c.digit);
  }
}

TEST(DataRangeCheckDigit, DigitOfTheSegmentTheTextCompletes) {
  const RangeCase cases[] = {
      // One segment: identifier 01 and 13 of its 14 digits.
      {__LINE__, "2-14", "010400638133393", "1"},
      // The second segment closes the text: only its 17 data digits count.
      {__LINE__, "2-14,2-18",
       "0109506000134352"
       "0012345678901234567",
       "5"},
      {__LINE__, "2-6,2-14",
       "01123457"
       "010950600013435",
       "2"},
      // Letters before the segment do not count.
      {__LINE__, "2-6,2-14",
       "AB123457"
       "010950600013435",
       "2"},
      // A part that is not a number counts as 0.
      {__LINE__, "x-14", "0400638133393", "1"},
      // A one-number item is plain text of that length without identifier.
      {__LINE__, "5,2-14",
       "ABCDE"
       "010400638133393",
       "1"},
      {__LINE__, "2-6,4",
       "01123457"
       "123",
       "6"},
      // A segment of one character has no digits before its check digit.
      {__LINE__, "2-1", "01", "0"},
  };
  expectDigits(cases);
}

// No item closes the text: the last item's data length still says how many
// characters the digit covers, and the caller appends it.
TEST(DataRangeCheckDigit, WithoutAClosingItemTheLastItemCounts) {
  const RangeCase cases[] = {
      // 16 characters, check digit already there: 16 is not 17, the digit
      // covers the last 13 characters all the same.
      {__LINE__, "2-14", "0104006381333931", "4"},
      // Past every item: the last one (6 data characters) gives 5 of them.
      {__LINE__, "2-14,2-6",
       "0109506000134352"
       "10123456789017",
       "5"},
      // Shorter than the segment: the whole text counts.
      {__LINE__, "2-14", "0104006", "7"},
      // An empty layout stands for a segment without data: nothing counts.
      {__LINE__, "", "7", "0"},
  };
  expectDigits(cases);
}

}  // namespace
}  // namespace qb::data
