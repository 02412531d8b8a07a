#pragma once
// The GS1 application identifiers as rows, one per AI GS1's Barcode Syntax
// Dictionary defines (a run of AIs listed AI by AI), in the dictionary's
// order, each with its title and the length of its data: "n" for exactly n
// characters, "a-b" for a to b characters. The identifier combos of the GS1
// input windows list these rows.

#include <string>
#include <vector>

namespace qb::barcode {

struct Gs1AiRow {
  std::string code;         // the identifier, e.g. "01"
  std::string length;       // "14", "1-20", …
  std::string description;  // the dictionary's title: "GTIN", "BATCH/LOT", … (ASCII)
};

const std::vector<Gs1AiRow>& gs1AiTable();

// The row as an identifier combo shows it: the identifier in a field of four,
// a blank, the description in a field of 34 (a longer one followed by eleven
// blanks), then the length. Its first word is the identifier, its last the
// length.
std::string gs1AiItemText(const Gs1AiRow& row);

}  // namespace qb::barcode
