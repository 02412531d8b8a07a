#pragma once
// MicroPDF417 symbol construction: size choice, padding, error correction and
// the rows as run text.

#include <string>
#include <vector>

namespace qb::barcode {

inline constexpr int kMicroPdf417MaxDataWords = 126;

// The size number (1 .. 34) for m data code words and the requested columns
// (1 .. 4, 0 automatic) and rows (0 automatic), or 0 when no size fits:
// more than 126 words, given columns too few, or given columns and rows whose
// symbol is too small for the data.
int chooseMicroPdf417Size(int dataWords, int columns, int rows);

// The raw run rows of the data words in the given size.
std::string microPdf417RunText(std::vector<int> dataWords, int sizeNumber);

}  // namespace qb::barcode
