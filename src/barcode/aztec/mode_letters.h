#pragma once
// The choice of character modes for Aztec data: a fixed sequence of rule
// passes over the data that gives every character one mode letter (see
// character_tables.h), with the two-character Punct pairs merged.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qb::barcode {

// Punct pair codes in the reduced text, above every byte value.
inline constexpr int kAztecPairCrLf = 256;        // Punct 2
inline constexpr int kAztecPairDotSpace = 257;    // Punct 3
inline constexpr int kAztecPairCommaSpace = 258;  // Punct 4
inline constexpr int kAztecPairColonSpace = 259;  // Punct 5

// The data with the Punct pairs merged, one letter per character.
struct AztecReducedText {
  std::vector<int> characters;
  std::vector<char> letters;
};

AztecReducedText chooseAztecModes(std::string_view data);

// The letter of the first position after `position` that differs from the
// letter at `position`; 'E' when there is none.
char nextModeLetter(std::span<const char> letters, size_t position);

// Counting routines, from `position` to the first character that does not match.
int countDotCommaSpacePairs(std::span<const int> text, size_t position);
int countCarriageReturns(std::span<const int> text, size_t position);
int countDotsAndCommas(std::span<const int> text, size_t position);
int countSpaces(std::span<const int> text, size_t position);

}  // namespace qb::barcode
