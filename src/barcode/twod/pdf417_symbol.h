#pragma once
// PDF417 symbol construction: error level and size choice, padding, error
// correction and the rows as run text (normal or truncated).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::barcode {

struct Pdf417Request {
  int errorLevel = -1;  // below 0: automatic
  int rows = -1;        // below 0: automatic
  int columns = -1;     // below 0: automatic
  bool truncated = false;
};

struct Pdf417Layout {
  int rows = 0;
  int columns = 0;
  int errorLevel = 0;
  bool operator==(const Pdf417Layout&) const = default;
};

// The largest level whose check words fit `room` code words (0 when room < 4).
int pdf417MaxLevel(int room);

// Rows, columns and final error level for L data code words (length
// descriptor included); nothing when the data does not fit the level, rows
// or columns asked (those are kept, never changed to make it fit).
std::optional<Pdf417Layout> choosePdf417Layout(int dataWords, const Pdf417Request& request);

struct Pdf417Symbol {
  bool ok = false;
  Pdf417Layout layout;
  std::vector<int> codewords;  // length descriptor, data, padding, check words
};

Pdf417Symbol buildPdf417Symbol(std::string_view text, const Pdf417Request& request);

// The raw run rows of a built symbol.
std::string pdf417RunText(const Pdf417Symbol& symbol, bool truncated);

}  // namespace qb::barcode
