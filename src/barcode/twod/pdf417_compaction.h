#pragma once
// The compaction modes of ISO/IEC 15438 shared by PDF417 and MicroPDF417:
// the text sub-mode table, packing of text values, byte and numeric
// compaction.

#include <string_view>
#include <vector>

namespace qb::barcode {

inline constexpr int kLatchText = 900;
inline constexpr int kLatchByte = 901;
inline constexpr int kLatchNumeric = 902;
inline constexpr int kShiftByte = 913;
inline constexpr int kLatchByteSix = 924;

// Text compaction sub-modes as bits.
inline constexpr int kAlpha = 1;
inline constexpr int kLower = 2;
inline constexpr int kMixed = 4;
inline constexpr int kPunctuation = 8;

// The sub-modes that hold a byte (0: none, the byte is not a text character).
int textSubModes(unsigned char byte);
// The value of a byte in one sub-mode that holds it.
int textValue(unsigned char byte, int subMode);

// Packs text values in pairs (first x 30 + second); a pair 913, byte becomes
// the two code words 913 and the byte. The list must have an even length.
void packTextValues(const std::vector<int>& values, std::vector<int>& codewords);

// Groups of 6 bytes as 5 base-900 code words while 6 or more remain, then one
// code word per remaining byte.
void appendByteCompaction(std::string_view bytes, std::vector<int>& codewords);
// Groups of up to 44 digits, each with a leading 1, in base 900, most
// significant code word first.
void appendNumericCompaction(std::string_view digits, std::vector<int>& codewords);

}  // namespace qb::barcode
