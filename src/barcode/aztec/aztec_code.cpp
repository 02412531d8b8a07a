#include "barcode/aztec/aztec_code.h"

#include "barcode/aztec/position_map.h"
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

int encodeAztec(std::string_view data, const AztecSymbolOptions& options, int& modulesPerSide,
                ModuleMatrix& matrix) {
  ModuleMatrix built;
  int side = 0;
  if (!runAztecSymbolEncoder(prepareAztecBytes(data, options.utf8Flag), options, side, built)) return 0;
  matrix = std::move(built);
  modulesPerSide = side;
  return 1;
}

}  // namespace qb::barcode
