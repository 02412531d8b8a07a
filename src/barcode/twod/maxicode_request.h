#pragma once
// The checks of a MaxiCode request and the fields the symbol is built from.

#include <optional>
#include <string>
#include <string_view>

#include "barcode/twod/maxicode_module.h"

namespace qb::barcode {

struct MaxiCodeFields {
  int mode = 2;
  std::string postalCode;  // blank-padded to 9 characters
  int postalNumber = 0;    // mode 2: the value of the digits
  int postalDigits = 0;    // mode 2: how many digits
  int country = 0;
  int serviceClass = 0;
  std::string message;  // with the escape sequences replaced
};

// The message escapes "\LF", "\CR", "\BS", "\NL", "\EOT", "\GS", "\FS", "\RS".
std::string replaceMaxiCodeEscapes(std::string_view message);

// Nothing when any field fails its check, including a postal code that the
// mode cannot hold (mode 2: digits then blanks only; mode 3: at most six
// characters of Code Set A).
std::optional<MaxiCodeFields> checkMaxiCodeRequest(const MaxiCodeRequest& request);

}  // namespace qb::barcode
