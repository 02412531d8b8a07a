#pragma once
// Telepen character patterns as modules ("1" bar, "0" space), 16 per
// character, and the three start/stop pairs that tell where a numeric run lies.

#include <array>
#include <string>

namespace qb::barcode {

// Row c is the pattern of ASCII code c.
const std::array<std::string, 128>& telepenPatterns();

struct TelepenFrame {
  const char* start;
  const char* stop;
};

inline constexpr TelepenFrame kTelepenAsciiFrame = {"1010101010111000", "1110001010101010"};
inline constexpr TelepenFrame kTelepenLeadFrame = {"1010101011101000", "1110100010101010"};
inline constexpr TelepenFrame kTelepenTrailFrame = {"1010101110101000", "1110101000101010"};

}  // namespace qb::barcode
