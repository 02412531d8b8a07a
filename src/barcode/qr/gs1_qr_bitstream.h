#pragma once
// Data bit stream and error-correction blocks of the GS1 QR Code encoder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "barcode/qr/gs1_qr_modes.h"

namespace qb::barcode {

// Appends the low `count` bits of value to a stream of '0' and '1' characters.
void appendQrSymbolBits(int32_t value, int count, std::string& stream);
// The 0-based position of the character in the set, or -1.
int indexInCharacterSet(std::string_view set, int32_t character);
// The `dataCodewords` data codewords of the stream for the version, padded.
std::vector<int32_t> buildQrSymbolBitStream(int version, int dataCodewords, const QrSymbolModeList& modes,
                                            const QrSymbolCharacterList& characters, bool gs1, int eciNumber);
// Data and check codewords of every block, interleaved, for the version.
std::vector<int32_t> addQrSymbolErrorCorrection(const std::vector<int32_t>& data, int version,
                                                int blockCount);

}  // namespace qb::barcode
