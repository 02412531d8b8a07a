#pragma once
// ISO/IEC 15417 symbol patterns of Code 128, as six width digits (bar first).

#include <array>

namespace qb::barcode {

// Row v holds the pattern of symbol value v (0–105; 103–105 are the start characters).
extern const std::array<const char*, 106> kCode128Patterns;
extern const char* const kCode128Stop;  // seven widths, ending with the termination bar

inline constexpr int kCode128Shift = 98;
inline constexpr int kCode128CodeC = 99;
inline constexpr int kCode128CodeB = 100;
inline constexpr int kCode128CodeA = 101;
inline constexpr int kCode128Fnc1 = 102;
inline constexpr int kCode128StartA = 103;
inline constexpr int kCode128StartB = 104;
inline constexpr int kCode128StartC = 105;

}  // namespace qb::barcode
