#pragma once
// An ECC 200 symbol from its complete data codewords: Reed-Solomon blocks and
// their interleaving, the codeword placement of ISO/IEC 16022 and the finder
// and clock patterns of every data region.

#include <cstdint>
#include <vector>

#include "barcode/datamatrix/size_table.h"
#include "barcode/module_matrix.h"

namespace qb::barcode {

// Appends the interleaved check codewords after the size's data codewords.
void addDataMatrixCheckCodewords(std::vector<uint8_t>& codewords, const DataMatrixSize& size);

// The mapping matrix of nr x nc cells, row-major: 1 a fixed dark module,
// k x 8 + b bit b (7 = most significant) of codeword k (from 1).
std::vector<int> placeDataMatrixModules(int nr, int nc);

// The finished symbol, rows x columns bytes, top row first. `codewords` holds
// the size's data codewords; the check codewords are added here.
ModuleMatrix buildDataMatrixModules(const DataMatrixSize& size, std::vector<uint8_t> codewords);

}  // namespace qb::barcode
