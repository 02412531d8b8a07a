#pragma once
// The working grid of the GS1 QR Code encoder. A cell is a 32-bit integer,
// row r and column c at r x size + c: bit 0 is the colour (1 dark); a cell
// with value AND 240 not 0 is a function module (16 finder, separator and
// alignment patterns; 32 timing, format and version areas, dark module).

#include <cstdint>
#include <vector>

namespace qb::barcode {

using QrSymbolGrid = std::vector<int32_t>;

inline constexpr int32_t kQrSymbolPatternFlag = 16;
inline constexpr int32_t kQrSymbolReservedFlag = 32;
inline constexpr int32_t kQrSymbolFunctionMask = 240;

// Function patterns and reserved areas on an all-zero grid.
void setupQrSymbolGrid(QrSymbolGrid& grid, int size, int version);
// Top-left module at row y, column x.
void placeQrSymbolFinder(QrSymbolGrid& grid, int size, int x, int y);
// Centred on row y, column x.
void placeQrSymbolAlignment(QrSymbolGrid& grid, int size, int x, int y);
// The 8 x count bits of the codewords in the data modules, bottom right first.
void placeQrSymbolCodewords(QrSymbolGrid& grid, int size, const std::vector<int32_t>& codewords, int count);
int qrSymbolCodewordBit(const std::vector<int32_t>& codewords, int i);

}  // namespace qb::barcode
