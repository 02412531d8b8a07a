#include "barcode/twod/symbol_canvas.h"

#include "platform/numbers.h"

namespace qb::barcode {

void paintSymbolBackground(SymbolCanvas& canvas, const SymbolPlacement& placement) {
  if (placement.background == kNoColor) return;
  using platform::truncToInt;
  canvas.setFillColor(placement.background);
  canvas.fillRectangle(truncToInt(placement.x1), truncToInt(placement.y1), truncToInt(placement.x2),
                       truncToInt(placement.y2));
  canvas.setFillColor(placement.barColor);
}

}  // namespace qb::barcode
