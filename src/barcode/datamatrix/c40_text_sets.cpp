#include "barcode/datamatrix/c40_text_sets.h"

#include <array>

namespace qb::barcode {
namespace {

using SetTable = std::array<DmSetValue, 128>;

constexpr void assignRange(SetTable& table, int first, int last, uint8_t set, int firstValue) {
  for (int c = first; c <= last; ++c) table[c] = {set, static_cast<uint8_t>(firstValue + c - first)};
}

// The sets shared by C40 and Text, then the basic and Shift 3 letters that
// differ: C40 has capitals in the basic set, Text has small letters there.
constexpr SetTable makeTable(char basicFirstLetter, char shiftedFirstLetter) {
  SetTable table{};
  assignRange(table, 0, 31, 1, 0);
  assignRange(table, '!', '/', 2, 0);
  assignRange(table, ':', '@', 2, 15);
  assignRange(table, '[', '_', 2, 22);
  assignRange(table, ' ', ' ', 0, 3);
  assignRange(table, '0', '9', 0, 4);
  assignRange(table, basicFirstLetter, basicFirstLetter + 25, 0, 14);
  assignRange(table, '`', '`', 3, 0);
  assignRange(table, shiftedFirstLetter, shiftedFirstLetter + 25, 3, 1);
  assignRange(table, '{', 127, 3, 27);
  return table;
}

constexpr SetTable kC40 = makeTable('A', 'a');
constexpr SetTable kText = makeTable('a', 'A');

}  // namespace

DmSetValue c40SetValue(uint8_t byte) { return kC40[byte & 127]; }
DmSetValue textSetValue(uint8_t byte) { return kText[byte & 127]; }

}  // namespace qb::barcode
