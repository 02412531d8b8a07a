#include "barcode/linear/ean_upc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "barcode/linear/pattern_tables.h"
#include "barcode/linear/pipeline.h"

namespace qb::barcode {
namespace {

ElementString encoded(int code, const std::string& data) {
  ElementString out;
  EXPECT_TRUE(encodeLinearSymbol(data, symbologyOfCode(code), {}, out));
  return out;
}

size_t marks(const ElementString& e) {
  return static_cast<size_t>(std::count_if(e.begin(), e.end(), [](char c) { return c == 'x' || c == 'y'; }));
}

// The element string with the one-thirteenth marks removed.
std::string widths(ElementString e) {
  e.erase(std::remove_if(e.begin(), e.end(), [](char c) { return c == 'x' || c == 'y'; }), e.end());
  return e;
}

std::string digitsIn(const char* sets, const std::string& digits) {
  std::string pattern;
  for (size_t i = 0; i < digits.size(); ++i) {
    const auto& table = sets[i] == 'A' ? kEanSetA : sets[i] == 'B' ? kEanSetB : kEanSetC;
    pattern += table[static_cast<size_t>(digits[i] - '0')];
  }
  return pattern;
}

TEST(EanUpc, StructureAndMarks) {
  ElementString ean8 = encoded(23, "96385074");
  EXPECT_EQ(widths(ean8).size(), 43u);
  EXPECT_EQ(marks(ean8), 4u * 2);  // the 8 and the 7
  EXPECT_EQ(ean8, "505" + digitsIn("AAAA", "9638") + "05050" + digitsIn("CCCC", "5074") + "505");
  EXPECT_EQ(marks(encoded(23, "12781278")), 32u);
  ElementString ean13 = encoded(24, "4006381333931");
  EXPECT_EQ(ean13, "505" + digitsIn("ABAABB", "006381") + "05050" + digitsIn("CCCCCC", "333931") + "505");
  // A leading 0 leaves every left digit in set A: the UPC-A string of the other twelve.
  EXPECT_EQ(encoded(24, "0036000291452"), encoded(25, "036000291452"));
  EXPECT_EQ(widths(encoded(25, "")).size(), 59u);
}

TEST(EanUpc, UpcEParityByCheckDigitAndNumberSystem) {
  EXPECT_EQ(encoded(26, "1234560"), "505" + digitsIn("BBBAAA", "123456") + "050505");
  EXPECT_EQ(encoded(27, "1234560"), "505" + digitsIn("AAABBB", "123456") + "050505");
  EXPECT_EQ(encoded(26, "4252614"), "505" + digitsIn("BABBAA", "425261") + "050505");
}

TEST(EanUpc, AddOns) {
  EXPECT_EQ(encoded(28, "24"), "506" + digitsIn("A", "2") + "05" + digitsIn("A", "4"));
  EXPECT_EQ(encoded(28, "25"), "506" + digitsIn("A", "2") + "05" + digitsIn("B", "5"));
  EXPECT_EQ(encoded(28, "27"), "506" + digitsIn("B", "2") + "05" + digitsIn("B", "7"));
  // 00000 has the checksum digit 0: "BBAAA".
  EXPECT_EQ(encoded(29, "00000"), "506" + digitsIn("B", "0") + "05" + digitsIn("B", "0") + "05" +
                                      digitsIn("A", "0") + "05" + digitsIn("A", "0") + "05" +
                                      digitsIn("A", "0"));
  EXPECT_EQ(appendAddOn5CheckDigit("524950"),
            "52495" + std::string(1, '0' + (3 * 5 + 9 * 9 + 3 * 4 + 9 * 2 + 3 * 5) % 10));
  EXPECT_EQ(appendAddOn5CheckDigit(""), "0");
}

TEST(EanUpc, NonDigitsShortAndLongData) {
  EXPECT_EQ(encoded(24, "40063813339A1"), encoded(24, "4006381333901"));
  EXPECT_EQ(encoded(23, "9638"), encoded(23, "96380000"));
  EXPECT_EQ(encoded(23, "963850749"), encoded(23, "96385074"));
}

}  // namespace
}  // namespace qb::barcode
