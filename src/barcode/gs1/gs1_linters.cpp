#include "barcode/gs1/gs1_linters.h"

#include <algorithm>
#include <cstdint>

#include "barcode/gs1/gs1_code_lists.h"
#include "barcode/gs1/gs1_coupon_codes.h"
#include "barcode/linear/check_digits.h"

namespace qb::barcode {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

int number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool fits(std::string_view text, size_t length, int low, int high) {
  if (text.size() != length || !allDigits(text)) return false;
  const int value = number(text);
  return value >= low && value <= high;
}

constexpr int kLastHour = 23, kLastMinute = 59;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A month and day of the year; day 00 where the month alone is meant.
bool validMonthDay(int year, std::string_view monthDay, bool dayZero) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int month = number(monthDay.substr(0, 2)), day = number(monthDay.substr(2, 2));
  if (month < 1 || month > 12) return false;
  const int last = month == 2 && !isLeapYear(year) ? 28 : kDays[month - 1];
  return (day >= 1 || (dayZero && day == 0)) && day <= last;
}

// YYMMDD: GS1's century window puts every YY within 2000 ± 50 years of now,
// in which a YY divisible by four is a leap year (2000 was one).
constexpr int kShortYearBase = 2000;
constexpr size_t kShortDate = 6, kLongDate = 8;

bool validShortDate(std::string_view text, bool dayZero) {
  return text.size() == kShortDate && allDigits(text) &&
         validMonthDay(kShortYearBase + number(text.substr(0, 2)), text.substr(2), dayZero);
}

bool validLongDate(std::string_view text) {
  return text.size() == kLongDate && allDigits(text) &&
         validMonthDay(number(text.substr(0, 4)), text.substr(4), false);
}

bool validHourMinute(std::string_view text) {
  return text.size() == 4 && fits(text.substr(0, 2), 2, 0, kLastHour) &&
         fits(text.substr(2), 2, 0, kLastMinute);
}

bool isHex(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool wellFormedPercentEncoding(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
    i += 2;
  }
  return true;
}

// ISO 13616: a country code, two check digits, up to 30 letters and digits;
// moved to the end and read as a number (A = 10 … Z = 35) it leaves 1 mod 97.
constexpr size_t kShortestIban = 5, kLongestIban = 34;
constexpr int kIbanModulus = 97, kLetterBase = 10;

bool validIban(std::string_view text) {
  if (text.size() < kShortestIban || text.size() > kLongestIban) return false;
  if (!isListedCode(iso3166Alpha2Codes(), text.substr(0, 2)) || !allDigits(text.substr(2, 2))) return false;
  int remainder = 0;
  const std::string moved = std::string(text.substr(4)) + std::string(text.substr(0, 4));
  for (char c : moved) {
    if (isDigit(c)) {
      remainder = (remainder * 10 + (c - '0')) % kIbanModulus;
    } else if (isUpper(c)) {
      remainder = (remainder * 100 + (c - 'A' + kLetterBase)) % kIbanModulus;
    } else {
      return false;
    }
  }
  return remainder == 1;
}

constexpr size_t kShortestCompanyPrefix = 4;

bool startsWithCompanyPrefix(std::string_view text, size_t from) {
  return text.size() >= from + kShortestCompanyPrefix && allDigits(text.substr(from, kShortestCompanyPrefix));
}

bool validPieceOfTotal(std::string_view text) {
  if (text.size() != 4 || !allDigits(text)) return false;
  const int piece = number(text.substr(0, 2)), total = number(text.substr(2));
  return piece >= 1 && total >= 1 && piece <= total;
}

// "pos/end": digits either side of one slash, neither beginning with 0,
// pos not past end.
bool validPositionInSequence(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == text.size()) return false;
  const std::string_view pos = text.substr(0, slash), end = text.substr(slash + 1);
  if (!allDigits(pos) || !allDigits(end) || pos[0] == '0' || end[0] == '0') return false;
  return pos.size() < end.size() || (pos.size() == end.size() && pos <= end);
}

constexpr int64_t kLastLatitude = 1800000000, kLastLongitude = 3600000000;
constexpr size_t kCoordinateDigits = 10;

bool coordinateWithin(std::string_view text, int64_t last) {
  if (text.size() != kCoordinateDigits || !allDigits(text)) return false;
  int64_t value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value <= last;
}

bool validImporterIndex(std::string_view text) {
  static constexpr std::string_view kIndices =
      "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
  return text.size() == 1 && kIndices.find(text[0]) != std::string_view::npos;
}

// AIDC media types: 01–10 assigned, 80–99 for local use.
bool validMediaType(std::string_view text) { return fits(text, 2, 1, 10) || fits(text, 2, 80, 99); }

bool oneOf(std::string_view text, std::string_view values) {
  return text.size() == 1 && values.find(text[0]) != std::string_view::npos;
}

Gs1LintResult verdict(bool ok) { return {ok, {}}; }

