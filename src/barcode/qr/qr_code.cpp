/*
 * Turns a data text into a row-major module matrix. encodeQrCode replaces control-symbol names,
 * converts to UTF-8 if asked, and calls one of two builders that switch autoExtend on; both end in
 * buildQrMatrix, which checks the request and runs the encoder. An empty matrix carries failure
 * back up.
 */
#include "barcode/qr/qr_code.h"

#include <memory>

#include "barcode/linear/control_symbols.h"
#include "barcode/utf8_bytes.h"

namespace qb::barcode {
namespace {

// Without a zero byte find gives npos, and substr then keeps the whole text.
std::string_view beforeFirstZero(std::string_view text) { return text.substr(0, text.find('\0')); }

// Out-of-range values must stop here: the encoder uses version and error level as table indexes
// without checking them.
bool acceptable(const QrEncodeRequest& request, std::string_view text) {
  return request.errorLevel >= 0 && request.errorLevel <= 3 && request.version >= 0 &&
         request.version <= 40 && request.mask >= -1 && request.mask <= 7 && request.modeHint >= -1 &&
         request.modeHint <= 3 && !text.empty();
}

}  // namespace

ModuleMatrix buildQrMatrix(const QrEncodeRequest& request, std::string_view text, int& side) {
  const std::string_view data = beforeFirstZero(text);
  if (!acceptable(request, data)) return {};
  // The encoder's working arrays are large (sized for version 40) and its
  // field tables take time to make: each thread keeps one for its symbols.
  thread_local QrEncoder encoder;
  if (!encoder.encode(request, data)) return {};
  const int n = encoder.size();
  ModuleMatrix matrix(static_cast<size_t>(n) * static_cast<size_t>(n));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) matrix[static_cast<size_t>(y * n + x)] = encoder.moduleAt(x, y);
  side = n;
  return matrix;
}

ModuleMatrix buildQrMatrixFromText(const QrEncodeRequest& request, std::string_view text, int& side) {
  QrEncodeRequest extended = request;
  extended.autoExtend = true;
  return buildQrMatrix(extended, text, side);
}

ModuleMatrix buildQrMatrixFromUtf8(const QrEncodeRequest& request, std::string_view utf8, int& side) {
  return buildQrMatrixFromText(request, beforeFirstZero(utf8), side);
}

bool encodeQrCode(std::string_view data, const QrCodeOptions& options, int& side, ModuleMatrix& matrix) {
  // Subtracting 10 maps the codes 9 to 13 onto hints -1 to 3: 9 becomes automatic, 12 becomes 2,
  // byte mode.
  const QrEncodeRequest request{.errorLevel = options.errorLevel,
                                .version = options.version,
                                .mask = options.mask,
                                .modeHint = options.startModeCode - 10};
  const std::string text = replaceControlSymbols(data);
  int builtSide = 0;
  ModuleMatrix built = options.utf8Flag == 0 ? buildQrMatrixFromText(request, text, builtSide)
                                             : buildQrMatrixFromUtf8(request, toUtf8Bytes(text), builtSide);
  // Returning before the two assignments leaves the caller's earlier side and matrix as they were.
  if (built.empty()) return false;
  matrix = std::move(built);
  side = builtSide;
  return true;
}

}  // namespace qb::barcode
