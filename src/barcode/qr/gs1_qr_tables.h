#pragma once
// The start-up tables of the GS1 QR Code encoder. The per-version counts come
// from the one QR version table; the format and version words are data.

#include <array>
#include <cstdint>
#include <span>

namespace qb::barcode {

// Masked 15-bit format words; position 8 x indicator + mask, indicator M 0, L 1, H 2, Q 3.
extern const std::array<int32_t, 32> gs1QrFormatBits;
// 18-bit version words; position version - 7 for versions 7 to 40.
extern const std::array<int32_t, 34> gs1QrVersionBits;

// level 1 L, 2 M, 3 Q, 4 H; version 1 to 40.
int32_t gs1QrDataCodewords(int level, int version);
int32_t gs1QrBlockCounts(int level, int version);
int32_t gs1QrSymbolSizes(int version);
int32_t gs1QrTotalCodewords(int version);
// The ascending centre coordinates of the alignment patterns, 6 first; empty for version 1.
std::span<const int32_t> gs1QrAlignmentPositions(int version);

// Largest data capacity per level 1 to 4 (the version 40 entries).
inline constexpr std::array<int32_t, 5> kGs1QrLargestCapacity{0, 2956, 2334, 1666, 1276};

}  // namespace qb::barcode
