#pragma once
// MaxiCode code sets A, B and E (ISO/IEC 16023) as far as the message encoder
// uses them, and the encoding of a message into code words.

#include <optional>
#include <string_view>
#include <vector>

namespace qb::barcode {

inline constexpr int kMaxiCodeSetA = 1;
inline constexpr int kMaxiCodeSetB = 2;
inline constexpr int kMaxiCodeSetE = 4;
inline constexpr int kMaxiCodePad = 33;

// The code sets that hold a byte, as bits (0: the byte cannot be encoded).
int maxiCodeSets(unsigned char byte);
// Its value in one of those sets.
int maxiCodeValue(unsigned char byte, int set);

// The code words of a message, starting in Code Set A, at most `capacity` of
// them, ready to be followed by pad code words. Nothing when a character
// cannot be encoded or the message does not fit.
std::optional<std::vector<int>> encodeMaxiCodeMessage(std::string_view message, size_t capacity);

}  // namespace qb::barcode
