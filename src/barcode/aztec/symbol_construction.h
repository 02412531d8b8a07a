#pragma once
// An Aztec symbol from its high-level bit stream and size (ISO/IEC 24778):
// bit stuffing and padding into codewords, Reed-Solomon check codewords, the
// mode message, and the placement through the position maps.

#include <string>
#include <string_view>

#include "barcode/aztec/size_tables.h"
#include "barcode/module_matrix.h"

namespace qb::barcode {

// Codewords of `codewordSize` bits, none of them all ones or all zeros; a
// last codeword of fewer than codewordSize - 1 bits is left to the padding.
std::string stuffAztecBits(std::string_view bits, int codewordSize);

// Completes the last codeword with ones, its last bit 0 when it would be all ones.
std::string padAztecBits(std::string stuffed, int codewordSize);

// 28 bits (compact) or 40 bits (full-range): layers - 1, data codewords - 1
// and the Reed-Solomon check nibbles over GF(16).
std::string aztecModeMessage(AztecSize size, int dataCodewords);

// The side x side matrix of the symbol holding the padded data bits.
ModuleMatrix buildAztecModules(AztecSize size, std::string_view paddedBits);

}  // namespace qb::barcode
