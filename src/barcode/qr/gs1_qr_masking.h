#pragma once
// Masking, version and format information of the GS1 QR Code encoder.

#include <cstdint>
#include <vector>

#include "barcode/qr/gs1_qr_grid.h"

namespace qb::barcode {

// One bit per mask: bit p of a cell is the module's colour under mask p.
using QrSymbolScoringGrid = std::vector<uint8_t>;

// Versions 7 to 40: the version bits added to the reserved version areas.
void placeQrSymbolVersionInformation(QrSymbolGrid& grid, int size, int version);
// level 1 L, 2 M, 3 Q, 4 H; requestedMask 1 to 8 fixes mask 0 to 7, anything
// else chooses by score. Applies the mask to the data modules and returns it.
int applyBestQrSymbolMask(QrSymbolGrid& grid, int size, int level, int requestedMask);
void placeQrSymbolFormatForScoring(QrSymbolScoringGrid& scoring, int size, int level, int mask);
int scoreQrSymbolMask(const QrSymbolScoringGrid& scoring, int size, int mask);
void placeQrSymbolFormatInformation(QrSymbolGrid& grid, int size, int level, int mask);

}  // namespace qb::barcode
