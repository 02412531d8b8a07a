#pragma once
// The GS1 application identifiers the program knows, with a description and
// the length of their data: "n" for exactly n characters, "a-b" for a to b
// characters. 487 rows, ordered by the number of digits of the identifier and
// ascending within each length. The encoders look lengths up here and the
// identifier combos of the input windows list the same rows.

#include <string>
#include <vector>

namespace qb::barcode {

struct Gs1AiRow {
  std::string code;         // the identifier, e.g. "01"
  std::string length;       // "14", "1-20", …
  std::string description;  // "SCC-14", "Batch or Lot Number", … (ASCII)
};

const std::vector<Gs1AiRow>& gs1AiTable();

// The row as an identifier combo shows it: the identifier in a field of four,
// a blank, the description in a field of 34 (a longer one followed by eleven
// blanks), then the length. Its first word is the identifier, its last the
// length.
std::string gs1AiItemText(const Gs1AiRow& row);

}  // namespace qb::barcode
