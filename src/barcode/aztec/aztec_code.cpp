#include "barcode/aztec/aztec_code.h"

#include "barcode/aztec/position_map.h"
#include "barcode/gs1/element_check.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/utf8_bytes.h"

namespace qb::barcode {

void buildAztecTables() {
  aztecCompactMap();
  aztecFullRangeMap();
}

std::string prepareAztecBytes(std::string_view data, int utf8Flag) {
  return encoderTextBytes(replaceControlSymbols(data), utf8Flag);
}

Gs1EncoderText aztecGs1Text(std::string_view data) { return gs1EncoderText(replaceControlSymbols(data), {}); }

int encodeAztec(std::string_view data, const AztecSymbolOptions& options, int& modulesPerSide,
                ModuleMatrix& matrix) {
  std::string bytes;
  if (options.gs1Flag != 0) {
    // An element string a GS1 reader rejects makes no symbol.
    const Gs1EncoderText elements = aztecGs1Text(data);
    if (elements.fault) return 0;
    bytes = encoderTextBytes(elements.text, options.utf8Flag);
  } else {
    bytes = prepareAztecBytes(data, options.utf8Flag);
  }
  ModuleMatrix built;
  int side = 0;
  if (!runAztecSymbolEncoder(bytes, options, side, built)) return 0;
  matrix = std::move(built);
  modulesPerSide = side;
  return 1;
}

}  // namespace qb::barcode
