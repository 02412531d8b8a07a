#pragma once
// The character patterns of the symbologies that are written character by
// character. Rows are indexed from 0 here (row r of a table is the entry of
// digit r, value r or byte r); searched tables are scanned from the first row.

#include <array>
#include <string>
#include <string_view>

namespace qb::barcode {

struct CharPattern {
  char character;
  const char* pattern;
};

// Interleaved, Industrial and Matrix 2 of 5: five narrow/wide flags per digit.
extern const std::array<const char*, 10> kTwoOfFivePatterns;
// Code 39: 44 characters ("0"–"9", "A"–"Z", "-", ".", " ", "*", "$", "/", "+",
// "%"), nine elements each.
extern const std::array<CharPattern, 44> kCode39Table;
// The Code 39 text standing for each byte 0–127 in full-ASCII mode.
extern const std::array<const char*, 128> kCode39AsciiTable;
// Code 93: values 0–46, six width digits each; the shift characters ($), (%),
// (/), (+) are written "[", "]", "{", "}".
extern const std::array<CharPattern, 47> kCode93Table;
// The Code 93 text for each byte 0–127, with the shift letters above.
extern const std::array<const char*, 128> kCode93AsciiTable;
extern const std::array<const char*, 10> kMsiPatterns;
extern const std::array<const char*, 10> kPostnetPatterns;
// Codabar: "1"–"9", "0", "-", "$", ":", "/", ".", "+", "A"–"D", seven elements each.
extern const std::array<CharPattern, 20> kCodabarTable;
// EAN/UPC number sets A, B and C, with the one-thirteenth marks of 1, 2, 7, 8.
extern const std::array<const char*, 10> kEanSetA;
extern const std::array<const char*, 10> kEanSetB;
extern const std::array<const char*, 10> kEanSetC;
// Left-half parity ("A"/"B") of EAN-13 by the leading digit and of UPC-E by
// the check digit for number systems 0 and 1.
extern const std::array<const char*, 10> kEan13Parity;
extern const std::array<const char*, 10> kUpcEParity0;
extern const std::array<const char*, 10> kUpcEParity1;
// Code 11: digits 0–9, then "-", then the start/stop character; width digits.
extern const std::array<const char*, 12> kCode11Patterns;

// A text in full-ASCII mode: each byte 1–127 replaced by its row of `table`;
// other bytes (NUL, both bytes of a Chinese character) contribute nothing.
std::string translateFullAscii(std::string_view text, const std::array<const char*, 128>& table);

// Index of the first row holding `character`, or -1.
int findCode39Row(char character);
int findCode93Row(char character);
int findCodabarRow(char character);

}  // namespace qb::barcode