Gs1LintResult checkDigitVerdict(std::string_view text) {
  if (text.empty() || !allDigits(text)) return verdict(false);
  const std::string digit = computeMod10CheckDigit(text.substr(0, text.size() - 1));
  return {digit == text.substr(text.size() - 1), digit};
}

constexpr std::string_view kCset82Order =
    "!\"%&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kCset32 = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kPairWeights[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,
                                41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83};
constexpr int kPairModulus = 1021;
constexpr size_t kPairLength = 2;
constexpr int kCset32Bits = 5;

Gs1LintResult checkPairVerdict(std::string_view text) {
  if (text.size() <= kPairLength || text.size() - kPairLength > std::size(kPairWeights))
    return verdict(false);
  const std::string pair = gs1CheckCharacterPair(text.substr(0, text.size() - kPairLength));
  return {!pair.empty() && pair == text.substr(text.size() - kPairLength), pair};
}

}  // namespace

std::string gs1CheckCharacterPair(std::string_view body) {
  if (body.size() > std::size(kPairWeights)) return {};
  int sum = 0;
  for (size_t i = 0; i < body.size(); ++i) {
    const size_t value = kCset82Order.find(body[i]);
    if (value == std::string_view::npos) return {};
    // The rightmost character weighs the first prime.
    sum += static_cast<int>(value) * kPairWeights[body.size() - 1 - i];
  }
  sum %= kPairModulus;
  return {kCset32[static_cast<size_t>(sum >> kCset32Bits)],
          kCset32[static_cast<size_t>(sum & ((1 << kCset32Bits) - 1))]};
}

Gs1LintResult lintGs1Component(Gs1Linter linter, std::string_view text) {
  switch (linter) {
    case Gs1Linter::None:
      return verdict(true);
    case Gs1Linter::Csum:
      return checkDigitVerdict(text);
    case Gs1Linter::Csumalpha:
      return checkPairVerdict(text);
    case Gs1Linter::Yymmd0:
      return verdict(validShortDate(text, true));
    case Gs1Linter::Yymmdd:
      return verdict(validShortDate(text, false));
    case Gs1Linter::Yyyymmdd:
      return verdict(validLongDate(text));
    case Gs1Linter::Hh:
      return verdict(fits(text, 2, 0, kLastHour));
    case Gs1Linter::Mi:
    case Gs1Linter::Ss:
      return verdict(fits(text, 2, 0, kLastMinute));
    case Gs1Linter::Hhmi:
      return verdict(validHourMinute(text));
    case Gs1Linter::Iso3166:
      return verdict(isListedCode(iso3166NumericCodes(), text));
    case Gs1Linter::Iso3166999:
      return verdict(text == "999" || isListedCode(iso3166NumericCodes(), text));
    case Gs1Linter::Iso3166alpha2:
      return verdict(isListedCode(iso3166Alpha2Codes(), text));
    case Gs1Linter::Iso4217:
      return verdict(isListedCode(iso4217NumericCodes(), text));
    case Gs1Linter::Iban:
      return verdict(validIban(text));
    case Gs1Linter::Pcenc:
      return verdict(wellFormedPercentEncoding(text));
    case Gs1Linter::Yesno:
      return verdict(oneOf(text, "01"));
    case Gs1Linter::Zero:
      return verdict(!text.empty() && text.find_first_not_of('0') == std::string_view::npos);
    case Gs1Linter::Nonzero:
      return verdict(text.find_first_not_of('0') != std::string_view::npos);
    case Gs1Linter::Nozeroprefix:
      return verdict(text.size() <= 1 || text[0] != '0');
    case Gs1Linter::Hasnondigit:
      return verdict(!allDigits(text));
    case Gs1Linter::Gcppos1:
      return verdict(startsWithCompanyPrefix(text, 0));
    case Gs1Linter::Gcppos2:
      return verdict(startsWithCompanyPrefix(text, 1));
    case Gs1Linter::Winding:
      return verdict(oneOf(text, "019"));
    case Gs1Linter::Pieceoftotal:
      return verdict(validPieceOfTotal(text));
    case Gs1Linter::Posinseqslash:
      return verdict(validPositionInSequence(text));
    case Gs1Linter::Latitude:
      return verdict(coordinateWithin(text, kLastLatitude));
    case Gs1Linter::Longitude:
      return verdict(coordinateWithin(text, kLastLongitude));
    case Gs1Linter::Importeridx:
      return verdict(validImporterIndex(text));
    case Gs1Linter::Mediatype:
      return verdict(validMediaType(text));
    case Gs1Linter::Packagetype:
      return verdict(isListedCode(gs1PackageTypeCodes(), text));
    case Gs1Linter::Iso5218:
      return verdict(oneOf(text, "0129"));
    case Gs1Linter::Couponcode:
      return verdict(validNorthAmericanCouponCode(text));
    case Gs1Linter::Couponposoffer:
      return verdict(validPositiveOfferCouponCode(text));
    case Gs1Linter::Hyphen:
      return verdict(!text.empty() && text.find_first_not_of('-') == std::string_view::npos);
  }
  return verdict(false);
}

}  // namespace qb::barcode
