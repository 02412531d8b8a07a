#include "barcode/qr/gs1_qr_code.h"

#include "barcode/gs1/element_strings.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/utf8_bytes.h"

namespace qb::barcode {

std::string prepareGs1QrBytes(std::string_view data, int utf8Flag, std::string_view segmentLayout) {
  const std::string text = formatGs1ElementString(replaceControlSymbols(data), segmentLayout, true);
  if (utf8Flag == 0) return text;
  std::string bytes = toUtf8Bytes(text);
  if (!bytes.empty()) bytes.pop_back();  // the terminator
  return bytes;
}

SymbolResult encodeGs1QrCode(std::string_view data, const Gs1QrRequest& request,
                             std::string_view segmentLayout, int& side, ModuleMatrix& matrix) {
  int builtSide = 0;
  ModuleMatrix built;
  SymbolResult result =
      runQrSymbolEncoder(prepareGs1QrBytes(data, request.utf8Flag, segmentLayout), request, builtSide, built);
  if (!result) return result;
  matrix = std::move(built);
  side = builtSide;
  return result;
}

}  // namespace qb::barcode
