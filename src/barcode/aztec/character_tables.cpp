/*
 * Builds at compile time one table that gives each 7-bit code its mode letter and code value, and
 * answers both lookups from it. The later assignments replace nothing but the Binary default, so a
 * code they leave out, such as NUL, stays Binary with value 0.
 */
#include "barcode/aztec/character_tables.h"

#include <array>

namespace qb::barcode {
namespace {

struct Entry {
  char letter = kAztecBinary;
  uint8_t value = 0;
};
using Table = std::array<Entry, 128>;

constexpr void assign(Table& table, int first, int last, char letter, int firstValue) {
  for (int c = first; c <= last; ++c) table[c] = {letter, static_cast<uint8_t>(firstValue + c - first)};
}

constexpr Table makeTable() {
  Table t{};
  assign(t, 14, 26, kAztecBinary, 14);
  // Mixed: the control codes it holds, then its punctuation.
  assign(t, 1, 12, kAztecMixed, 2);
  assign(t, 27, 31, kAztecMixed, 15);
  assign(t, '@', '@', kAztecMixed, 20);
  assign(t, '\\', '\\', kAztecMixed, 21);
  assign(t, '^', '`', kAztecMixed, 22);
  assign(t, '|', '|', kAztecMixed, 25);
  assign(t, '~', 127, kAztecMixed, 26);
  // Punct.
  assign(t, '!', '+', kAztecPunct, 6);
  assign(t, '-', '-', kAztecPunct, 18);
  assign(t, '/', '/', kAztecPunct, 20);
  assign(t, ':', '?', kAztecPunct, 21);
  assign(t, '[', '[', kAztecPunct, 27);
  assign(t, ']', ']', kAztecPunct, 28);
  assign(t, '{', '{', kAztecPunct, 29);
  assign(t, '}', '}', kAztecPunct, 30);
  // Upper, Lower, Digit.
  assign(t, 'A', 'Z', kAztecUpper, 2);
  assign(t, 'a', 'z', kAztecLower, 2);
  assign(t, '0', '9', kAztecDigit, 2);
  // In more than one mode.
  for (int c : {'\r', ',', '.'}) t[c] = {kAztecUndecided, 0};
  // Space has code 1 in Upper, Lower, Mixed and Digit alike, so its value can be stored before its
  // mode is known. CR, comma and dot have no such common value.
  t[' '] = {kAztecUndecided, 1};
  return t;
}

constexpr Table kTable = makeTable();

}  // namespace

char aztecModeLetter(uint8_t byte) { return byte < 128 ? kTable[byte].letter : kAztecBinary; }

int aztecCharValue(uint8_t byte) { return byte < 128 ? kTable[byte].value : 0; }

}  // namespace qb::barcode
