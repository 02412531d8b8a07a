#pragma once
// The 39 ECC 200 symbol sizes (the squares and six rectangles of ISO/IEC
// 16022 and the nine DMRE rectangles), in ascending order of data codewords.

#include <span>

namespace qb::barcode {

struct DataMatrixSize {
  int rows = 0;
  int columns = 0;
  int regionRows = 0;  // one data region with its finder and clock track
  int regionColumns = 0;
  int dataCodewords = 0;
  int dataPerBlock = 0;
  int checkPerBlock = 0;
  bool dmre = false;

  bool square() const { return rows == columns; }
  int blocks() const { return (dataCodewords + 2) / dataPerBlock; }
  int checkCodewords() const { return blocks() * checkPerBlock; }
  // The mapping matrix: the symbol without the region borders.
  int mappingRows() const { return rows - 2 * (rows / regionRows); }
  int mappingColumns() const { return columns - 2 * (columns / regionColumns); }
};

inline constexpr int kDataMatrixSizeCount = 39;

// In order position 0 (10 x 10) to 38 (144 x 144).
std::span<const DataMatrixSize> dataMatrixSizes();

// The order position of a size index as the property panel numbers the
// sizes (0 "10 x 10" ... 23 "144 x 144", 24 "8 x 18" ... 29 "16 x 48", 30 to
// 38 the DMRE sizes); -1 for any other index.
int dataMatrixOrderOfSizeIndex(int sizeIndex);

}  // namespace qb::barcode
