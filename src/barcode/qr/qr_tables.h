#pragma once
// The constants of QR Code model 2 (ISO/IEC 18004) that the QrEncoder reads.
// Every table split by error-correction level is in the order L, M, Q, H.

#include <array>
#include <cstdint>

namespace qb::barcode {

inline constexpr int kQrMaxVersion = 40;
inline constexpr int kQrMaxSide = 177;
inline constexpr int kQrMaxDataCodewords = 2956;  // version 40, level L
inline constexpr int kQrMaxCodewords = 3706;      // version 40
inline constexpr int kQrMaxBlockCodewords = 153;  // the longest block of any version and level

struct QrBlockGroup {
  int32_t blockCount = 0;
  int32_t codewordsPerBlock = 0;  // data and check
  int32_t dataCodewordsPerBlock = 0;
};

struct QrVersionInfo {
  int32_t version = 0;
  int32_t totalCodewords = 0;
  std::array<int32_t, 4> dataCodewords{};
  // Alignment centre coordinates per axis besides the fixed coordinate 6.
  int32_t alignmentCount = 0;
  std::array<int32_t, 6> alignmentPositions{};
  std::array<QrBlockGroup, 4> firstGroup{};   // the shorter blocks
  std::array<QrBlockGroup, 4> secondGroup{};  // one codeword longer; zeros when absent
};

// Record v describes version v (1 to 40); record 0 is all zeros.
extern const std::array<QrVersionInfo, 41> qrVersionTable;

// Width of the character-count indicator by mode (numeric, alphanumeric,
// byte, Kanji) and version group (versions 1-9, 10-26, 27-40).
inline constexpr std::array<std::array<int32_t, 3>, 4> qrCountIndicatorLengths{{
    {10, 12, 14},
    {9, 11, 13},
    {8, 16, 16},
    {8, 10, 12},
}};

// Rows from the top; bit 6 (finder) or bit 4 (alignment) is the leftmost module.
inline constexpr std::array<uint8_t, 7> qrFinderPattern{0x7F, 0x41, 0x5D, 0x5D, 0x5D, 0x41, 0x7F};
inline constexpr std::array<uint8_t, 5> qrAlignmentPattern{0x1F, 0x11, 0x15, 0x11, 0x1F};

// The version group 0, 1 or 2 of a version (0, automatic, counts as group 0).
inline constexpr int qrVersionGroup(int version) { return version >= 27 ? 2 : version >= 10 ? 1 : 0; }

// The data-mask condition of mask reference 0 to 7 (any other number: 7) at
// row i and column j.
bool qrMaskCondition(int mask, int i, int j);

}  // namespace qb::barcode
