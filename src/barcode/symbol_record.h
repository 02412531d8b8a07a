#pragma once
// The request-and-result record of the record-based symbol encoders (GS1 QR
// Code, GS1 Data Matrix, Aztec), which carries the finished symbol's matrix.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "barcode/module_matrix.h"

namespace qb::barcode {

// Values of SymbolRecord::symbology.
inline constexpr int32_t kSymbolRecordQrCode = 58;
inline constexpr int32_t kSymbolRecordDataMatrix = 71;
inline constexpr int32_t kSymbolRecordAztec = 92;

// Values of SymbolRecord::inputMode.
inline constexpr int32_t kSymbolInputData = 0;  // bytes as they are
inline constexpr int32_t kSymbolInputGs1 = 2;   // FNC1 in first position; '[' stands for FNC1

// Values of SymbolRecord::eciNumber.
inline constexpr int32_t kSymbolEciDefault = 3;
inline constexpr int32_t kSymbolEciUtf8 = 26;

// Bit of SymbolRecord::optionFlags that the Data Matrix and Aztec encoders test.
inline constexpr int32_t kSymbolOptionFlag16 = 16;

inline constexpr int kSymbolRecordRows = 200;
inline constexpr int kSymbolRecordRowWords = 143;
inline constexpr int kSymbolRecordModulesPerWord = 7;

// One request to a record-based encoder and its result. Created zeroed for one
// encode and discarded afterwards.
struct SymbolRecord {
  int32_t symbology = 0;
  int32_t optionFlags = 0;
  int32_t firstOption = 0;
  int32_t secondOption = 0;
  int32_t thirdOption = 0;
  int32_t inputMode = kSymbolInputData;
  int32_t eciNumber = 0;
  int32_t rowCount = 0;     // out
  int32_t columnCount = 0;  // out
  // Dark modules recorded seven columns per word: module (r, c) is bit c % 7
  // of word c / 7 of row r.
  std::vector<std::array<int32_t, kSymbolRecordRowWords>> moduleRows =
      std::vector<std::array<int32_t, kSymbolRecordRowWords>>(kSymbolRecordRows);
  std::vector<int32_t> rowHeights = std::vector<int32_t>(kSymbolRecordRows);
  std::string errorText;  // out: numbered message of a failed encode
  // out: the finished symbol (rowCount x columnCount bytes, row-major, 1 =
  // dark); only a successful encode sets it.
  ModuleMatrix matrix;
};

// The outcome of an encoder entry: failures carry the encoder's numbered
// message so that a caller can show it.
struct SymbolResult {
  bool ok = false;
  std::string errorText;
  explicit operator bool() const { return ok; }
};

void setRecordedModule(SymbolRecord& record, int row, int column);
bool isRecordedModule(const SymbolRecord& record, int row, int column);

}  // namespace qb::barcode
