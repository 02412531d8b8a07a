#pragma once
// The country table of the MaxiCode request: English names and ISO 3166-1
// numeric codes.

#include <span>

namespace qb::barcode {

struct MaxiCodeCountry {
  const char* name;
  int code;
};

std::span<const MaxiCodeCountry> maxiCodeCountries();

}  // namespace qb::barcode
