#pragma once
// GS1's content rules for one component of an AI's data, by the names GS1's
// Barcode Syntax Dictionary gives them ("csum", "iso3166", …). Each rule is
// what GS1's General Specifications say of such data: a check digit, a
// date, a country or currency code, a well-formed IBAN or percent-encoding.

#include <string>
#include <string_view>

namespace qb::barcode {

// The dictionary's linters; the generated AI table names them, so that a
// dictionary with a linter missing here does not build.
enum class Gs1Linter : unsigned char {
  None,
  Csum,            // the last digit is the GS1 mod-10 check digit
  Csumalpha,       // the last two characters are the GS1 check character pair
  Yymmd0,          // a date YYMMDD, day 00 for the month alone
  Yymmdd,          // a date YYMMDD
  Yyyymmdd,        // a date YYYYMMDD
  Hh,              // hours 00–23
  Mi,              // minutes 00–59
  Ss,              // seconds 00–59
  Hhmi,            // HHMI
  Iso3166,         // an ISO 3166-1 numeric country code
  Iso3166999,      // the same, or 999
  Iso3166alpha2,   // an ISO 3166-1 alpha-2 country code
  Iso4217,         // an ISO 4217 numeric currency code
  Iban,            // an IBAN whose mod-97 check holds
  Pcenc,           // "%" only before two hexadecimal digits
  Yesno,           // 0 or 1
  Zero,            // zeros only
  Nonzero,         // not zeros only
  Nozeroprefix,    // no leading zero (a lone "0" aside)
  Hasnondigit,     // some character other than a digit
  Gcppos1,         // a GS1 Company Prefix from the first character
  Gcppos2,         // a GS1 Company Prefix from the second character
  Winding,         // the winding direction 0, 1 or 9
  Pieceoftotal,    // NNTT: piece NN of TT, 1 ≤ NN ≤ TT
  Posinseqslash,   // "pos/end", neither with a leading zero, pos ≤ end
  Latitude,        // 10 digits, at most 1800000000
  Longitude,       // 10 digits, at most 3600000000
  Importeridx,     // one of "-", digits, letters, "_"
  Mediatype,       // an AIDC media type: 01–10, 80–99
  Packagetype,     // a code of GS1's PackageTypeCode list
  Iso5218,         // sex: 0, 1, 2 or 9
  Couponcode,      // North American coupon code (AI 8110)
  Couponposoffer,  // positive offer file coupon code (AI 8112)
  Hyphen,          // hyphens only
};

struct Gs1LintResult {
  bool ok = true;
  std::string expected;  // a check digit or pair: what it should have been
};

// The linter's verdict on one component's text, its characters already
// within the component's character set.
Gs1LintResult lintGs1Component(Gs1Linter linter, std::string_view text);

// The GS1 check character pair of the characters before it (csumalpha).
std::string gs1CheckCharacterPair(std::string_view body);

}  // namespace qb::barcode
