#pragma once
// Run rows of the stacked and matrix encoders as module grids and images, for
// decoding them in the barcode tests.

#include <vector>

#include "barcode/twod/module_run_rows.h"
#include "support/decode.h"

namespace qb::test {

// Every row text expanded into dark flags, repeated rowHeight times. Fails the
// running test when a run is 0 or runs do not alternate starting dark.
std::vector<std::vector<bool>> runRowsToModules(const barcode::ModuleRunRows& rows, int rowHeight = 1);

// Sum of the absolute runs of one row.
int runRowWidth(const std::string& row);

// Renders with `scale` pixels per module and a two-module quiet zone and
// decodes with zxing-cpp.
Decoded decodeRunRows(const barcode::ModuleRunRows& rows, int rowHeight, const DecodeOptions& options,
                      int scale = 3);

}  // namespace qb::test
