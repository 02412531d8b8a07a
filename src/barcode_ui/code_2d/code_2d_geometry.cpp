#include "barcode_ui/code_2d/code_2d_geometry.h"

namespace qb::barcode_ui {

void turnCode2DBoxAboutCentre(float& x1, float& y1, float& x2, float& y2) {
  const double t = ((double(y2) - y1) - (double(x2) - x1)) / 2;
  x1 = float(x1 - t);
  y1 = float(y1 + t);
  x2 = float(x2 + t);
  y2 = float(y2 - t);
}

bool isQuarterTurn(int from, int to) {
  const bool halfTurn = (from == 0 && to == 180) || (from == 180 && to == 0) || (from == 90 && to == 270) ||
                        (from == 270 && to == 90);
  return from != to && !halfTurn;
}

}  // namespace qb::barcode_ui
