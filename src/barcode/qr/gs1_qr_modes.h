#pragma once
// Mode choice and bit length of the GS1 QR Code encoder: a fixed rule on
// runs of characters, the version entering only through the count widths.

#include <cstdint>
#include <vector>

namespace qb::barcode {

// Mode codes of a QrSymbolModeList.
inline constexpr int32_t kQrSymbolKanji = 0;
inline constexpr int32_t kQrSymbolByte = 1;
inline constexpr int32_t kQrSymbolAlphanumeric = 2;
inline constexpr int32_t kQrSymbolNumeric = 110;

// "[" stands for FNC1 in GS1 data.
inline constexpr int32_t kQrSymbolFnc1 = '[';

using QrSymbolCharacterList = std::vector<int32_t>;  // bytes 0-255 or Shift JIS codes
using QrSymbolModeList = std::vector<int32_t>;

bool isQrSymbolAlphanumeric(int32_t character);
// One mode per character: Kanji above 255, numeric runs of six and more,
// alphanumeric runs of four and more, byte for the rest.
QrSymbolModeList assignQrSymbolModes(const QrSymbolCharacterList& characters, bool gs1);
// The data bit stream's length for the version, without terminator and padding.
int estimateQrSymbolBitLength(int version, const QrSymbolModeList& modes,
                              const QrSymbolCharacterList& characters, bool gs1, int eciNumber);
// a below version 10, c above 26, b otherwise.
int pickByVersionGroup(int version, int a, int b, int c);
// Characters from `start` with the mode of the character at `start`.
int countQrSymbolModeRun(int start, const QrSymbolModeList& modes);
// The count-indicator width of a mode code for the version.
int qrSymbolCountWidth(int32_t mode, int version);

}  // namespace qb::barcode
