#include "barcode/datamatrix/gs1_datamatrix.h"

#include "barcode/gs1/element_strings.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/utf8_bytes.h"

namespace qb::barcode {

std::string prepareGs1DataMatrixBytes(std::string_view data, std::string_view layout, int utf8Flag) {
  return encoderTextBytes(formatGs1ElementString(replaceControlSymbols(data), layout, true), utf8Flag);
}

int encodeGs1DataMatrix(std::string_view data, const DataMatrixSymbolOptions& options,
                        std::string_view layout, ModuleMatrix& matrix, int& width, int& rows) {
  ModuleMatrix built;
  int builtWidth = 0, builtRows = 0;
  const std::string bytes = prepareGs1DataMatrixBytes(data, layout, options.utf8Flag);
  if (!runDataMatrixSymbolEncoder(bytes, options, built, builtWidth, builtRows)) return 0;
  matrix = std::move(built);
  width = builtWidth;
  rows = builtRows;
  return 1;
}

}  // namespace qb::barcode
