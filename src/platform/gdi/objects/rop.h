#pragma once
// Raster operations: the 16 binary ones of pens and fills, and the 256
// ternary ones of transfers, applied to raw pixel values.

#include <cstdint>

namespace qb::platform::gdi {

// Numbered as the platform numbers them (1 black … 13 copy pen … 16 white).
enum class Rop2 : int {
  Black = 1,
  NotMergePen = 2,
  MaskNotPen = 3,
  NotCopyPen = 4,
  MaskPenNot = 5,
  Not = 6,
  XorPen = 7,
  NotMaskPen = 8,
  MaskPen = 9,
  NotXorPen = 10,
  Nop = 11,
  MergeNotPen = 12,
  CopyPen = 13,
  MergePenNot = 14,
  MergePen = 15,
  White = 16,
};

inline bool isValidRop2(int code) { return code >= 1 && code <= 16; }

// The result of `rop` for pen (or brush) value `pen` over destination `dst`,
// bit by bit; `mask` keeps the bits a pixel holds.
uint32_t applyRop2(Rop2 rop, uint32_t pen, uint32_t dst, uint32_t mask);

// Ternary raster codes as the platform writes them (0x00CC0020 = copy).
namespace rop3 {
inline constexpr uint32_t kSrcCopy = 0x00CC0020;
inline constexpr uint32_t kSrcPaint = 0x00EE0086;
inline constexpr uint32_t kSrcAnd = 0x008800C6;
inline constexpr uint32_t kSrcInvert = 0x00660046;
inline constexpr uint32_t kSrcErase = 0x00440328;
inline constexpr uint32_t kNotSrcCopy = 0x00330008;
inline constexpr uint32_t kNotSrcErase = 0x001100A6;
inline constexpr uint32_t kMergeCopy = 0x00C000CA;
inline constexpr uint32_t kMergePaint = 0x00BB0226;
inline constexpr uint32_t kPatCopy = 0x00F00021;
inline constexpr uint32_t kPatPaint = 0x00FB0A09;
inline constexpr uint32_t kPatInvert = 0x005A0049;
inline constexpr uint32_t kDstInvert = 0x00550009;
inline constexpr uint32_t kBlackness = 0x00000042;
inline constexpr uint32_t kWhiteness = 0x00FF0062;
}  // namespace rop3

// The boolean function index (bits 16-23) of a ternary code.
inline uint8_t rop3Index(uint32_t code) { return static_cast<uint8_t>((code >> 16) & 0xFF); }
// Whether the operation reads the source / the pattern at all.
bool rop3UsesSource(uint32_t code);
bool rop3UsesPattern(uint32_t code);
// Applies the ternary operation: bit k of the index is the result for
// pattern, source and destination bits (P << 2 | S << 1 | D) = k.
uint32_t applyRop3(uint8_t index, uint32_t pattern, uint32_t source, uint32_t dst, uint32_t mask);
// The same over a run of n pixels, the operation chosen once: dst[i] :=
// op(pattern[i], source[i], dst[i]); a null pattern reads as zeros.
void applyRop3Run(uint8_t index, const uint32_t* pattern, const uint32_t* source, uint32_t* dst, int32_t n,
                  uint32_t mask);

}  // namespace qb::platform::gdi
