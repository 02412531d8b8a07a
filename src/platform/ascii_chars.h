#pragma once
// Character classes of the ASCII range only. The <cctype> functions follow the
// process locale, and under a single-byte locale they count bytes of two-byte
// GBK characters as letters or blanks; text that a user or a label file
// brings must be parsed the same way whatever locale the program runs in.

namespace qb::platform {

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isAsciiAlnum(char c) { return isAsciiDigit(c) || isAsciiLetter(c); }
inline bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace qb::platform
