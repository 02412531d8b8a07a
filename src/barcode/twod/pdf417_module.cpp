#include "barcode/twod/pdf417_module.h"

#include "barcode/linear/control_symbols.h"
#include "barcode/twod/pdf417_symbol.h"

namespace qb::barcode {
namespace {

ModuleResultBuffer& result() {
  static ModuleResultBuffer buffer;
  return buffer;
}

}  // namespace

const char* pdf417Code(const char* text, int errorLevel, int rows, int columns, bool truncated) {
  if (text == nullptr) return "";
  Pdf417Symbol symbol = buildPdf417Symbol(text, {errorLevel, rows, columns, truncated});
  if (!symbol.ok) return nullptr;
  return result().store(pdf417RunText(symbol, truncated));
}

void freeMe2() { result().release(); }

void pdf417ModuleHook(ModuleHookReason reason) { result().hook(reason); }

int encodePdf417(const std::string& data, int errorLevel, int rows, int columns, int truncated,
                 ModuleRunRows& out) {
  const std::string text = replaceControlSymbols(data);
  const char* raw = pdf417Code(text.c_str(), errorLevel, rows, columns, (truncated & 0xFF) != 0);
  return takeModuleResult(raw, freeMe2, out);
}

}  // namespace qb::barcode
