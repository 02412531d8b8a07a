#pragma once
// The character modes of ISO/IEC 24778 for the 7-bit codes: the mode letter
// that says where each character lives and its code value there.

#include <cstdint>

namespace qb::barcode {

// Mode letters: U Upper, L Lower, M Mixed, P Punct, D Digit (latched);
// u one character by Upper Shift, p one by Punct Shift; B a byte of a binary
// run; X in more than one mode, not decided yet; E the look-ahead's "nothing
// different follows".
inline constexpr char kAztecUpper = 'U';
inline constexpr char kAztecLower = 'L';
inline constexpr char kAztecMixed = 'M';
inline constexpr char kAztecPunct = 'P';
inline constexpr char kAztecDigit = 'D';
inline constexpr char kAztecUpperShift = 'u';
inline constexpr char kAztecPunctShift = 'p';
inline constexpr char kAztecBinary = 'B';
inline constexpr char kAztecUndecided = 'X';
inline constexpr char kAztecNothingElse = 'E';

// The letter of a byte; every byte above 127 is binary.
char aztecModeLetter(uint8_t byte);

// The code value of a 7-bit character in the mode its letter names. CR, ','
// and '.' give 0: their value depends on the mode they are sent in.
int aztecCharValue(uint8_t byte);

}  // namespace qb::barcode
