#include "barcode/twod/pdf417_module.h"

#include "barcode/linear/control_symbols.h"
#include "barcode/twod/pdf417_symbol.h"

namespace qb::barcode {
ModuleRawText pdf417Code(const char* text, int errorLevel, int rows, int columns, bool truncated) {
  if (text == nullptr) return "";
  Pdf417Symbol symbol = buildPdf417Symbol(text, {errorLevel, rows, columns, truncated});
  if (!symbol.ok) return std::nullopt;
  return pdf417RunText(symbol, truncated);
}

int encodePdf417(const std::string& data, int errorLevel, int rows, int columns, int truncated,
                 ModuleRunRows& out) {
  const std::string text = replaceControlSymbols(data);
  return takeModuleResult(pdf417Code(text.c_str(), errorLevel, rows, columns, (truncated & 0xFF) != 0), out);
}

}  // namespace qb::barcode
