/*
 * Checks a request, compacts its text, picks a symbol size and returns the run text, giving up
 * with nothing at the first step that fails.
 */
#include "barcode/twod/micro_pdf417_module.h"

#include "barcode/linear/control_symbols.h"
#include "barcode/twod/micro_pdf417_blocks.h"
#include "barcode/twod/micro_pdf417_symbol.h"

namespace qb::barcode {
ModuleRawText enMicropdf417(const MicroPdf417Request& request) {
  if (request.text == nullptr || request.text[0] == '\0') return std::nullopt;
  // Values out of range become 0, meaning automatic. Rows count only together with a column count:
  // 20 rows with automatic columns is refused.
  const int columns = request.columns >= 1 && request.columns <= 4 ? request.columns : 0;
  const int rows = request.rows >= 4 && request.rows <= 44 ? request.rows : 0;
  if (rows != 0 && columns == 0) return std::nullopt;
  std::optional<std::vector<int>> words = microPdf417DataWords(request.text);
  if (!words) return std::nullopt;
  const int size = chooseMicroPdf417Size(static_cast<int>(words->size()), columns, rows);
  if (size == 0) return std::nullopt;
  return microPdf417RunText(std::move(*words), size);
}

int encodeMicroPdf417(const std::string& data, int rows, int columns, ModuleRunRows& out) {
  const std::string text = replaceControlSymbols(data);
  // The request lists columns before rows, the reverse of this function's parameters.
  return takeModuleResult(enMicropdf417({text.c_str(), columns, rows}), out);
}

}  // namespace qb::barcode
