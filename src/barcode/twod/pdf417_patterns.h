#pragma once
// The bar-space patterns of PDF417 symbol characters (ISO/IEC 15438), shared
// by PDF417 and MicroPDF417.

#include <cstdint>

namespace qb::barcode {

inline constexpr int kPdf417Modulus = 929;
inline constexpr uint32_t kPdf417StartPattern = 130728;  // 17 modules
inline constexpr uint32_t kPdf417StopPattern = 260649;   // 18 modules

// cluster 0, 1 or 2 for the standard's clusters 0, 3 and 6; codeword 0..928.
// 17 modules, first module in bit 16.
uint32_t pdf417Pattern(int cluster, int codeword);

}  // namespace qb::barcode
