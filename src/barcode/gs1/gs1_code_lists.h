#pragma once
// The code lists GS1's linters look codes up in, generated at build time
// from their keepers' own files: ISO 3166-1 country codes and ISO 4217
// currency codes from Debian's iso-codes, GS1's PackageTypeCode list. Built
// into the program, so that a job judges them without reading any file.

#include <span>
#include <string_view>

namespace qb::barcode {

// Sorted, each code once.
std::span<const std::string_view> iso3166NumericCodes();
std::span<const std::string_view> iso3166Alpha2Codes();
std::span<const std::string_view> iso4217NumericCodes();
std::span<const std::string_view> gs1PackageTypeCodes();

bool isListedCode(std::span<const std::string_view> codes, std::string_view code);

}  // namespace qb::barcode
