#include "barcode/datamatrix/gs1_datamatrix.h"

#include "barcode/gs1/element_check.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/utf8_bytes.h"

namespace qb::barcode {

std::string prepareGs1DataMatrixBytes(std::string_view data, std::string_view layout, int utf8Flag) {
  return encoderTextBytes(gs1EncoderText(replaceControlSymbols(data), layout).text, utf8Flag);
}

int encodeGs1DataMatrix(std::string_view data, const DataMatrixSymbolOptions& options,
                        std::string_view layout, ModuleMatrix& matrix, int& width, int& rows) {
  // An element string a GS1 reader rejects makes no symbol.
  const Gs1EncoderText elements = gs1EncoderText(replaceControlSymbols(data), layout);
  if (elements.fault) return 0;
  ModuleMatrix built;
  int builtWidth = 0, builtRows = 0;
  const std::string bytes = encoderTextBytes(elements.text, options.utf8Flag);
  if (!runDataMatrixSymbolEncoder(bytes, options, built, builtWidth, builtRows)) return 0;
  matrix = std::move(built);
  width = builtWidth;
  rows = builtRows;
  return 1;
}

}  // namespace qb::barcode
