#include "barcode/qr/gs1_qr_grid.h"

#include "barcode/qr/gs1_qr_tables.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

int32_t& cell(QrSymbolGrid& grid, int size, int row, int column) {
  return grid[static_cast<size_t>(row * size + column)];
}

bool isFunction(const QrSymbolGrid& grid, int size, int row, int column) {
  return grid[static_cast<size_t>(row * size + column)] & kQrSymbolFunctionMask;
}

}  // namespace

void placeQrSymbolFinder(QrSymbolGrid& grid, int size, int x, int y) {
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 7; ++i)
      cell(grid, size, y + j, x + i) =
          kQrSymbolPatternFlag + ((qrFinderPattern[static_cast<size_t>(j)] >> (6 - i)) & 1);
}

void placeQrSymbolAlignment(QrSymbolGrid& grid, int size, int x, int y) {
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i)
      cell(grid, size, y - 2 + j, x - 2 + i) =
          kQrSymbolPatternFlag + ((qrAlignmentPattern[static_cast<size_t>(j)] >> (4 - i)) & 1);
}

void setupQrSymbolGrid(QrSymbolGrid& grid, int size, int version) {
  for (int i = 0; i < size; ++i) {
    cell(grid, size, 6, i) = kQrSymbolReservedFlag + (i % 2 == 0);
    cell(grid, size, i, 6) = kQrSymbolReservedFlag + (i % 2 == 0);
  }
  placeQrSymbolFinder(grid, size, 0, 0);
  placeQrSymbolFinder(grid, size, 0, size - 7);
  placeQrSymbolFinder(grid, size, size - 7, 0);
  for (int i = 0; i <= 7; ++i) {
    cell(grid, size, 7, i) = cell(grid, size, i, 7) = kQrSymbolPatternFlag;
    cell(grid, size, 7, size - 8 + i) = cell(grid, size, i, size - 8) = kQrSymbolPatternFlag;
    cell(grid, size, size - 8, i) = cell(grid, size, size - 8 + i, 7) = kQrSymbolPatternFlag;
  }
  const auto positions = gs1QrAlignmentPositions(version);
  for (int32_t x : positions)
    for (int32_t y : positions)
      if (!(cell(grid, size, y, x) & kQrSymbolPatternFlag)) placeQrSymbolAlignment(grid, size, x, y);
  // Added, not set, so that the timing modules (8, 6) and (6, 8) stay dark.
  for (int i = 0; i <= 7; ++i) {
    cell(grid, size, 8, i) += kQrSymbolReservedFlag;
    cell(grid, size, i, 8) += kQrSymbolReservedFlag;
    cell(grid, size, 8, size - 1 - i) = kQrSymbolReservedFlag;
    cell(grid, size, size - 1 - i, 8) = kQrSymbolReservedFlag;
  }
  cell(grid, size, 8, 8) += kQrSymbolReservedFlag;
  cell(grid, size, size - 8, 8) = kQrSymbolReservedFlag + 1;
  if (version < 7) return;
  for (int r = size - 11; r <= size - 9; ++r)
    for (int c = 0; c <= 5; ++c) cell(grid, size, r, c) = cell(grid, size, c, r) = kQrSymbolReservedFlag;
}

int qrSymbolCodewordBit(const std::vector<int32_t>& codewords, int i) {
  return (codewords[static_cast<size_t>(i / 8)] >> (7 - i % 8)) & 1;
}

void placeQrSymbolCodewords(QrSymbolGrid& grid, int size, const std::vector<int32_t>& codewords, int count) {
  const int n = 8 * count;
  int i = 0, pair = 0, y = size - 1;
  bool upwards = true;
  while (i < n) {
    int x = size - 2 - 2 * pair;
    if (x < 6) --x;  // the pairs left of the vertical timing pattern
    if (!isFunction(grid, size, y, x + 1)) cell(grid, size, y, x + 1) = qrSymbolCodewordBit(codewords, i++);
    if (i < n && !isFunction(grid, size, y, x)) cell(grid, size, y, x) = qrSymbolCodewordBit(codewords, i++);
    y += upwards ? -1 : 1;
    if (y == -1 || y == size) {
      ++pair;
      y = y == -1 ? 0 : size - 1;
      upwards = !upwards;
    }
  }
}

}  // namespace qb::barcode
