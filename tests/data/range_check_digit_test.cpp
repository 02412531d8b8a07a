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
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(computeRangeCheckDigit(c.text, c.layout), c.digit);
  }
}

}  // namespace
}  // namespace qb::data
