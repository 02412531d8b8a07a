#pragma once
// The data-mask penalty rules that both QR Code encoders score the same way
// (ISO/IEC 18004 evaluation of masking results, N1 = 3 and N2 = 3). The grid
// is side x side bytes, row-major, 1 = dark.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb::barcode {

// Every maximal run of k >= 5 modules of one colour in a row or a column adds k - 2.
int qrRunPenalty(const std::vector<uint8_t>& grid, int side);
// Every 2 x 2 square of one colour adds 3, overlapping squares counted apart.
int qrBlockPenalty(const std::vector<uint8_t>& grid, int side);

// The QrEncoder's finder-like rule: 40 for each 1:1:3:1:1 pattern in a row
// or a column, one module per element, whose direct neighbours are light
// and which has four light modules on at least one side; outside the symbol
// counts as light.
int qrFinderLikePenalty(const std::vector<uint8_t>& grid, int side);

// The proportion rule (N4 = 10) on a truncated percentage: 10 per full 5 %
// step of count / total away from 50 %. The QrEncoder counts the light
// modules, the GS1 QR encoder the dark ones; the truncation makes the two differ.
int qrProportionPenalty(int count, int total);

}  // namespace qb::barcode
