// Numbers on the page writer's pages: at most three decimals, halves of a
// thousandth away from zero, no trailing zeros, no negative zero, whatever
// the size and sign.

#include "platform/gdi/pdf/pdf_syntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qb::platform::gdi {
namespace {

TEST(PdfSyntax, NumbersAsThePageSaysThem) {
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {0, "0 "},
      {-0.0, "0 "},
      {0.24, "0.24 "},
      {-0.24, "-0.24 "},
      {841.89, "841.89 "},
      {0.0004, "0 "},
      {-0.0004, "0 "},
      {0.0015, "0.002 "},
      {-0.0015, "-0.002 "},
      {2.5, "2.5 "},
      {-1.05, "-1.05 "},
      {173.98, "173.98 "},
      {1234.0001, "1234 "},
      {-1e9 - 0.125, "-1000000000.125 "},
      {1e11 + 0.5, "100000000000.5 "},
      {std::numeric_limits<double>::quiet_NaN(), "0 "},
      {std::numeric_limits<double>::infinity(), "0 "},
  };
  for (const auto& r : rows) {
    std::string out;
    pdf::number(out, r.value);
    EXPECT_EQ(out, r.text) << r.value;
  }
}

}  // namespace
}  // namespace qb::platform::gdi
