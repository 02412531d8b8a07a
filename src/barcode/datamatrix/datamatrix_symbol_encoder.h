#pragma once
// The record-based GS1 Data Matrix encoder: prepared data bytes in, an ECC
// 200 symbol of the requested or smallest fitting size out.

#include <cstdint>
#include <string_view>
#include <vector>

#include "barcode/data_matrix_auto_size.h"
#include "barcode/module_matrix.h"
#include "barcode/symbol_record.h"

namespace qb::barcode {

// Size values of the object: kDataMatrixAutoSquare, kDataMatrixAutoRectangle
// (the smallest of the six rectangles), 0 to 38 one size by its index (see
// size_table.h).

// Third option of the record for the two automatic shapes.
inline constexpr int kDataMatrixShapeSquare = 100;
inline constexpr int kDataMatrixShapeRectangle = 102;

inline constexpr int kDataMatrixStatusOk = 0;
inline constexpr int kDataMatrixStatusTooLong = 5;

// The chosen size and its finished, padded data codewords, or the failure.
struct DataMatrixDataCodewords {
  int status = kDataMatrixStatusOk;
  const char* message = "";
  int sizePosition = -1;  // order position in dataMatrixSizes()
  std::vector<uint8_t> codewords;
};
DataMatrixDataCodewords encodeDataMatrixDataCodewords(const SymbolRecord& record, std::string_view data);

// Encodes into the record's matrix and sets the record's rows and columns;
// a failure leaves the buffer as it was and puts the numbered message in the
// record's error text.
int buildDataMatrixSymbol(SymbolRecord& record, std::string_view data);

struct DataMatrixSymbolOptions {
  int size = kDataMatrixAutoSquare;
  int utf8Flag = 0;  // 0 GBK bytes (ECI 3); 1 UTF-8 with ECI 26; other values UTF-8 without ECI
};

// The record for one GS1 encode with these options.
SymbolRecord makeDataMatrixRecord(const DataMatrixSymbolOptions& options);

// The symbol of already prepared bytes (control symbols replaced, GS1
// separators as '[', UTF-8 when asked). True with the three outputs set;
// false with width and rows 0 and the matrix untouched.
bool runDataMatrixSymbolEncoder(std::string_view data, const DataMatrixSymbolOptions& options,
                                ModuleMatrix& matrix, int& width, int& rows);

}  // namespace qb::barcode
