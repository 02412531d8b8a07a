#pragma once
// The GS1 QR Code symbol encoder: a SymbolRecord request in, the module
// matrix in the record out.

#include <cstdint>
#include <string_view>
#include <vector>

#include "barcode/module_matrix.h"
#include "barcode/symbol_record.h"

namespace qb::barcode {

inline constexpr int kQrSymbolOk = 0;
inline constexpr int kQrSymbolTooLong = 5;
inline constexpr int kQrSymbolInvalid = 6;

// The request of one GS1 QR Code symbol.
struct Gs1QrRequest {
  int errorLevel = 0;  // 0 L, 1 M, 2 Q, 3 H; other values mean L
  int version = 0;     // 1 to 40, anything else automatic
  int mask = -1;       // 0 to 7, anything else automatic
  int utf8Flag = 0;    // 1: the bytes are UTF-8 and go under ECI 26
};

// Code points of UTF-8 of at most three bytes per character; 0 or 6 with the
// record's errorText set.
int decodeQrSymbolUtf8(SymbolRecord& record, std::string_view bytes, std::vector<int32_t>& codePoints);
// 0 with rowCount, columnCount and the record's matrix set; 5 (too long) or 6
// (invalid character or UTF-8) with errorText set.
int encodeQrSymbol(SymbolRecord& record, std::string_view bytes);
// Fills a record for the request, encodes, and copies the matrix out. On
// failure side is 0, the matrix is left alone and the message is returned.
SymbolResult runQrSymbolEncoder(std::string_view bytes, const Gs1QrRequest& request, int& side,
                                ModuleMatrix& matrix);

}  // namespace qb::barcode
