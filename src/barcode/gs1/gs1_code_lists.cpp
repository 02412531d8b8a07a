#include "barcode/gs1/gs1_code_lists.h"

#include <algorithm>

namespace qb::barcode {

namespace {
#include "barcode/gs1/gs1_code_lists.inc"
}  // namespace

std::span<const std::string_view> iso3166NumericCodes() { return kIso3166Numeric; }
std::span<const std::string_view> iso3166Alpha2Codes() { return kIso3166Alpha2; }
std::span<const std::string_view> iso4217NumericCodes() { return kIso4217Numeric; }
std::span<const std::string_view> gs1PackageTypeCodes() { return kPackageTypes; }

bool isListedCode(std::span<const std::string_view> codes, std::string_view code) {
  return std::binary_search(codes.begin(), codes.end(), code);
}

}  // namespace qb::barcode
