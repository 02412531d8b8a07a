#include "barcode/twod/micro_pdf417_module.h"

#include "barcode/linear/control_symbols.h"
#include "barcode/twod/micro_pdf417_blocks.h"
#include "barcode/twod/micro_pdf417_symbol.h"

namespace qb::barcode {
namespace {

ModuleResultBuffer& result() {
  static ModuleResultBuffer buffer;
  return buffer;
}

}  // namespace

const char* enMicropdf417(const MicroPdf417Request& request) {
  if (request.text == nullptr || request.text[0] == '\0') return nullptr;
  const int columns = request.columns >= 1 && request.columns <= 4 ? request.columns : 0;
  const int rows = request.rows >= 4 && request.rows <= 44 ? request.rows : 0;
  if (rows != 0 && columns == 0) return nullptr;
  std::optional<std::vector<int>> words = microPdf417DataWords(request.text);
  if (!words) return nullptr;
  const int size = chooseMicroPdf417Size(static_cast<int>(words->size()), columns, rows);
  if (size == 0) return nullptr;
  return result().store(microPdf417RunText(std::move(*words), size));
}

void freeMe4() { result().release(); }

void microPdf417ModuleHook(ModuleHookReason reason) { result().hook(reason); }

int encodeMicroPdf417(const std::string& data, int rows, int columns, ModuleRunRows& out) {
  const std::string text = replaceControlSymbols(data);
  const char* raw = enMicropdf417({text.c_str(), columns, rows});
  return takeModuleResult(raw, freeMe4, out);
}

}  // namespace qb::barcode
