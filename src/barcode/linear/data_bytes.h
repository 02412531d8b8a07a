#pragma once
// How the encoders read data bytes: GBK bytes of 0x80 and above count as
// negative (so both bytes of a Chinese character fail every range test), a
// byte past the end reads as 0, and a byte read as a digit gives its value for
// "0"–"9" and 0 for anything else.

#include <string_view>

namespace qb::barcode {

inline int signedByte(char c) { return static_cast<signed char>(c); }
inline bool isDigitByte(char c) { return c >= '0' && c <= '9'; }
inline int digitValue(char c) { return isDigitByte(c) ? c - '0' : 0; }
// The byte at 0-based index i, or 0 past the end.
inline int byteAt(std::string_view text, size_t i) { return i < text.size() ? signedByte(text[i]) : 0; }

}  // namespace qb::barcode
