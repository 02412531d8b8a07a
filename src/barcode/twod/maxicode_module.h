#pragma once
// The MaxiCode encoder module (ISO/IEC 16023): a plain function interface
// (encode a request into 33 rows of module values handed back to the caller)
// and the designer's wrapper.

#include <optional>
#include <string>

#include "barcode/twod/encoder_modules.h"
#include "barcode/twod/module_run_rows.h"

namespace qb::barcode {

struct MaxiCodeRefusal;

// The seven texts a MaxiCode symbol is encoded from (8-bit, GBK).
struct MaxiCodeRequest {
  std::string postalCode;
  std::string country;
  std::string serviceClass;
  std::string mode;
  std::string primaryText;        // reserved, passed empty
  std::string message;            // the secondary message, with escape sequences
  std::string structuredMessage;  // reserved, passed empty
};

// Nothing when the request is refused or cannot be encoded.
ModuleRawText enMaxiCode(const MaxiCodeRequest& request);
// Whether enMaxiCode would refuse the request, and why: a field check, or a
// message that holds characters MaxiCode cannot encode or does not fit.
std::optional<MaxiCodeRefusal> refuseMaxiCodeRequest(const MaxiCodeRequest& request);

// The data text is not read: the request carries everything. 1 with `out`
// replaced by the 33 rows, or 0 with nothing changed.
int encodeMaxiCode(const std::string& data, const MaxiCodeRequest& request, ModuleRunRows& out);

}  // namespace qb::barcode
