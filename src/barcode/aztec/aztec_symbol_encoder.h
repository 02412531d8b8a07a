#pragma once
// The record-based Aztec Code encoder (ISO/IEC 24778): prepared data bytes
// in, a square symbol of the requested or smallest fitting size out. No
// runes and no structured append.

#include <string_view>

#include "barcode/module_matrix.h"
#include "barcode/symbol_record.h"

namespace qb::barcode {

inline constexpr int kAztecStatusOk = 0;
inline constexpr int kAztecStatusWarning = 2;  // built, with message 503
inline constexpr int kAztecStatusTooLong = 5;
inline constexpr int kAztecStatusInvalidSize = 8;

// Size option: 0 automatic, 1 to 4 compact layers, 5 to 36 full-range
// with value - 4 layers. Error level: 0 or -1 automatic (level 2), 1 to 4
// "10%", "23%", "36%", "50% + 3 words".
struct AztecSymbolOptions {
  int gs1Flag = 0;
  int errorLevel = 0;
  int size = 0;
  int utf8Flag = 0;  // 1: the bytes are UTF-8, announced as ECI 26
};

SymbolRecord makeAztecRecord(const AztecSymbolOptions& options);

// Builds into the record's matrix and sets rows, width and row heights;
// the numbered message of a failure or warning goes to the error text.
int encodeAztecSymbol(SymbolRecord& record, std::string_view data);

// True with the matrix and side set; false (side 0, matrix untouched) on
// any failure or warning.
bool runAztecSymbolEncoder(std::string_view data, const AztecSymbolOptions& options, int& modulesPerSide,
                           ModuleMatrix& matrix);

}  // namespace qb::barcode
