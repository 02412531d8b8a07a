#include "barcode/qr/gs1_qr_code.h"

#include "barcode/gs1/element_check.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/utf8_bytes.h"

namespace qb::barcode {

namespace {

std::string qrBytes(const std::string& text, int utf8Flag) {
  if (utf8Flag == 0) return text;
  std::string bytes = toUtf8Bytes(text);
  if (!bytes.empty()) bytes.pop_back();  // the terminator
  return bytes;
}

}  // namespace

std::string prepareGs1QrBytes(std::string_view data, int utf8Flag, std::string_view segmentLayout) {
  return qrBytes(gs1EncoderText(replaceControlSymbols(data), segmentLayout).text, utf8Flag);
}

SymbolResult encodeGs1QrCode(std::string_view data, const Gs1QrRequest& request,
                             std::string_view segmentLayout, int& side, ModuleMatrix& matrix) {
  // An element string a GS1 reader rejects makes no symbol.
  const Gs1EncoderText elements = gs1EncoderText(replaceControlSymbols(data), segmentLayout);
  if (elements.fault) return {false, "GS1: invalid element string at AI " + elements.fault->ai};
  int builtSide = 0;
  ModuleMatrix built;
  SymbolResult result =
      runQrSymbolEncoder(qrBytes(elements.text, request.utf8Flag), request, builtSide, built);
  if (!result) return result;
  matrix = std::move(built);
  side = builtSide;
  return result;
}

}  // namespace qb::barcode
