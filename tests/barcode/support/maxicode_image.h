#pragma once
// MaxiCode rows rendered as touching hexagons with their bullseye, the
// proportions zxing-cpp's MaxiCode reader expects of a pure image.

#include <QImage>

#include "barcode/twod/module_run_rows.h"

namespace qb::test {

// rows: the 33 texts of "1"/"0" values; moduleWidth in pixels.
QImage renderMaxiCode(const barcode::ModuleRunRows& rows, double moduleWidth = 12.0);

// The module values of the rows (fails the running test on a malformed row).
std::vector<std::vector<int>> maxiCodeValues(const barcode::ModuleRunRows& rows);

}  // namespace qb::test
