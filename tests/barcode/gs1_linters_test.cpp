// GS1's content rules at their edges, as GS1's General Specifications and
// its examples give them: the check character pair of a GMN, leap days, the
// IBAN's mod-97, the ends of a position in sequence and of the coordinate
// ranges, coupon codes field by field, base64url's padding.

#include "barcode/gs1/gs1_linters.h"

#include <gtest/gtest.h>

#include "barcode/gs1/gs1_character_sets.h"

namespace qb::barcode {
namespace {

using L = Gs1Linter;

TEST(Gs1Linters, EdgesOfEachRule) {
  const struct {
    int line;
    Gs1Linter linter;
    const char* text;
    bool ok;
  } rows[] = {
      // GS1's example GMN and its check pair.
      {__LINE__, L::Csumalpha, "1987654Ad4X4bL5ttr2310c2K", true},
      {__LINE__, L::Csumalpha, "1987654Ad4X4bL5ttr2310c2L", false},
      {__LINE__, L::Csum, "09501101530003", true},
      {__LINE__, L::Csum, "09501101530004", false},
      {__LINE__, L::Yymmd0, "280229", true},
      {__LINE__, L::Yymmd0, "270229", false},
      {__LINE__, L::Yymmd0, "270200", true},
      {__LINE__, L::Yymmdd, "270200", false},
      {__LINE__, L::Yyyymmdd, "20000229", true},
      {__LINE__, L::Yyyymmdd, "21000229", false},
      {__LINE__, L::Hhmi, "2359", true},
      {__LINE__, L::Hhmi, "2400", false},
      {__LINE__, L::Iban, "GB82WEST12345698765432", true},
      {__LINE__, L::Iban, "DE89370400440532013000", true},
      {__LINE__, L::Iban, "DE89370400440532013001", false},
      {__LINE__, L::Iban, "gb82WEST12345698765432", false},
      {__LINE__, L::Iban, "QQ82WEST12345698765432", false},
      {__LINE__, L::Pcenc, "ZHANG%20SAN%2f", true},
      {__LINE__, L::Pcenc, "ZHANG%2", false},
      {__LINE__, L::Posinseqslash, "10/10", true},
      {__LINE__, L::Posinseqslash, "9/10", true},
      {__LINE__, L::Posinseqslash, "11/10", false},
      {__LINE__, L::Posinseqslash, "01/2", false},
      {__LINE__, L::Posinseqslash, "1/", false},
      {__LINE__, L::Pieceoftotal, "0101", true},
      {__LINE__, L::Pieceoftotal, "0001", false},
      {__LINE__, L::Latitude, "1800000000", true},
      {__LINE__, L::Latitude, "1800000001", false},
      {__LINE__, L::Longitude, "3600000000", true},
      {__LINE__, L::Longitude, "3600000001", false},
      {__LINE__, L::Mediatype, "80", true},
      {__LINE__, L::Mediatype, "00", false},
      {__LINE__, L::Nozeroprefix, "0", true},
      {__LINE__, L::Nozeroprefix, "01", false},
      {__LINE__, L::Gcppos1, "0123A", true},
      {__LINE__, L::Gcppos1, "012A", false},
      {__LINE__, L::Gcppos2, "X0123", true},
      {__LINE__, L::Iso3166999, "999", true},
      {__LINE__, L::Iso3166, "999", false},
      {__LINE__, L::Iso3166alpha2, "CN", true},
      {__LINE__, L::Iso4217, "156", true},
      {__LINE__, L::Packagetype, "BX", true},
      {__LINE__, L::Packagetype, "bx", false},
      // Coupon codes: the mandatory fields, then optional fields in order.
      {__LINE__, L::Couponcode, "012345612345611110123", true},
      {__LINE__, L::Couponcode, "01234561234561111012", false},
      {__LINE__, L::Couponcode,
       "0123456123456111101233260131"
       "4260101",
       true},
      {__LINE__, L::Couponcode,
       "0123456123456111101233260101"
       "4260131",
       false},  // ends before it starts
      {__LINE__, L::Couponcode,
       "012345612345611110123"
       "9"
       "3010",
       false},  // no save value code 3
      {__LINE__, L::Couponcode,
       "012345612345611110123"
       "9"
       "0001",
       true},
      {__LINE__, L::Couponcode,
       "012345612345611110123"
       "7",
       false},
      {__LINE__, L::Couponposoffer, "001234561234560123456", true},
      {__LINE__, L::Couponposoffer, "0012345612345601234567", false},
      {__LINE__, L::Couponposoffer, "201234561234560123456", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(lintGs1Component(r.linter, r.text).ok, r.ok);
  }
  EXPECT_EQ(gs1CheckCharacterPair("1987654Ad4X4bL5ttr2310c"), "2K");
  EXPECT_EQ(lintGs1Component(L::Csum, "09501101530004").expected, "3");
}

TEST(Gs1Linters, CharacterSets) {
  EXPECT_TRUE(inGs1Charset(Gs1Charset::Cset82, "AZaz09!\"%&'()*+,-./:;<=>?_"));
  EXPECT_FALSE(inGs1Charset(Gs1Charset::Cset82, "A B"));
  EXPECT_FALSE(inGs1Charset(Gs1Charset::Cset82, "#"));
  EXPECT_TRUE(inGs1Charset(Gs1Charset::Cset39, "AZ09#-/"));
  EXPECT_FALSE(inGs1Charset(Gs1Charset::Cset39, "a"));
  EXPECT_TRUE(inGs1Charset(Gs1Charset::Cset64, "AZaz09-_=="));
  EXPECT_FALSE(inGs1Charset(Gs1Charset::Cset64, "AZ==="));
  EXPECT_FALSE(inGs1Charset(Gs1Charset::Cset64, "A=Z"));
  EXPECT_FALSE(inGs1Charset(Gs1Charset::Cset64, "A+/"));
  EXPECT_FALSE(inGs1Charset(Gs1Charset::Numeric, "12A"));
}

}  // namespace
}  // namespace qb::barcode
