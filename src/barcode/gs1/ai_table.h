#pragma once
// The GS1 application identifiers the program knows, with the length of their
// data: "n" for exactly n characters, "a-b" for a to b characters. 487 rows,
// ordered by the number of digits of the identifier and ascending within each
// length.

#include <string>
#include <vector>

namespace qb::barcode {

struct Gs1AiRow {
  std::string code;    // the identifier, e.g. "01"
  std::string length;  // "14", "1-20", …
};

const std::vector<Gs1AiRow>& gs1AiTable();

}  // namespace qb::barcode
