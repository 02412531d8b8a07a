#pragma once
// MaxiCode symbol construction (ISO/IEC 16023): primary and secondary
// messages, Reed-Solomon error correction over GF(64), module placement.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "barcode/twod/maxicode_request.h"

namespace qb::barcode {

inline constexpr int kMaxiCodeWords = 144;

// The primary message's ten data code words of a structured carrier message
// (modes 2 and 3).
std::array<int, 10> maxiCodeStructuredCarrier(const MaxiCodeFields& fields);

// All 144 code words in symbol order, or nothing when the message cannot be
// encoded or does not fit the mode's data positions.
std::optional<std::vector<int>> maxiCodeCodewords(const MaxiCodeFields& fields);

// The 33 x 30 modules (1 dark) of the code words, orientation modules set.
std::vector<std::vector<uint8_t>> maxiCodeModules(const std::vector<int>& codewords);

// 33 rows of 30 values "1" or "0" separated by ",", each followed by "#".
std::string maxiCodeRowText(const std::vector<std::vector<uint8_t>>& modules);

}  // namespace qb::barcode
