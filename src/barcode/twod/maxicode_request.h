#pragma once
// The checks of a MaxiCode request and the fields the symbol is built from.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

// The part of a request that a refusal is about.
enum class MaxiCodeField { Mode, PostalCode, Country, ServiceClass, Message };

// Why a request cannot be encoded: the first field that fails and what it
// must hold, in the stored UI language (UTF-8), for the windows to show.
struct MaxiCodeRefusal {
  MaxiCodeField field = MaxiCodeField::Mode;
  const char* message = "";
};

// The message escapes "\LF", "\CR", "\BS", "\NL", "\EOT", "\GS", "\FS", "\RS".
std::string replaceMaxiCodeEscapes(std::string_view message);

// The fields of an acceptable request, or the first check it fails: the
// mode, then the postal code (mode 2: digits then blanks only; mode 3: at
// most six characters of Code Set A), the country, the service class and the
// length of the optional texts.
std::variant<MaxiCodeFields, MaxiCodeRefusal> readMaxiCodeRequest(const MaxiCodeRequest& request);

// The same without the reason: nothing when any field fails its check.
std::optional<MaxiCodeFields> checkMaxiCodeRequest(const MaxiCodeRequest& request);

}  // namespace qb::barcode
