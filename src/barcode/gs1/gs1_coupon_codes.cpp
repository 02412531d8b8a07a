#include "barcode/gs1/gs1_coupon_codes.h"

#include <algorithm>

#include "barcode/gs1/gs1_linters.h"

namespace qb::barcode {

namespace {

constexpr int kPrefixBase = 6;  // a company prefix or serial VLI counts from six digits
constexpr size_t kOfferCodeDigits = 6, kFamilyCodeDigits = 3, kDateDigits = 6;

// The fields one after another; every read fails once the text runs out.
class CouponReader {
 public:
  explicit CouponReader(std::string_view text) : text_(text) {}

  bool atEnd() const { return at_ == text_.size(); }
  bool next(char option) const { return !atEnd() && text_[at_] == option; }

  // One digit among the allowed ones.
  bool digit(std::string_view allowed, int* value = nullptr) {
    if (atEnd() || allowed.find(text_[at_]) == std::string_view::npos) return false;
    if (value) *value = text_[at_] - '0';
    ++at_;
    return true;
  }
  bool skip(size_t count, std::string_view* taken = nullptr) {
    if (text_.size() - at_ < count) return false;
    if (taken) *taken = text_.substr(at_, count);
    at_ += count;
    return true;
  }
  // A length digit among the allowed ones, then that many digits (plus
  // `base`); a VLI of 9 where `nineIsNone` announces no digits at all.
  bool lengthPrefixed(std::string_view allowed, int base, bool nineIsNone = false) {
    int vli = 0;
    if (!digit(allowed, &vli)) return false;
    if (nineIsNone && vli == 9) return true;
    return skip(static_cast<size_t>(vli + base));
  }
  // YYMMDD, as the date linter takes it.
  bool date(std::string_view* taken) {
    return skip(kDateDigits, taken) && lintGs1Component(Gs1Linter::Yymmdd, *taken).ok;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::string_view kPrefixVli = "0123456", kValueVli = "12345", kRequirementCode = "012349";

bool purchase(CouponReader& r) {
  return r.lengthPrefixed(kValueVli, 0) && r.digit(kRequirementCode) && r.skip(kFamilyCodeDigits);
}

bool additionalPurchase(CouponReader& r) {
  return purchase(r) && r.lengthPrefixed("01234569", kPrefixBase, true);
}

bool optionalFields(CouponReader& r) {
  if (r.next('1') && !(r.skip(1) && r.digit("0123") && additionalPurchase(r))) return false;
  if (r.next('2') && !(r.skip(1) && additionalPurchase(r))) return false;
  std::string_view expiry, start;
  if (r.next('3') && !(r.skip(1) && r.date(&expiry))) return false;
  if (r.next('4') && !(r.skip(1) && r.date(&start))) return false;
  if (!expiry.empty() && !start.empty() && start > expiry) return false;
  if (r.next('5') && !(r.skip(1) && r.lengthPrefixed("0123456789", kPrefixBase))) return false;
  if (r.next('6') && !(r.skip(1) && r.lengthPrefixed("1234567", kPrefixBase))) return false;
  if (r.next('9') && !(r.skip(1) && r.digit("01256") && r.digit("012") && r.skip(1) && r.digit("01")))
    return false;
  return r.atEnd();
}

}  // namespace

bool validNorthAmericanCouponCode(std::string_view text) {
  if (!allDigits(text)) return false;
  CouponReader r(text);
  return r.lengthPrefixed(kPrefixVli, kPrefixBase) && r.skip(kOfferCodeDigits) &&
         r.lengthPrefixed(kValueVli, 0) && purchase(r) && optionalFields(r);
}

bool validPositiveOfferCouponCode(std::string_view text) {
  if (!allDigits(text)) return false;
  CouponReader r(text);
  return r.digit("01") && r.lengthPrefixed(kPrefixVli, kPrefixBase) && r.skip(kOfferCodeDigits) &&
         r.lengthPrefixed("0123456789", kPrefixBase) && r.atEnd();
}

}  // namespace qb::barcode
